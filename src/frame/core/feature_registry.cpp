/*
 * Keeps the registered pages in one list sorted by their order value, and answers lookups by path,
 * navigation place and home from it. Redirects are kept apart and checked against the pages at
 * each lookup, so a redirect may be added before its target. Lookups scan the lists from the
 * front.
 */
#include "frame/core/feature_registry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QVariantMap>
#include <algorithm>

namespace pantrel::frame {

namespace {

// "Pantrel.Library" and "LibraryPage" give qrc:/qt/qml/Pantrel/Library/LibraryPage.qml.
QUrl moduleFile(const QString& module, const QString& component)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/%1/%2.qml")
                    .arg(QString(module).replace(u'.', u'/'), component));
}

} // namespace

QUrl PageRegistration::componentUrl() const
{
    return moduleFile(module, component);
}

FeatureRegistry::FeatureRegistry(QObject* parent) : QObject(parent)
{
}

// The first registration wins. A path that a working redirect already serves is refused as well; a
// redirect whose target is not registered yet does not block it.
void FeatureRegistry::addPage(PageRegistration page)
{
    if (this->page(page.path) || !route(page.path).isEmpty()) {
        qWarning().noquote() << "[frame] a second page for" << page.path << "is ignored";
        return;
    }
    // Stable: pages of equal order keep the order they were added in.
    const auto at = std::upper_bound(
        m_pages.begin(), m_pages.end(), page.order,
        [](int order, const PageRegistration& other) { return order < other.order; });
    // Insertion can move the stored pages, so a pointer from page() must not be kept across this
    // call.
    m_pages.insert(at, std::move(page));
}

void FeatureRegistry::addRedirect(const QString& from, const QString& to)
{
    m_redirects.append({from, to});
}

void FeatureRegistry::addOverlay(const QString& module, const QString& component)
{
    m_overlays.append(moduleFile(module, component));
}

const PageRegistration* FeatureRegistry::page(const QString& path) const
{
    const auto found = std::find_if(m_pages.begin(), m_pages.end(),
                                    [&](const PageRegistration& p) { return p.path == path; });
    return found == m_pages.end() ? nullptr : &*found;
}

// A page of its own goes before a redirect. Redirects are followed one step only, and one without
// a registered target is passed over.
QString FeatureRegistry::route(const QString& path) const
{
    if (page(path))
        return path;
    for (const auto& [from, to] : m_redirects)
        if (from == path && page(to))
            return to;
    return {};
}

// The lowest order decides, even if that page is listed nowhere in the navigation.
QString FeatureRegistry::home() const
{
    return m_pages.isEmpty() ? QString() : m_pages.first().path;
}

QUrl FeatureRegistry::pageUrl(const QString& path) const
{
    const PageRegistration* p = page(path);
    return p ? p->componentUrl() : QUrl();
}

QVariantList FeatureRegistry::entries(NavPlace place) const
{
    QVariantList out;
    for (const PageRegistration& p : m_pages) {
        if (!p.places.testFlag(place))
            continue;
        // Only the bottom bar uses the short label, falling back to the full one.
        const char* label = place == NavPlace::BottomBar && p.shortLabel ? p.shortLabel : p.label;
        out.append(
            QVariantMap{{QStringLiteral("path"), p.path},
                        {QStringLiteral("label"), QCoreApplication::translate("Navigation", label)},
                        {QStringLiteral("icon"), p.icon},
                        {QStringLiteral("lightsMore"), p.places.testFlag(NavPlace::LightsMore)}});
    }
    return out;
}

} // namespace pantrel::frame
