#pragma once
// The interface's language: a per-device choice ("" follows the system), resolved at start
// against the system's preferred languages to one of the languages the interface has
// catalogues for. The process applies it once at start (QLocale's default may only change
// before other threads run), so a new choice shows after the next start.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace pantrel::settings {

// Per device, in the host's preferences (like the measurement system).
inline const QString kInterfaceLanguageKey = QStringLiteral("pantrel-interface-language");

// "en", "de", "fr", "es", "nl", "it": the settings page's order after "System language".
const QStringList& interfaceLanguageCodes();
// The language's own name as its speakers write it: "Deutsch", "Français".
QString interfaceLanguageName(const QString& code);
// The stored choice when it is one of the codes, else "" (the system's language).
QString interfaceLanguageChoice(const std::optional<QString>& stored);
// The code the interface shows: the choice, else the first of the system's languages
// (QLocale::uiLanguages(), "de-DE", "fr") that has a catalogue, else "en".
QString resolveInterfaceLanguage(const QString& choice, const QStringList& uiLanguages);
// The locale dates and numbers follow for `code`: the system's own when it speaks that
// language (its territory stays: de-AT, fr-CH), else the language's main one.
QLocale interfaceLocale(const QString& code, const QLocale& system);
// The code of the language `locale` speaks when the interface has it, else "en"; with
// QLocale's default, the language this process shows.
QString shownInterfaceLanguage(const QLocale& locale = QLocale());
// True when a stored choice resolves to another language than the one shown, which the
// next start puts in place.
bool interfaceLanguageRestartNeeded(const QString& choice, const QLocale& shown = QLocale(),
                                    const QLocale& system = QLocale::system());

} // namespace pantrel::settings
