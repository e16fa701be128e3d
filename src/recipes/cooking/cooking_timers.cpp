/*
 * Keeps a list of countdown timers that the caller advances with tick, one second per call; there
 * is no clock here. A timer is running, paused or finished, and finishing is final: pausing and
 * resetting then have no effect, and dismissing removes it. Unknown ids are ignored.
 */
#include "recipes/cooking/cooking_timers.h"

#include <algorithm>

namespace pantrel::recipes {

QString formatTimerRemaining(int seconds)
{
    seconds = std::max(seconds, 0);
    // 3909 seconds gives 1 hour, 309 / 60 = 5 minutes and 9 seconds: "1:05:09".
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    const QString mmss = QStringLiteral("%1:%2")
                             .arg(minutes, 2, 10, QLatin1Char('0'))
                             .arg(rest, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + u':' + mmss : mmss;
}

QString CookingTimers::start(const QString& label, int seconds)
{
    RunningTimer timer;
    timer.id = QStringLiteral("timer-%1").arg(m_nextId++);
    timer.label = label;
    timer.totalSeconds = std::max(seconds, 0);
    timer.remainingSeconds = timer.totalSeconds;
    // A zero or negative length starts out finished, so tick skips it and never reports its id.
    timer.isRunning = timer.totalSeconds > 0;
    timer.isFinished = timer.totalSeconds == 0;
    m_timers.append(timer);
    return timer.id;
}

QStringList CookingTimers::tick()
{
    QStringList finished;
    for (RunningTimer& timer : m_timers) {
        if (!timer.isRunning || timer.isFinished)
            continue;
        timer.remainingSeconds = std::max(timer.remainingSeconds - 1, 0);
        // Changing both flags here makes an id appear in one tick's result and in no later one.
        if (timer.remainingSeconds == 0) {
            timer.isRunning = false;
            timer.isFinished = true;
            finished.append(timer.id);
        }
    }
    return finished;
}

// The pointer goes into m_timers, so it must not be kept across a start or dismiss.
RunningTimer* CookingTimers::find(const QString& id)
{
    for (RunningTimer& timer : m_timers) {
        if (timer.id == id)
            return &timer;
    }
    return nullptr;
}

void CookingTimers::togglePause(const QString& id)
{
    if (RunningTimer* timer = find(id); timer && !timer->isFinished)
        timer->isRunning = !timer->isRunning;
}

void CookingTimers::reset(const QString& id)
{
    if (RunningTimer* timer = find(id); timer && !timer->isFinished) {
        timer->remainingSeconds = timer->totalSeconds;
        timer->isRunning = true;
    }
}

void CookingTimers::dismiss(const QString& id)
{
    m_timers.removeIf([&](const RunningTimer& timer) { return timer.id == id; });
}

} // namespace pantrel::recipes
