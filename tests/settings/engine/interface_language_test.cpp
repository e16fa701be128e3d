// The interface language: the stored choice, the system's languages, the locale it sets.
#include "settings/engine/interface_language.h"

#include <gtest/gtest.h>

using namespace pantrel::settings;

// A stored choice is used without looking at the system's list. With an empty choice the list is
// read in order, and the first entry whose language has a catalogue decides, whatever its
// territory.
TEST(InterfaceLanguage, ChoiceWinsElseTheFirstSystemLanguageWithACatalogueElseEnglish)
{
    struct Case {
        const char* choice;
        QStringList uiLanguages;
        const char* shown;
    };
    // English counts as a match like any other, so "en-GB" ahead of "de-DE" gives "en" and German
    // is not reached. "nl_BE" shows that an underscore may separate the territory as well as a
    // hyphen.
    const Case cases[] = {
        {"de", {"fr-FR", "en-US"}, "de"},
        {"", {"de-DE", "de", "en-US"}, "de"},
        {"", {"fr-CH"}, "fr"},
        {"", {"nl_BE"}, "nl"},
        {"", {"pl-PL", "it-IT", "en"}, "it"}, // no Polish catalogue: the next language
        {"", {"pl-PL", "ru"}, "en"},
        {"", {"en-GB", "de-DE"}, "en"},
        {"", {}, "en"},
        {"", {"C"}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolveInterfaceLanguage(QString::fromLatin1(c.choice), c.uiLanguages),
                  QString::fromLatin1(c.shown))
            << c.choice << " " << c.uiLanguages.join(',').toStdString();
    }
}

TEST(InterfaceLanguage, OnlyKnownCodesAreKeptAsChoice)
{
    EXPECT_EQ(interfaceLanguageChoice(QStringLiteral("es")), QStringLiteral("es"));
    EXPECT_EQ(interfaceLanguageChoice(QStringLiteral("en")), QStringLiteral("en"));
    // Codes match exactly: a territory, capitals or a language without a catalogue drops the
    // choice. In Qt a null QString equals an empty one, so either result passes.
    for (const char* stored : {"", "de_DE", "DE", "pl", "System language"})
        EXPECT_EQ(interfaceLanguageChoice(QString::fromLatin1(stored)), QString()) << stored;
    EXPECT_EQ(interfaceLanguageChoice(std::nullopt), QString());
}

TEST(InterfaceLanguage, EachLanguageIsNamedInItself)
{
    QStringList names;
    for (const QString& code : interfaceLanguageCodes())
        names << interfaceLanguageName(code);
    // Comparing whole lists also fixes the order of interfaceLanguageCodes(), so a new language
    // needs its name here at the same position.
    EXPECT_EQ(names, QStringList({"English", "Deutsch", QString::fromUtf8("Français"),
                                  QString::fromUtf8("Español"), "Nederlands", "Italiano"}));
}

TEST(InterfaceLanguage, LocaleKeepsTheSystemsTerritoryWhenItSpeaksTheLanguage)
{
    const QLocale swiss(QLocale::French, QLocale::Switzerland);
    EXPECT_EQ(interfaceLocale(QStringLiteral("fr"), swiss), swiss);
    EXPECT_EQ(interfaceLocale(QStringLiteral("de"), swiss).language(), QLocale::German);
    EXPECT_EQ(
        interfaceLocale(QStringLiteral("en"), QLocale(QLocale::English, QLocale::UnitedKingdom))
            .territory(),
        QLocale::UnitedKingdom);

    // A new choice waits for the next start; the language shown already needs none.
    const QLocale german(QLocale::German);
    // The arguments are the stored choice, the locale now shown and the system's locale; an empty
    // choice is resolved through the last before comparing.
    EXPECT_FALSE(interfaceLanguageRestartNeeded(QStringLiteral("de"), german, swiss));
    EXPECT_TRUE(interfaceLanguageRestartNeeded(QStringLiteral("en"), german, swiss));
    EXPECT_TRUE(interfaceLanguageRestartNeeded(QString(), german, swiss)); // system: French
    EXPECT_FALSE(interfaceLanguageRestartNeeded(QString(), QLocale(QLocale::French), swiss));
}
