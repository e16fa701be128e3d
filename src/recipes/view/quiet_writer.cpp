/*
 * Stores each changed value and restarts a one-shot timer; its timeout writes the value, and
 * destruction before then drops it.
 */
#include "recipes/view/quiet_writer.h"

namespace pantrel::recipes {

QuietWriter::QuietWriter(std::function<void(const QString&)> write, QObject* parent)
    : QObject(parent), write_(std::move(write))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kQuietMs);
    connect(&timer_, &QTimer::timeout, this, [this] { write_(value_); });
}

void QuietWriter::change(const QString& value)
{
    value_ = value;
    timer_.start();
}

} // namespace pantrel::recipes
