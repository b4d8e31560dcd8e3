#pragma once
// The game scenario names the "Scenarios" page offers, compiled in. Each name is
// both the label of its row and the text hashed to start that scenario on the
// player, so it is kept exactly as the game spells it, mixed case included.
#include <array>
#include <cstddef>

inline constexpr std::size_t ScenarioCount = 1186;

// In page order: grouped by the first two words and close to alphabetical, but
// not sorted ("..._FEED_CHICKENS" comes before "..._FEEDBAG_PICKUP"). Some names
// run past 63 characters; they are labels, not values, so nothing cuts them.
extern const std::array<const char*, ScenarioCount> ScenarioList;
