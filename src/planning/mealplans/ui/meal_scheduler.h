#pragma once
// The "Schedule on Meal Plan" dialog's write: the plan of the chosen day's month (found or
// created), then the item, then the success toast. Any failure changes nothing visible.
#include <QObject>
#include <QQmlParserStatus>
#include <qqmlregistration.h>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::planning {

class MealScheduler : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;
    void setServices(frame::Services* services) { m_services = services; }
    bool busy() const { return m_busy; }

    // Schedules and, on success, shows "Scheduled "<title>" for <type>" with the day.
    Q_INVOKABLE void schedule(const QString& recipeId, const QString& title, const QString& date,
                              const QString& mealType);

signals:
    void busyChanged();
    void scheduled(const QString& itemId);
    void failed(const QString& message);

private:
    frame::Services* m_services = nullptr;
    bool m_busy = false;
};

// The success toast's text: its first line, a line break and the long day.
QString scheduledToastText(const QString& title, const QString& mealType, const QString& date);

} // namespace pantrel::planning
