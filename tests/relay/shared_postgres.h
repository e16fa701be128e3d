#pragma once
// One throwaway PostgreSQL cluster per test process, started on first use and stopped when
// the tests end (ctest runs each test in its own process, so each starts at most one).
#include "postgres_cluster.h"

#include <gtest/gtest.h>

namespace pantrel::relay::testing {

class SharedPostgres : public ::testing::Environment {
public:
    static PostgresCluster* cluster(QString* error)
    {
        static QString failure;
        if (!instance().m_cluster && failure.isEmpty()) {
            auto c = std::make_unique<PostgresCluster>();
            if (c->start(&failure))
                instance().m_cluster = std::move(c);
        }
        if (error)
            *error = failure;
        return instance().m_cluster.get();
    }

    // A new empty database on the shared cluster, or a failure of the calling test.
    static QByteArray database()
    {
        QString error;
        PostgresCluster* c = cluster(&error);
        if (!c) {
            ADD_FAILURE() << "no PostgreSQL cluster: " << error.toStdString();
            return {};
        }
        const QByteArray url = c->createDatabase();
        if (url.isEmpty())
            ADD_FAILURE() << "cannot create a database";
        return url;
    }

    void TearDown() override { m_cluster.reset(); }

private:
    static SharedPostgres& instance()
    {
        // Owned by GoogleTest once registered.
        static SharedPostgres* env =
            static_cast<SharedPostgres*>(::testing::AddGlobalTestEnvironment(new SharedPostgres));
        return *env;
    }

    std::unique_ptr<PostgresCluster> m_cluster;
};

} // namespace pantrel::relay::testing
