#pragma once
// The shared spaces the person holds, as the pages show them: name, state and the current
// members' names and initials, live from the store (the person's `spaces` rows and each
// space's members). GUI thread, beside the store's interface half.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace pantrel::store {
class Store;
}

namespace pantrel::households {

struct SpaceEntry {
    QString id;
    QString name;
    QString state;           // store/space_owners.h space_state
    QString problem;         // translated, or empty
    QStringList memberNames; // current members, by name
    QStringList initials;    // memberInitials of each, same order

    // The device follows its rows and may write to it.
    bool isUsable() const;
};

class SpaceDirectory : public QObject {
    Q_OBJECT
    // One map per space: id, name, state, problem, usable, memberNames, initials.
    Q_PROPERTY(QVariantList spaces READ spacesAsVariant NOTIFY changed)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY changed)
public:
    explicit SpaceDirectory(store::Store& store, QObject* parent = nullptr);
    ~SpaceDirectory() override;

    const QList<SpaceEntry>& spaces() const { return m_spaces; }
    // The space with that id (owner id text), or null.
    const SpaceEntry* find(const QString& id) const;
    bool isLoaded() const { return m_loaded; }
    QVariantList spacesAsVariant() const;
    // The spaces a page may write to, as choices of its dropdowns: {text: name, value: id}.
    QVariantList usableChoices() const;

signals:
    void changed();

private:
    void reload();
    store::Store& m_store;
    QString m_key;
    std::function<void()> m_unsubscribe;
    QList<SpaceEntry> m_spaces;
    bool m_loaded = false;
};

} // namespace pantrel::households
