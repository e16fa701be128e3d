#pragma once
// Keeps the display awake while cooking mode is open, through the desktop's own inhibit
// service (org.freedesktop.ScreenSaver on the session bus). Where none answers, cooking
// goes on without it; that is logged once per run.
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QWindow>

namespace pantrel::recipes {

class KeepAwake : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    // The window whose return to the screen asks again.
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // True while the desktop holds our request.
    Q_PROPERTY(bool inhibited READ isInhibited NOTIFY inhibitedChanged)

public:
    explicit KeepAwake(QObject* parent = nullptr);
    ~KeepAwake() override;

    bool isActive() const { return m_active; }
    void setActive(bool active);
    QWindow* window() const { return m_window; }
    void setWindow(QWindow* window);
    bool isInhibited() const { return m_cookie != 0; }

signals:
    void activeChanged();
    void windowChanged();
    void inhibitedChanged();

private:
    void request();
    void release();

    bool m_active = false;
    QWindow* m_window = nullptr;
    uint m_cookie = 0;
    int m_generation = 0;
};

} // namespace pantrel::recipes
