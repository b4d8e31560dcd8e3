/*
 * Wraps a static buffer in a span of the clamped count: a reported 300 gives 255 handles, -1 an
 * empty span.
 */
#include "host/world_lists.h"

#include "host/host_api.h"

std::span<const Ped> WorldPeds() {
    static Ped peds[kWorldListCapacity];
    return {peds, static_cast<std::size_t>(ClampedWorldCount(worldGetAllPeds(peds, kWorldListCapacity)))};
}

std::span<const Vehicle> WorldVehicles() {
    static Vehicle vehicles[kWorldListCapacity];
    return {vehicles, static_cast<std::size_t>(ClampedWorldCount(worldGetAllVehicles(vehicles, kWorldListCapacity)))};
}
