#pragma once
// Puts the interface's language in place for the process: the catalogue from :/i18n, Qt's
// own (standard dialogs) when the system has it, and QLocale's default, which dates,
// numbers and the ingredient reader follow. Called once at start, before the store's
// threads run; English installs no catalogue (the source texts are English).
#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

namespace pantrel::app {

class InterfaceLanguage {
public:
    InterfaceLanguage();
    ~InterfaceLanguage(); // removes what it installed

    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // Resolves the stored `choice` ("" follows `system`) and installs it; the code shown.
    QString install(const QString& choice, const QLocale& system = QLocale::system());

    // True when the interface's own catalogue for the installed language is loaded.
    bool catalogueLoaded() const { return m_catalogue != nullptr; }

    // The resource holding the catalogue of `code` (":/i18n/pantrel_de.qm").
    static QString cataloguePath(const QString& code);

private:
    void uninstall();

    std::unique_ptr<QTranslator> m_catalogue;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace pantrel::app
