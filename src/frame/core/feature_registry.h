#pragma once
// The pages the features bring. Each feature registers its routes, the QML component that
// draws each page and its place in the navigation; the router, the navigation, the page host
// and the start check read them, so the frame itself names no feature. Filled once, before
// the interface loads, and fixed from then on.
#include <QFlags>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

namespace pantrel::frame {

enum class NavPlace {
    Sidebar = 0x1,   // the wide layout's list
    BottomBar = 0x2, // the compact layout's bar
    More = 0x4,      // the compact layout's "More" sheet
    // The compact bar's "More" entry lights up while this page shows (a page listed in the
    // sheet need not: the sheet's own entries already mark the current page).
    LightsMore = 0x8,
};
Q_DECLARE_FLAGS(NavPlaces, NavPlace)
Q_DECLARE_OPERATORS_FOR_FLAGS(NavPlaces)

struct PageRegistration {
    QString name;      // stable name: "library" (the start check's pictures)
    QString path;      // the route: "/recipes"; the page shows for it with any query
    QString module;    // the QML module of the page: "Pantrel.Library"
    QString component; // the page's type in that module: "LibraryPage"
    // Navigation labels, marked with QT_TRANSLATE_NOOP("Navigation", ...); the bottom bar
    // uses the short one when given.
    const char* label = nullptr;
    const char* shortLabel = nullptr;
    QString icon = {};     // outline icon name
    int order = 0;         // position in the navigation; the first page is the home page
    NavPlaces places = {}; // where it is listed; none: reached by links only

    // The component's file in the module's resources (modules live under qrc:/qt/qml).
    QUrl componentUrl() const;
};

class FeatureRegistry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString home READ home CONSTANT)
    Q_PROPERTY(QVariantList sidebar READ sidebar CONSTANT)
    Q_PROPERTY(QVariantList bottomBar READ bottomBar CONSTANT)
    Q_PROPERTY(QVariantList more READ more CONSTANT)
    Q_PROPERTY(QList<QUrl> overlays READ overlays CONSTANT)

public:
    explicit FeatureRegistry(QObject* parent = nullptr);

    void addPage(PageRegistration page);
    // An address whose path is `from` shows `to`, keeping its query and fragment ("/sync").
    void addRedirect(const QString& from, const QString& to);
    // A component drawn once over every page (dialogs any page can open).
    void addOverlay(const QString& module, const QString& component);

    const QList<PageRegistration>& pages() const { return m_pages; } // in navigation order
    const PageRegistration* page(const QString& path) const;
    // The path a request for `path` shows: its own, a redirect's target, or empty.
    QString route(const QString& path) const;
    QString home() const;

    // Entries for the navigation, in order: {path, label, icon, lightsMore} maps, labels
    // translated.
    QVariantList sidebar() const { return entries(NavPlace::Sidebar); }
    QVariantList bottomBar() const { return entries(NavPlace::BottomBar); }
    QVariantList more() const { return entries(NavPlace::More); }
    QList<QUrl> overlays() const { return m_overlays; }

    // The component of the page at `path`; empty when no page has it.
    Q_INVOKABLE QUrl pageUrl(const QString& path) const;

private:
    QVariantList entries(NavPlace place) const;

    QList<PageRegistration> m_pages;
    QList<std::pair<QString, QString>> m_redirects;
    QList<QUrl> m_overlays;
};

} // namespace pantrel::frame
