#pragma once
// The vehicles the vehicle page offers, compiled in: wagons, coaches, carts,
// boats, railway cars, guns on wheels and the balloon. The page shows every
// row in table order.
#include <array>
#include <cstddef>

inline constexpr std::size_t VehicleCount = 114;

// The game's model names, each in its own mixed case. Each is the
// row's label and the name hashed to spawn it; the hash ignores case, but the
// row shows the text as stored.
extern const std::array<const char*, VehicleCount> VehicleCatalogue;
