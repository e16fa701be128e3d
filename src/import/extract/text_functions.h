#pragma once
// The shared text rules the extractor applies: entity decoding and ISO 8601 durations.
#include "recipes/text/duration.h"
#include "recipes/text/entities.h"

#include <optional>

namespace pantrel::import::text {

using recipes::decodeEntities;

inline std::optional<QString> durationToText(const std::optional<QString>& value)
{
    return value ? recipes::durationToText(*value) : std::nullopt;
}

} // namespace pantrel::import::text
