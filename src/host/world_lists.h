#pragma once
// The world's peds and vehicles as the host lists them. Every walk over the
// world goes through here, so none reads past the list whatever count the host
// returns.
#include <span>

#include "host/natives.h"

// The host fills at most this many handles.
inline constexpr int kWorldListCapacity = 255;

// The handles the host listed this call, at most kWorldListCapacity of them.
// Each kind has one buffer, filled again by its next call: the walks run every
// frame and must not allocate.
std::span<const Ped> WorldPeds();
std::span<const Vehicle> WorldVehicles();

// The listed count within the buffer: a host that over-reports (or answers
// below zero) is never believed past what the buffer holds.
constexpr int ClampedWorldCount(int reported) {
    return reported < 0 ? 0 : reported > kWorldListCapacity ? kWorldListCapacity : reported;
}
