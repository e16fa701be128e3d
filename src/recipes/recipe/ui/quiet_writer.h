#pragma once
// A delayed writer for one text control: every change restarts a quiet period, and only the
// latest value is written once the period passes without another change.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace pantrel::recipes {

class QuietWriter : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 1000;

    QuietWriter(std::function<void(const QString&)> write, QObject* parent = nullptr);

    void change(const QString& value);
    bool isPending() const { return m_timer.isActive(); }
    void cancel() { m_timer.stop(); }
    // Ends the quiet period now: the waiting value, if any, is written at once. Tests use it
    // as the end of the period instead of waiting a second of wall clock.
    void flush();

private:
    std::function<void(const QString&)> m_write;
    QString m_value;
    QTimer m_timer;
};

} // namespace pantrel::recipes
