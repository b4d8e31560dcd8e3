#pragma once
// Vehicles: the "Vehicle Options" page, which spawns any vehicle of the
// catalogue beside the player and acts on the one spawned last, and the
// per-frame pruning of the spawned list. Nothing here is stored.
#include "features/peds/spawning.h"
#include "host/area.h"
#include "host/natives.h"

// The vehicle created last, target of the first four rows; 0 for none, and
// again 0 once it is deleted.
extern Vehicle LastSpawnedVehicle;
// Every vehicle created through the page, oldest first.
extern SpawnedList SpawnedVehicles;

// The seat SetPedIntoVehicle takes for the driver.
inline constexpr int kDriverSeat = -1;

// Action of a catalogue row: the vehicle five units east of the player.
void SpawnVehicle(const char* modelName);
void SetVehicleOnGround();
void WarpIntoVehicle();
void ExplodeVehicle();
void DeleteLastSpawnedVehicle();
void DeleteAllSpawnedVehicles();
// Per frame: drops the vehicles that no longer exist.
void PruneSpawnedVehicles();

// Whether the rows that act on the last vehicle may touch it: a handle the
// page created, still listed and still in the world. A number the game has
// handed to another vehicle since is neither.
bool LastVehicleUsable();

void VehicleOptionsPage();

inline constexpr PageEntry VehiclePages[] = {{VehicleOptions, "Vehicle Options", VehicleOptionsPage}};
inline constexpr FeatureArea VehicleArea{"vehicles", VehiclePages, {}, {}};
