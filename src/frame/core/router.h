#pragma once
// The route of the interface: a path, a query and a fragment, with a history of entries.
// The paths that show a page and the redirects come from the features' registrations;
// redirects (a registered one, unknown paths) replace the current entry instead of adding one.
#include "frame/core/preference_access.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace pantrel::frame {

struct Location {
    QString path;     // "/recipes"
    QString query;    // without the "?"; empty when none
    QString fragment; // without the "#"; empty when none

    QString pathAndQuery() const { return query.isEmpty() ? path : path + u'?' + query; }
    QString address() const
    {
        return fragment.isEmpty() ? pathAndQuery() : pathAndQuery() + u'#' + fragment;
    }
    static Location parse(const QString& address);
    bool operator==(const Location&) const = default;
};

class FeatureRegistry;

class Router : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString path READ path NOTIFY locationChanged)
    Q_PROPERTY(QString query READ query NOTIFY locationChanged)
    Q_PROPERTY(QString address READ address NOTIFY locationChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY locationChanged)

public:
    using Clock = std::function<std::int64_t()>; // milliseconds since the Unix epoch

    // `features` gives the routes; it outlives the router.
    Router(const FeatureRegistry& features, PreferenceAccess prefs, Clock clock = {},
           QObject* parent = nullptr);

    // Where unknown addresses without a remembered page go.
    QString home() const;

    QString path() const { return current().path; }
    QString query() const { return current().query; }
    QString address() const { return current().address(); }
    const Location& current() const;
    bool canGoBack() const { return m_index > 0; }

    // History entries as addresses, oldest first (for tests and debugging).
    QStringList history() const;

    // Go to an address ("/recipes?recipeId=x", "/", "/sync#mnemonic=...").
    Q_INVOKABLE void navigate(const QString& address, bool replace = false);
    Q_INVOKABLE void back();
    Q_INVOKABLE QString queryValue(const QString& key) const;
    // Sets one query parameter on the current address, keeping the others; an empty value
    // removes it. Adds a history entry.
    Q_INVOKABLE void setQueryValue(const QString& key, const QString& value);

Q_SIGNALS:
    void locationChanged();
    // After the path or the query changed (the navigation recorder listens).
    void pathOrQueryChanged(const QString& pathAndQuery);
    // After the fragment or the query changed (sync-link detection listens).
    void fragmentOrQueryChanged(const QString& fragment, const QString& query);

private:
    void settle(Location location, bool replace);
    Location resolve(Location location) const;

    const FeatureRegistry& m_features;
    PreferenceAccess m_prefs;
    Clock m_clock;
    QList<Location> m_entries;
    qsizetype m_index = -1;
};

} // namespace pantrel::frame
