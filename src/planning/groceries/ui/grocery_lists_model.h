#pragma once
// The grocery lists for QML (newest first) and the list-level operations the page and the
// "add to a list" dialogs call. Every instance works on the application's one GroceryStore.
#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace pantrel::households {
class SpaceDirectory;
}

namespace pantrel::planning {

class GroceryStore;

class GroceryListsModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    // The page sets this: whenever the number of lists becomes 0, "Groceries" (in the
    // interface's language) is created.
    Q_PROPERTY(bool ensureList READ ensureList WRITE setEnsureList NOTIFY ensureListChanged)
    Q_PROPERTY(QString firstListId READ firstListId NOTIFY countChanged)
    // The shared spaces a list can be made in or moved to: [{text: name, value: id}].
    Q_PROPERTY(QVariantList spaceChoices READ spaceChoices NOTIFY spacesChanged)
    // Bumped whenever what listInfo answers may have changed (lists, spaces, members).
    Q_PROPERTY(int revision READ revision NOTIFY spacesChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        CreatedAtRole,
        SharedRole,
        SpaceNameRole,
        InitialsRole
    };

    explicit GroceryListsModel(QObject* parent = nullptr);
    // Without QML (tests, tools): works on `store` at once.
    explicit GroceryListsModel(GroceryStore* store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void classBegin() override {}
    void componentComplete() override;

    bool isReady() const;
    bool ensureList() const { return m_ensureList; }
    void setEnsureList(bool on);
    QString firstListId() const;
    QVariantList spaceChoices() const;
    int revision() const { return m_revision; }

    Q_INVOKABLE QString listName(const QString& listId) const;
    Q_INVOKABLE bool hasList(const QString& listId) const;
    // {shared, spaceName, initials} of the list: whether a shared space holds it, that
    // space's name and its current members' initials.
    Q_INVOKABLE QVariantMap listInfo(const QString& listId) const;
    // The person's own list while they hold a space to move it to.
    Q_INVOKABLE bool canShareList(const QString& listId) const;
    // Creates a list with the trimmed name, in the shared space `spaceId` when given; returns
    // its id, or "" when refused or blank.
    Q_INVOKABLE QString createList(const QString& name, const QString& spaceId = {});
    // Moves the list with its items into the space; listShared follows with the new id.
    Q_INVOKABLE void shareList(const QString& listId, const QString& spaceId);
    // Saves the trimmed name unless it is blank or the current name.
    Q_INVOKABLE void renameList(const QString& listId, const QString& name);
    Q_INVOKABLE void deleteList(const QString& listId);
    Q_INVOKABLE void clearPurchased(const QString& listId);
    Q_INVOKABLE void clearAll(const QString& listId);
    // Adds one recipe's lines to the list (no scaling); false when refused.
    Q_INVOKABLE bool addRecipeLines(const QString& listId, const QString& recipeId,
                                    const QString& recipeTitle, const QStringList& lines);
    // Reads each recipe's title and lines from the store and adds them in this order;
    // emits recipesAdded when done.
    Q_INVOKABLE void addRecipes(const QString& listId, const QStringList& recipeIds);

signals:
    void countChanged();
    void readyChanged();
    void ensureListChanged();
    void recipesAdded(const QString& listId, int rowCount);
    void spacesChanged();
    // The list now lives in a shared space under `newId` (empty when it could not move).
    void listShared(const QString& oldId, const QString& newId);

private:
    void attach(GroceryStore* store);
    void onLists();
    void onSpaces();

    QPointer<GroceryStore> m_store;
    households::SpaceDirectory* m_spaces = nullptr;
    int m_revision = 0;
    QStringList m_ids;
    bool m_ensureList = false;
};

} // namespace pantrel::planning
