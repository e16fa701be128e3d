#pragma once
// The month's grocery dialog: the scheduled recipes of a date range (read when the dialog
// opens), their titles and line counts, and the write that puts every entry's lines on
// a grocery list, entry by entry.
#include "planning/mealplans/meal_plan_store.h"

#include <QObject>
#include <QQmlParserStatus>
#include <qqmlregistration.h>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::planning {

class MonthGroceryModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY entriesChanged)
    Q_PROPERTY(int recipeCount READ recipeCount NOTIFY entriesChanged)
    Q_PROPERTY(int ingredientCount READ ingredientCount NOTIFY entriesChanged)
    Q_PROPERTY(QStringList titles READ titles NOTIFY entriesChanged)
    // Whose plan load() reads: a shared space's id, or empty for the person's own.
    Q_PROPERTY(QString spaceId MEMBER m_spaceId NOTIFY spaceIdChanged)
public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;
    void setServices(frame::Services* services) { m_services = services; }

    bool loading() const { return m_loading; }
    int recipeCount() const { return int(m_entries.size()); }
    int ingredientCount() const;
    QStringList titles() const;
    const std::vector<ScheduledRecipe>& entries() const { return m_entries; }

    // Reads the scheduled recipes of first..last (inclusive).
    Q_INVOKABLE void load(const QString& first, const QString& last);
    // Puts every entry's lines on the list, in entry order; false when a write was refused.
    Q_INVOKABLE bool addToList(const QString& listId);

signals:
    void entriesChanged();
    void spaceIdChanged();

private:
    frame::Services* m_services = nullptr;
    std::vector<ScheduledRecipe> m_entries;
    bool m_loading = false;
    QString m_spaceId;
    quint64 m_request = 0;
};

} // namespace pantrel::planning
