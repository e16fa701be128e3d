/*
 * Tests a store of texts kept in a file: what is set must be readable at once, announced by a
 * signal, and still there for a second instance on the same path. Two readers are compared: text()
 * tells a missing key from an empty value, while get() gives a variant that is null when the key
 * is missing. Failed writes must be reported and not announced.
 */
#include "host/prefs/preferences.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using pantrel::host::Preferences;

namespace {

class PreferencesFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("preferences.ini")); }
};

TEST_F(PreferencesFile, KeepsTextsAcrossInstances)
{
    {
        // Destroyed at the end of this block, so the second instance below has only the file to
        // read from.
        Preferences prefs(path());
        QSignalSpy changed(&prefs, &Preferences::changed);
        EXPECT_TRUE(prefs.set(QStringLiteral("pantrel-nav-state"),
                              QStringLiteral(R"({"path":"/recipes?q=a/b","timestamp":1})")));
        EXPECT_TRUE(prefs.set(QStringLiteral("pantrel-import-ratings"), QStringLiteral("true")));
        EXPECT_TRUE(prefs.set(QStringLiteral("pantrel-empty"), QString()));
        EXPECT_EQ(changed.count(), 3);
        EXPECT_EQ(changed.first().first().toString(), QStringLiteral("pantrel-nav-state"));
    }
    Preferences again(path());
    EXPECT_EQ(again.text(QStringLiteral("pantrel-nav-state")),
              QStringLiteral(R"({"path":"/recipes?q=a/b","timestamp":1})"));
    EXPECT_EQ(again.get(QStringLiteral("pantrel-import-ratings")).toString(),
              QStringLiteral("true"));
    // An empty text is a stored value: a missing key would give no value at all, which does not
    // equal an empty QString.
    EXPECT_EQ(again.text(QStringLiteral("pantrel-empty")), QString());
}

TEST_F(PreferencesFile, MissingAndRemovedKeysReadAsNull)
{
    Preferences prefs(path());
    EXPECT_FALSE(prefs.text(QStringLiteral("pantrel-relay-url")));
    EXPECT_TRUE(prefs.get(QStringLiteral("pantrel-relay-url")).isNull());
    prefs.set(QStringLiteral("pantrel-relay-url"), QStringLiteral("wss://r.example"));
    EXPECT_TRUE(prefs.remove(QStringLiteral("pantrel-relay-url")));
    EXPECT_TRUE(prefs.get(QStringLiteral("pantrel-relay-url")).isNull());
    // Removing a key that was never set counts as success.
    EXPECT_TRUE(prefs.remove(QStringLiteral("pantrel-never-set")));
    // A fresh instance shows that the removal reached the file, not just the memory of the first
    // one.
    EXPECT_FALSE(Preferences(path()).text(QStringLiteral("pantrel-relay-url")));
}

TEST_F(PreferencesFile, KeysWithSeparatorsStayDistinct)
{
    Preferences prefs(path());
    prefs.set(QStringLiteral("a/b"), QStringLiteral("slash"));
    prefs.set(QStringLiteral("a\\b"), QStringLiteral("backslash"));
    // "a" is also the part of "a/b" before the slash, so it must be able to hold a value beside
    // it.
    prefs.set(QStringLiteral("a"), QStringLiteral("plain"));
    EXPECT_EQ(prefs.text(QStringLiteral("a/b")), QStringLiteral("slash"));
    EXPECT_EQ(prefs.text(QStringLiteral("a\\b")), QStringLiteral("backslash"));
    EXPECT_EQ(prefs.text(QStringLiteral("a")), QStringLiteral("plain"));
}

TEST_F(PreferencesFile, UnwritableStoreReportsFailure)
{
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Without write permission on the folder no file can be created in it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    Preferences prefs(folder + QStringLiteral("/preferences.ini"));
    QSignalSpy changed(&prefs, &Preferences::changed);
    const bool written = prefs.set(QStringLiteral("pantrel-x"), QStringLiteral("1"));
    // Restored before any check or skip can leave the test, so that the temporary folder can be
    // deleted.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Permission bits do not stop root, so the write may have succeeded and the expectations below
    // would not hold.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere";
    EXPECT_FALSE(written);
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
