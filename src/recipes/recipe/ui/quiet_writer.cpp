/*
 * Holds back a stream of values: each change replaces the waiting one and restarts a single-shot
 * timer, whose timeout, or an earlier flush, hands the latest value to the callback.
 */
#include "recipes/recipe/ui/quiet_writer.h"

namespace pantrel::recipes {

QuietWriter::QuietWriter(std::function<void(const QString&)> write, QObject* parent)
    : QObject(parent), m_write(std::move(write))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kQuietMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_write(m_value); });
}

void QuietWriter::change(const QString& value)
{
    m_value = value;
    m_timer.start();
}

void QuietWriter::flush()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    m_write(m_value);
}

} // namespace pantrel::recipes
