#pragma once
// Navigation memory: the last visited route (path plus query), kept for four hours so a
// restart comes back to where the user was.
#include "frame/core/preference_access.h"

#include <QString>
#include <cstdint>

namespace pantrel::frame {

inline constexpr auto kNavStateKey = "pantrel-nav-state";
inline constexpr std::int64_t kNavStateLifetimeMs = 14'400'000;

// Writes {"path", "timestamp"}; a failing store is ignored.
void recordNavigation(const PreferenceAccess& prefs, const QString& pathAndQuery,
                      std::int64_t nowMs);

// The remembered path plus query, or an empty text when there is none, it is unreadable
// or it has expired (an expired record is removed).
QString rememberedNavigation(const PreferenceAccess& prefs, std::int64_t nowMs);

} // namespace pantrel::frame
