#pragma once
#include "recipes/cooking/cooking_types.h"

namespace pantrel::recipes {

// Times written in a step ("25 to 30 minutes", "1 hour and 15 minutes", "30 sec"), left to
// right. Matches of zero seconds are left out.
QList<StepTimer> detectTimers(const QString& stepText);

} // namespace pantrel::recipes
