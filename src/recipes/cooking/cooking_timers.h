#pragma once
// Timers started from step chips; they count down together once per second.
#include <QList>
#include <QString>

namespace pantrel::recipes {

// "1:05:09" with an hour or more left, else "05:09".
QString formatTimerRemaining(int seconds);

struct RunningTimer {
    QString id;
    QString label;
    int totalSeconds = 0;
    int remainingSeconds = 0;
    bool isRunning = false;
    bool isFinished = false;
};

class CookingTimers {
public:
    // Starts a timer with the chip's text; returns its id.
    QString start(const QString& label, int seconds);
    // One second passes for every running timer; returns the ids that just finished (each
    // of them plays the tone).
    QStringList tick();
    void togglePause(const QString& id);
    void reset(const QString& id); // back to full time, running
    void dismiss(const QString& id);
    const QList<RunningTimer>& timers() const { return m_timers; }

private:
    RunningTimer* find(const QString& id);
    QList<RunningTimer> m_timers;
    quint64 m_nextId = 1;
};

} // namespace pantrel::recipes
