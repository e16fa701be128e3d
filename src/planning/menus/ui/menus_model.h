#pragma once
// What the Menus page draws: the menus (newest first), the selected menu's items by course,
// and the page's actions. Everything follows the store's live queries.
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::planning {

// A course as shown: one of the eight courses (stored in English) in the interface's language.
QString courseLabel(const QString& course);

class MenuStore;
class MenuItemsQuery;

class MenusModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool ready READ isReady NOTIFY menusChanged)
    // {id, name, occasion ("" when none), count}
    Q_PROPERTY(QVariantList menus READ menus NOTIFY menusChanged)
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectionChanged)
    // The selected menu's courses that have items, in course order: {course, label (the
    // course as shown, in the interface's language), items: [{id, recipeId, title,
    // imageId}]}. Items of other course values are counted, not listed.
    Q_PROPERTY(QVariantList courses READ courses NOTIFY itemsChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(QStringList courseNames READ courseNames CONSTANT)
public:
    explicit MenusModel(QObject* parent = nullptr);
    ~MenusModel() override;

    void attach(const frame::Services* services);

    bool isReady() const;
    const QVariantList& menus() const { return m_menus; }
    QString selectedId() const { return m_selectedId; }
    void setSelectedId(const QString& id);
    const QVariantList& courses() const { return m_courses; }
    int itemCount() const { return m_itemCount; }
    QStringList courseNames() const;

    // createMenu with the trimmed name and occasion; false when nothing was created.
    Q_INVOKABLE bool createMenu(const QString& name, const QString& occasion);
    // Deletes the menu; deleting the selected one clears the selection.
    Q_INVOKABLE void deleteMenu(const QString& id);
    Q_INVOKABLE bool addMenuItem(const QString& recipeId, const QString& course);
    Q_INVOKABLE void removeMenuItem(const QString& itemId);
    // The selected menu's recipes for a grocery list: [{recipeId, title, lines}] (one entry per
    // item, so a recipe placed twice comes twice).
    Q_INVOKABLE QVariantList groceryEntries() const;
    Q_INVOKABLE void openRecipe(const QString& recipeId);
    // A course as shown (the course chooser's labels).
    Q_INVOKABLE QString courseLabel(const QString& course) const
    {
        return planning::courseLabel(course);
    }

    void classBegin() override {}
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void menusChanged();
    void selectionChanged();
    void itemsChanged();

private:
    void onMenus();
    void onItems();

    const frame::Services* m_services = nullptr;
    std::unique_ptr<MenuStore> m_store;
    std::unique_ptr<MenuItemsQuery> m_items;
    QVariantList m_menus;
    QString m_selectedId;
    QVariantList m_courses;
    int m_itemCount = 0;
};

} // namespace pantrel::planning
