#include "features/vehicles/vehicles.h"

#include <algorithm>
#include "menu/text.h"

#include "catalogue/vehicles.h"
#include "host/natives/cam.h"
#include "host/natives/entity.h"
#include "host/natives/misc.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/streaming.h"
#include "host/natives/vehicle.h"
#include "menu/rows.h"
#include "menu/search.h"

Vehicle LastSpawnedVehicle = 0;
SpawnedList SpawnedVehicles;

namespace {

// East of the player along the world's x axis, whatever way he faces.
constexpr float kSpawnOffsetX = 5.0f;

}  // namespace

void SpawnVehicle(const char* modelName) {
    const Hash model = NameHash(modelName);
    if (!IsModelInCdimage(model) || !IsModelValid(model)) return;
    // A model that never loads, or a creation the game refuses, leaves the last
    // vehicle as it was: a handle of 0 is nothing to act on.
    if (!LoadModel(model)) {
        ReleaseModel(model);
        return;
    }
    const Vector3 position = EntityCoords(PlayerPed(), 1, 1);
    const float heading = GameplayCamRelativeHeading();
    const Vehicle vehicle =
        CreateVehicle(model, position.x + kSpawnOffsetX, position.y, position.z, heading, 0, 1, 0, 0);
    if (vehicle != 0) {
        SetEntityAsMissionEntity(vehicle, 1, 1);
        SpawnedVehicles.Add(vehicle);
        LastSpawnedVehicle = vehicle;
    }
    ReleaseModel(model);
}

bool LastVehicleUsable() {
    if (LastSpawnedVehicle == 0) return false;
    const auto& listed = SpawnedVehicles.handles;
    if (std::find(listed.begin(), listed.end(), LastSpawnedVehicle) == listed.end()) return false;
    return DoesEntityExist(LastSpawnedVehicle);
}

void SetVehicleOnGround() {
    if (LastVehicleUsable()) SetVehicleOnGroundProperly(LastSpawnedVehicle, 1.0f);
}

void WarpIntoVehicle() {
    if (LastVehicleUsable()) SetPedIntoVehicle(PlayerPed(), LastSpawnedVehicle, kDriverSeat);
}

void ExplodeVehicle() {
    // The game reads a fifth argument whether or not it is pushed: without it,
    // it would read whatever the previous call left in that slot.
    if (LastVehicleUsable()) BlowUpVehicle(LastSpawnedVehicle, 1, 0, 1, 0);
}

void DeleteLastSpawnedVehicle() {
    if (!LastVehicleUsable()) return;
    DeleteVehicle(&LastSpawnedVehicle);
    ReleaseVehicle(&LastSpawnedVehicle);
    // The game clears the handle it deletes; a number it may hand out again is
    // never kept, whatever it did.
    LastSpawnedVehicle = 0;
}

void DeleteAllSpawnedVehicles() {
    // Through each element's own address, so the game clears the list's copies;
    // the emptied entries go at the next prune.
    for (Vehicle& vehicle : SpawnedVehicles.handles) {
        DeleteVehicle(&vehicle);
        ReleaseVehicle(&vehicle);
    }
    LastSpawnedVehicle = 0;
}

void PruneSpawnedVehicles() { SpawnedVehicles.Prune(); }

void VehicleOptionsPage() {
    Subtitle("Vehicle Options");
    Option("Set On Ground", &OptionPressed, SetVehicleOnGround, kNoTarget);
    Option("Warp Into Vehicle", &OptionPressed, WarpIntoVehicle, kNoTarget);
    Option("Explode Vehicle", &OptionPressed, ExplodeVehicle, kNoTarget);
    Option("Delete Last Spawned", &OptionPressed, DeleteLastSpawnedVehicle, kNoTarget);
    Option("Delete All Spawned", &OptionPressed, DeleteAllSpawnedVehicles, kNoTarget);
    // Formatted in place every frame: the count changes without a heap string.
    char heading[48];
    CountText(heading, sizeof heading, "Vehicles Spawned : ", SpawnedVehicles.Count());
    BreakOption(heading);
    bool anyShown = false;
    for (const char* const& name : VehicleCatalogue) {
        if (!FilterShows(name, name)) continue;
        anyShown = true;
        NoteCatalogueRow(&name);
        if (ChosenOption(name)) SpawnVehicle(name);
    }
    NoMatchRow(anyShown);
}
