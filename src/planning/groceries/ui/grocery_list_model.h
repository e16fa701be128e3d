#pragma once
// One grocery list for the page: its merged items flattened into one list model of aisle
// section headers and item rows (the items of a folded section are left out), so a long
// list scrolls in one virtualised view. A change of the list's rows touches only the
// entries that changed: a tick redraws its row and its section header.
#include "planning/groceries/merging/grocery_types.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pantrel::planning {

class GroceryStore;
class GroceryListView;

// How an aisle is shown: a default aisle (stored in English) in the interface's language,
// any other aisle as the user typed it.
QString aisleLabel(const QString& aisle);

class GroceryListModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString listId READ listId WRITE setListId NOTIFY listIdChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY stateChanged)
    // Loaded, and the list row is gone (deleted here or elsewhere) or never existed.
    Q_PROPERTY(bool notFound READ isNotFound NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(int checkedCount READ checkedCount NOTIFY countsChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY countsChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY countsChanged)
    // The default aisles as stored (English, in table order) and as the chooser shows them:
    // [{text: shown name, value: stored name}].
    Q_PROPERTY(QStringList aisleNames READ aisleNames CONSTANT)
    Q_PROPERTY(QVariantList aisleChoices READ aisleChoices NOTIFY aisleChoicesChanged)
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        KeyRole,
        AisleRole,
        AisleLabelRole, // the aisle as shown: a default aisle in the interface's language
        DisplayNameRole,
        TotalQuantityRole,
        CheckedRole,
        RecipeSourcesRole,
        RecipeCountRole,
        SectionCheckedRole,
        SectionTotalRole,
        FoldedRole,
        ExpandedRole,
    };

    explicit GroceryListModel(QObject* parent = nullptr);
    GroceryListModel(GroceryStore* store, QObject* parent = nullptr);
    ~GroceryListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void classBegin() override {}
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString listId() const { return m_listId; }
    void setListId(const QString& id);
    bool isLoaded() const;
    bool isNotFound() const;
    QString name() const;
    int checkedCount() const { return m_progress.checked; }
    int totalCount() const { return m_progress.total; }
    int itemCount() const { return m_itemCount; }
    QStringList aisleNames() const;
    QVariantList aisleChoices() const;
    const GroceryListView* view() const { return m_view.get(); }

    // Adds typed text with the chosen aisle ("" detects it); false when refused.
    Q_INVOKABLE bool addItem(const QString& text, const QString& aisle);
    // Item operations by the entry's key.
    Q_INVOKABLE void setChecked(const QString& key, bool checked);
    Q_INVOKABLE void rename(const QString& key, const QString& text);
    Q_INVOKABLE void moveToAisle(const QString& key, const QString& aisle);
    Q_INVOKABLE void deleteItem(const QString& key);
    Q_INVOKABLE void toggleFold(const QString& aisle);
    Q_INVOKABLE void toggleSources(const QString& key);
    // The row of the entry with this key, or -1.
    Q_INVOKABLE int rowOf(const QString& key) const;

signals:
    void listIdChanged();
    void stateChanged();
    void countsChanged();
    void aisleChoicesChanged();

private:
    struct Entry {
        bool section = false;
        QString key;
        QString aisle;
        QString displayName;
        QString totalQuantity;
        bool checked = false;
        QVariantList recipeSources;
        int recipeCount = 0;
        int sectionChecked = 0;
        int sectionTotal = 0;
        bool folded = false;
        bool expanded = false;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    void attach(GroceryStore* store);
    void rebuildView();
    void refresh();
    std::vector<Entry> buildEntries() const;
    const MergedItem* item(const QString& key) const;
    QStringList sourceIds(const QString& key) const;

    QPointer<GroceryStore> m_store;
    std::unique_ptr<GroceryListView> m_view;
    QString m_listId;
    std::vector<Entry> m_entries;
    QSet<QString> m_folded;   // aisles
    QSet<QString> m_expanded; // item keys with their recipes shown
    GroceryProgress m_progress;
    int m_itemCount = 0;
};

} // namespace pantrel::planning
