// The catalogues built into the application: German loads and translates, English and a
// language without a catalogue install none, and QLocale's default follows the choice.
#include "app/interface_language.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

using pantrel::app::InterfaceLanguage;

namespace {

// Restores QLocale's default for the next test.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

} // namespace

TEST_F(InterfaceLanguageTest, EveryCatalogueIsBuiltIn)
{
    for (const char* code : {"de", "fr", "es", "nl", "it"})
        EXPECT_TRUE(QFile::exists(InterfaceLanguage::cataloguePath(QString::fromLatin1(code))))
            << code;
}

TEST_F(InterfaceLanguageTest, GermanTranslatesAndSetsTheDefaultLocale)
{
    {
        InterfaceLanguage language;
        EXPECT_EQ(language.install(QStringLiteral("de"), QLocale(QLocale::French)),
                  QStringLiteral("de"));
        EXPECT_TRUE(language.catalogueLoaded());
        EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Settings"),
                  QStringLiteral("Einstellungen"));
        EXPECT_EQ(QCoreApplication::translate("MealCalendar", "Breakfast"),
                  QString::fromUtf8("Frühstück"));
        EXPECT_EQ(QLocale().language(), QLocale::German);
        // Texts the catalogue does not have stay as they are.
        EXPECT_EQ(QCoreApplication::translate("SettingsPage", "No such text"),
                  QStringLiteral("No such text"));
    }
    // Gone with its owner.
    EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Settings"), QStringLiteral("Settings"));
}

TEST_F(InterfaceLanguageTest, SystemLanguageIsFollowedWithoutAChoice)
{
    InterfaceLanguage language;
    const QLocale austria(QLocale::German, QLocale::Austria);
    EXPECT_EQ(language.install(QString(), austria), QStringLiteral("de"));
    EXPECT_EQ(QLocale(), austria); // dates and numbers as in Austria
    EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Settings"),
              QStringLiteral("Einstellungen"));

    // English installs no catalogue; a system language without one gives English.
    EXPECT_EQ(language.install(QStringLiteral("en"), austria), QStringLiteral("en"));
    EXPECT_FALSE(language.catalogueLoaded());
    EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Settings"), QStringLiteral("Settings"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_EQ(language.install(QString(), QLocale(QLocale::Polish)), QStringLiteral("en"));
    EXPECT_FALSE(language.catalogueLoaded());
}
