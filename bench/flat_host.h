#pragma once
// A host for measuring the trainer alone: natives answer at once from a flat
// table of results and nothing is recorded, so a frame's time is the
// trainer's own work plus the cheapest dispatch a host could have.
#include <cstdint>

namespace flat {

// The result every call of the native returns (zero for natives never set).
void SetResult(std::uint64_t hash, std::uint64_t value);
// Peds the world list hands out (at most 255 are kept).
void SetPeds(int count);
std::uint64_t NativeCalls();
std::uint64_t& ClockMs();

}  // namespace flat
