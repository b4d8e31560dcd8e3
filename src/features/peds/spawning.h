#pragma once
// What every feature that creates something in the world shares: loading a
// model, arming a ped, the point ahead of the gameplay camera, and the list of
// created handles that forgets the entities that have gone.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/natives.h"

// How long a model may take to load before the caller gives up on it.
inline constexpr std::uint64_t kModelLoadTimeoutMs = 5000;

// Requests the model (with the request's second argument as the caller's
// native calls for) and yields a frame at a time until the game has it. False
// when it is still not loaded after kModelLoadTimeoutMs: the caller then
// releases the model and creates nothing.
bool LoadModel(Hash model, int requestFlag = 0);

// Gives the weapon with its ammunition and makes it the current one.
void GiveWeaponToPed(Ped ped, Hash weapon, int ammo, bool inHand, bool last);

// The point `distance` ahead of the gameplay camera along its view direction.
Vector3 PointAheadOfCamera(float distance);

// Handles of created entities in the order they were made. Handle 0 (a
// creation that failed) is never kept.
struct SpawnedList {
    std::vector<Entity> handles;

    bool Add(Entity handle);
    std::size_t Count() const { return handles.size(); }
    Entity At(std::size_t i) const { return handles[i]; }
    // Drops the handles whose entities no longer exist; the rest keep their order.
    void Prune();
};
