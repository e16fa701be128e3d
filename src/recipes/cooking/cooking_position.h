#pragma once
// The step cooking mode was at, remembered for four hours so that reopening the recipe picks
// up where the cook left off. Stored as JSON text under "pantrel-cooking-state".
#include <QString>
#include <optional>

namespace pantrel::recipes {

inline constexpr const char* kCookingStateKey = "pantrel-cooking-state";
inline constexpr qint64 kCookingStateMaxAgeMs = 14'400'000; // 4 hours

// {"recipeId": ..., "stepIndex": ..., "timestamp": nowMs}
QString cookingStateText(const QString& recipeId, int stepIndex, qint64 nowMs);

struct SavedStepLookup {
    std::optional<int> step; // the saved step when it names this recipe and is fresh
    bool remove = false;     // the stored position is too old (or unreadable): forget it
};

// What the stored text says for `recipeId` at `nowMs`.
SavedStepLookup lookupSavedStep(const QString& stored, const QString& recipeId, qint64 nowMs);

} // namespace pantrel::recipes
