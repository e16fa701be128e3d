/*
 * Puts a language in place for the whole process by setting QLocale's default and installing up to
 * two translators. install() first takes out what an earlier call left, and the destructor does
 * the same, so one object has at most one pair installed.
 */
#include "app/interface_language.h"

#include "settings/engine/interface_language.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

namespace pantrel::app {

InterfaceLanguage::InterfaceLanguage() = default;

InterfaceLanguage::~InterfaceLanguage()
{
    uninstall();
}

QString InterfaceLanguage::cataloguePath(const QString& code)
{
    return QStringLiteral(":/i18n/pantrel_%1.qm").arg(code);
}

void InterfaceLanguage::uninstall()
{
    // The list holds addresses because unique_ptrs cannot be copied into it. Each translator
    // leaves the application before it is deleted.
    for (auto* translator : {&m_catalogue, &m_qt}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

QString InterfaceLanguage::install(const QString& choice, const QLocale& system)
{
    uninstall();
    const QString code = settings::resolveInterfaceLanguage(choice, system.uiLanguages());
    const QLocale locale = settings::interfaceLocale(code, system);
    QLocale::setDefault(locale);
    // The default locale is already set here, so English also gets its dates and numbers from it.
    if (code == QLatin1String("en"))
        return code;

    auto catalogue = std::make_unique<QTranslator>();
    // The member takes the translator only when both calls succeed. On failure catalogueLoaded()
    // stays false, yet the code is still returned.
    if (catalogue->load(cataloguePath(code)) &&
        QCoreApplication::installTranslator(catalogue.get()))
        m_catalogue = std::move(catalogue);
    else
        qWarning().noquote() << "[language] no catalogue for" << code;
    // Qt's own texts (standard dialogs, context menus of text fields) when installed.
    auto qt = std::make_unique<QTranslator>();
    // Looks for names such as qtbase_de.qm. A failure is silent, since Qt's translations are
    // optional.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt.get()))
        m_qt = std::move(qt);
    return code;
}

} // namespace pantrel::app
