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
    bool isPending() const { return timer_.isActive(); }
    void cancel() { timer_.stop(); }

private:
    std::function<void(const QString&)> write_;
    QString value_;
    QTimer timer_;
};

} // namespace pantrel::recipes
