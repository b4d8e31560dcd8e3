#pragma once
// The horses and mules the spawning page offers, compiled in. The page lists
// every row in table order; each row shows the label and spawns the model.
#include <array>
#include <cstddef>

struct HorseEntry {
    const char* model;  // the game's model name, hashed as it stands, e.g. "A_C_Horse_Arabian_White"
    const char* label;  // what the row shows; odd spellings kept, see the table
};

inline constexpr std::size_t HorseCount = 121;

extern const std::array<HorseEntry, HorseCount> HorseCatalogue;
