// "Spawn Horses": any horse of the catalogue as male or female, a few units
// ahead of the camera, and the deletion of the last one or of all of them.
#include <algorithm>
#include "menu/text.h"

#include "catalogue/horses.h"
#include "features/horse/horse.h"
#include "host/natives/decorator.h"
#include "host/natives/entity.h"
#include "host/natives/misc.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/streaming.h"
#include "host/natives/task.h"
#include "menu/rows.h"
#include "menu/search.h"

SpawnedList SpawnedHorses;
Ped LastSpawnedHorse = 0;
std::int32_t HorseGenderChoice = 0;

namespace {

constexpr const char* kGenders[] = {"Male", "Female"};
constexpr std::int32_t kHighestGender = 1;

bool Spawned(Ped horse) {
    return std::find(SpawnedHorses.handles.begin(), SpawnedHorses.handles.end(), horse) != SpawnedHorses.handles.end();
}

}  // namespace

void SpawnHorse(const char* modelName) {
    const Hash model = NameHash(modelName);
    // A model the game lacks would never load.
    if (!IsModelInCdimage(model)) return;
    if (!LoadModel(model)) {
        ReleaseModel(model);
        return;
    }
    const Vector3 at = PointAheadOfCamera(5.0f);
    const float heading = EntityHeading(PlayerPed());
    const Ped horse = CreatePed(model, at.x, at.y, at.z, heading, 0, 0, 0, 0);
    if (horse == 0) {
        ReleaseModel(model);
        return;
    }
    LastSpawnedHorse = horse;
    SetHonourOverride(horse, 0);
    SetEntityVisible(horse, 1);
    SetRandomOutfitVariation(horse, 1);
    SetEntityAsMissionEntity(horse, 1, 1);
    ReleaseModel(model);
    TaskWanderStandard(horse, 1.0f, 1);
    if (HorseGenderChoice == 0) SetHorseSex(horse, 0.0f);
    else if (HorseGenderChoice == 1) SetHorseSex(horse, 1.0f);
    UpdatePedVariation(horse, 1, 1, 1, 1, 1);
    SpawnedHorses.Add(horse);
}

void DeleteLastSpawnedHorse() {
    // Only a horse of ours that is still there: once it has gone, the game may
    // have given its number to another entity, the player's own horse even.
    const Ped horse = LastSpawnedHorse;
    LastSpawnedHorse = 0;
    if (horse == 0 || !DoesEntityExist(horse) || !Spawned(horse)) return;
    // The natives clear the handle they are given: a copy, so that the list
    // keeps its own until the next prune drops it.
    Entity handle = horse;
    DeleteEntity(&handle);
    SetEntityAsNoLongerNeeded(&handle);
}

void DeleteAllSpawnedHorses() {
    // Each element is cleared in place; the next prune drops it.
    for (Entity& handle : SpawnedHorses.handles) {
        DeleteEntity(&handle);
        SetEntityAsNoLongerNeeded(&handle);
    }
    LastSpawnedHorse = 0;
}

void SpawnHorseRow(const char* label, const char* modelName) {
    if (ChosenOption(label)) SpawnHorse(modelName);
}

void SpawnHorsesPage() {
    Subtitle("Spawn Horses");
    Option("Delete Last Spawned", &OptionPressed, DeleteLastSpawnedHorse, kNoTarget);
    Option("Delete All Spawned", &OptionPressed, DeleteAllSpawnedHorses, kNoTarget);
    HorseGenderChoice = std::clamp(HorseGenderChoice, 0, kHighestGender);
    ListOption("Gender", kGenders[HorseGenderChoice], &HorseGenderChoice, kHighestGender, [] {});
    // Built every frame: on the stack, never on the heap.
    char heading[40];
    CountText(heading, sizeof heading, "Horses Spawned : ", SpawnedHorses.Count());
    BreakOption(heading);
    bool anyShown = false;
    for (const HorseEntry& entry : HorseCatalogue) {
        if (!FilterShows(entry.label, entry.model)) continue;
        anyShown = true;
        NoteCatalogueRow(&entry);
        SpawnHorseRow(entry.label, entry.model);
    }
    NoMatchRow(anyShown);
}
