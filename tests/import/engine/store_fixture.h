/*
 * Gives each test a real store in its own temporary folder and turns query results into values
 * that are easy to compare. SetUp starts the store and waits until it is ready, so a derived class
 * has to run it before using store. Queries answer through a callback, so rows waits for it and
 * column builds on rows.
 */
#pragma once
// A real store in a temporary folder, with helpers that wait for its answers.
#include "store/credentials.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace pantrel::import::testing {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        store->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
    }

    // Rows of a query once every earlier write has been applied.
    store::QueryRows rows(const QString& sql)
    {
        store->flush();
        std::optional<store::QueryRows> result;
        store->loadQuery(store->createQuery(sql).value(),
                         [&](const store::QueryRows& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        return result.value_or(store::QueryRows{});
    }

    QStringList column(const QString& sql)
    {
        // Reads the first field of each row only, so tests join several columns with ||. Numbers
        // arrive as double, and 2.0 prints as "2".
        QStringList out;
        for (const auto& row : rows(sql).rows) {
            if (const auto* text = std::get_if<QString>(&row[0]))
                out << *text;
            else if (const auto* number = std::get_if<double>(&row[0]))
                out << QString::number(*number);
            else
                out << QStringLiteral("<null>");
        }
        return out;
    }

    // Declared before the store, so the store is destroyed first and the folder is removed after
    // it.
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
};

} // namespace pantrel::import::testing
