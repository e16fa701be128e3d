#pragma once
#include <QString>
#include <optional>

namespace pantrel::recipes {

// A schema.org duration ("PT1H30M") as the text stored with a recipe ("1h 30m", "45 min",
// "2 hours"). Free text comes back unchanged; empty text and zero durations give nullopt.
std::optional<QString> durationToText(const QString& value);

} // namespace pantrel::recipes
