#pragma once
// A number row's range, shared by the row and by the code that hands the value
// to the game. The row and the settings file keep what was typed or written;
// the game is only ever given the nearest value within the row's range, so a
// typed 1e30 or a hand-edited -3 never reaches it.
#include <algorithm>
#include <cmath>
#include <cstdint>

struct IntRange {
    std::int32_t min;
    std::int32_t max;
    constexpr std::int32_t Nearest(std::int32_t value) const { return std::clamp(value, min, max); }
};

struct FloatRange {
    float min;
    float max;
    float otherwise;  // what a value that is no finite number gives: the key's default
    float Nearest(float value) const { return std::isfinite(value) ? std::clamp(value, min, max) : otherwise; }
};
