/*
 * Reduces a stored choice and the system's preferred languages to one of six codes, and turns a
 * code back into a locale. Choices are compared as exact text, system names and locales by their
 * QLocale language, so territory plays no part in matching. Where nothing matches, the result is
 * "en".
 */
#include "settings/engine/interface_language.h"

#include <QHash>

namespace pantrel::settings {

namespace {

// The C language of an unknown name equals none of the six codes, so such a name is passed over in
// the searches.
QLocale::Language languageOf(const QString& code)
{
    // QLocale parses "de", "de_DE" and "de-DE" alike; "C" and unknown names give C.
    return QLocale(code).language();
}

} // namespace

const QStringList& interfaceLanguageCodes()
{
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("de"),
                                   QStringLiteral("fr"), QStringLiteral("es"),
                                   QStringLiteral("nl"), QStringLiteral("it")};
    return codes;
}

QString interfaceLanguageName(const QString& code)
{
    // Fixed rather than CLDR's endonyms, which name regions ("español de España") and start
    // some in lower case.
    static const QHash<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("it"), QStringLiteral("Italiano")}};
    // An unknown code gives an empty string.
    return names.value(code);
}

QString interfaceLanguageChoice(const std::optional<QString>& stored)
{
    if (stored && interfaceLanguageCodes().contains(*stored))
        return *stored;
    return {};
}

QString resolveInterfaceLanguage(const QString& choice, const QStringList& uiLanguages)
{
    if (interfaceLanguageCodes().contains(choice))
        return choice;
    // The system's order decides, not that of the codes: "pl-PL", "fr-CH", "de-DE" gives "fr",
    // because Polish has no code and French comes before German.
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = languageOf(name);
        for (const QString& code : interfaceLanguageCodes()) {
            if (languageOf(code) == language)
                return code;
        }
    }
    return QStringLiteral("en");
}

QLocale interfaceLocale(const QString& code, const QLocale& system)
{
    const QLocale::Language language = languageOf(code);
    // For "de", a system set to de_AT keeps its Austrian formats, while one set to en_US gets
    // QLocale's default for German.
    if (system.language() == language)
        return system;
    return QLocale(language);
}

QString shownInterfaceLanguage(const QLocale& locale)
{
    for (const QString& code : interfaceLanguageCodes()) {
        if (languageOf(code) == locale.language())
            return code;
    }
    return QStringLiteral("en");
}

bool interfaceLanguageRestartNeeded(const QString& choice, const QLocale& shown,
                                    const QLocale& system)
{
    // Compares resolved codes, not choices: going from "" to "de" on a German system that already
    // shows German needs no restart.
    return resolveInterfaceLanguage(choice, system.uiLanguages()) != shownInterfaceLanguage(shown);
}

} // namespace pantrel::settings
