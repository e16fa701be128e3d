/*
 * Turns address strings into history entries and tells listeners what changed. navigate() and
 * setQueryValue() both end in settle(), which resolves the request against the registered routes,
 * stores the result and then emits the signals. back() only moves the index over entries already
 * resolved. Listeners run after the entries and index are updated, so they read the new location.
 */
#include "frame/core/router.h"

#include "frame/core/feature_registry.h"
#include "frame/core/navigation_memory.h"

#include <QDateTime>
#include <QUrlQuery>

namespace pantrel::frame {

// The fragment is cut off before the query, so a "?" inside it stays there: "recipes?id=3#a?b"
// gives path "/recipes", query "id=3" and fragment "a?b".
Location Location::parse(const QString& address)
{
    Location location;
    QString rest = address;
    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0) {
        location.fragment = rest.mid(hash + 1);
        rest.truncate(hash);
    }
    const qsizetype question = rest.indexOf(u'?');
    if (question >= 0) {
        location.query = rest.mid(question + 1);
        rest.truncate(question);
    }
    location.path = rest.isEmpty() ? QStringLiteral("/") : rest;
    if (!location.path.startsWith(u'/'))
        location.path.prepend(u'/');
    return location;
}

Router::Router(const FeatureRegistry& features, PreferenceAccess prefs, Clock clock,
               QObject* parent)
    : QObject(parent), m_features(features), m_prefs(std::move(prefs)), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

QString Router::home() const
{
    return m_features.home();
}

const Location& Router::current() const
{
    // Stands in before the first navigation, while the index is -1; its empty path is what
    // settle() tests for.
    static const Location none;
    return m_index >= 0 ? m_entries[m_index] : none;
}

QStringList Router::history() const
{
    QStringList out;
    for (const Location& l : m_entries)
        out << l.address();
    return out;
}

void Router::navigate(const QString& address, bool replace)
{
    settle(Location::parse(address), replace);
}

void Router::back()
{
    // Later entries stay in the list after a step back, until a navigation that does not replace
    // cuts them off.
    if (m_index <= 0)
        return;
    const Location before = current();
    --m_index;
    const Location& now = current();
    Q_EMIT locationChanged();
    if (before.pathAndQuery() != now.pathAndQuery())
        Q_EMIT pathOrQueryChanged(now.pathAndQuery());
    if (before.fragment != now.fragment || before.query != now.query)
        Q_EMIT fragmentOrQueryChanged(now.fragment, now.query);
}

QString Router::queryValue(const QString& key) const
{
    return QUrlQuery(current().query).queryItemValue(key, QUrl::FullyDecoded);
}

void Router::setQueryValue(const QString& key, const QString& value)
{
    Location next = current();
    QUrlQuery query(next.query);
    query.removeAllQueryItems(key);
    // The value is encoded first because QUrlQuery would take a bare "%" sequence as already
    // encoded; "a&b" is stored as "a%26b" and stays one value.
    if (!value.isEmpty())
        query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    next.query = query.query(QUrl::FullyEncoded);
    next.fragment.clear();
    settle(next, false);
}

// A registered route keeps the request's query and fragment, while the fallback drops them.
Location Router::resolve(Location location) const
{
    const QString route = m_features.route(location.path);
    if (!route.isEmpty())
        return Location{route, location.query, location.fragment};
    // Fallback route: the remembered page, or the home page. A remembered address that would
    // itself fall back (an old or damaged record) goes home, so this never loops.
    const QString remembered = rememberedNavigation(m_prefs, m_clock());
    if (!remembered.isEmpty()) {
        const Location target = Location::parse(remembered);
        if (!m_features.route(target.path).isEmpty())
            return resolve(target);
    }
    return Location{home(), {}, {}};
}

void Router::settle(Location requested, bool replace)
{
    // This must be a copy, since the entry that current() refers to may be overwritten or moved
    // below.
    const Location before = current();
    const Location location = resolve(requested);
    // A redirect replaces the entry the request would have added.
    if (m_index < 0) {
        m_entries = {location};
        m_index = 0;
    } else if (replace) {
        m_entries[m_index] = location;
    } else {
        // Drops the entries ahead of the current one: with four entries and index 1, two are kept,
        // the new one is appended and the index becomes 2.
        m_entries.resize(m_index + 1);
        m_entries.append(location);
        ++m_index;
    }
    Q_EMIT locationChanged();
    if (before.pathAndQuery() != location.pathAndQuery() || before.path.isEmpty()) {
        // Records the resolved address, not the requested one; a move that changes only the
        // fragment writes nothing.
        recordNavigation(m_prefs, location.pathAndQuery(), m_clock());
        Q_EMIT pathOrQueryChanged(location.pathAndQuery());
    }
    // Detection looks at what was asked for: "/sync#mnemonic=..." carries its phrase in the
    // fragment even though the page shown is "/settings".
    if (requested.fragment != before.fragment || requested.query != before.query)
        Q_EMIT fragmentOrQueryChanged(requested.fragment, requested.query);
}

} // namespace pantrel::frame
