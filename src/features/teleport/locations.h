#pragma once
// The built-in places of the "Locations" page, grouped by region.
#include <array>
#include <cstddef>

inline constexpr std::size_t kRegionCount = 8;
inline constexpr std::size_t kLocationCount = 42;

// Region headings, in flag order and page order.
extern const std::array<const char*, kRegionCount> RegionNames;

struct LocationEntry {
    const char* name;
    float x, y, z;
    bool regions[kRegionCount];  // exactly one is true
};

extern const std::array<LocationEntry, kLocationCount> LocationTable;
