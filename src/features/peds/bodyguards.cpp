/*
 * Creates peds that join the player's group and keeps them in a list, so that rows can arm,
 * protect, dismiss or delete them. CreateBodyguard fills the list and sets LastBodyguard and
 * PlayerGroup. Actions on all bodyguards walk the list, while those on the last one first ask
 * LastBodyguardPresent. The formation row merely stores a number; ApplyBodyguardFormation has to
 * run for it to reach the group.
 */
#include <algorithm>
#include <cstddef>

#include "catalogue/peds.h"
#include "catalogue/weapons.h"
#include "features/peds/peds.h"
#include "host/natives/entity.h"
#include "host/natives/misc.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/streaming.h"
#include "host/natives/task.h"
#include "menu/category_rows.h"
#include "menu/rows.h"

Ped LastBodyguard = 0;
// Stays 0 until the first bodyguard is made and is read again at each creation; the formation goes
// to this stored group.
std::int32_t PlayerGroup = 0;
SpawnedList Bodyguards;
std::int32_t BodyguardFormation = 0;
std::int32_t BodyguardOutfitVariance = 0;
std::int32_t BodyguardHealthChoice = 0;
std::int32_t BodyguardCategoryChoice = 0;
std::int32_t BodyguardWeaponCategoryChoice = 0;

namespace {

// The rows for the last bodyguard act only on the ped we made: a handle that
// was deleted, or that the game has given to something else since, is left alone.
bool LastBodyguardPresent() {
    // Existence alone would accept a number the game has reused. Pruning drops a handle whose ped
    // is gone, so the reused number is no longer in the list.
    return LastBodyguard != 0 && DoesEntityExist(LastBodyguard) &&
           std::find(Bodyguards.handles.begin(), Bodyguards.handles.end(), LastBodyguard) != Bodyguards.handles.end();
}

void Dismiss(Ped ped) {
    // A ped that has already been dismissed is out of the group, so a second press does nothing to
    // it.
    if (!IsPedInGroup(ped)) return;
    RemovePedFromGroup(ped);
    // The game zeroes the handle it is given; the dismissed ped stays in the list.
    Ped released = ped;
    SetPedAsNoLongerNeeded(&released);
}

}  // namespace

// Every failure returns before the shared state is touched, so LastBodyguard still names the
// previous one. Once loading has been tried, each path releases the model.
void CreateBodyguard(const char* modelName) {
    const Hash model = NameHash(modelName);
    if (!IsModelInCdimage(model)) return;
    if (!LoadModel(model)) {
        ReleaseModel(model);
        return;
    }
    const Ped player = PlayerPed();
    const Vector3 at = EntityCoords(player, 1, 1);
    const float heading = EntityHeading(player);
    // The offset runs along the world's y axis, whichever way the player faces.
    const Ped ped = CreatePed(model, at.x, at.y + 5.0f, at.z, heading * 180.0f, 0, 0, 0, 0);
    if (ped == 0) {
        ReleaseModel(model);
        return;
    }
    LastBodyguard = ped;
    Bodyguards.Add(ped);
    SetEntityVisible(ped, 1);
    SetPedRandomComponentVariation(ped, 1);
    SetEntityAsMissionEntity(ped, 1, 1);
    ReleaseModel(model);
    PlayerGroup = PedGroupIndex(PlayerPed());
    ClearPedTasks(ped, 1, 1);
    SetPedAsGroupMember(ped, PlayerGroup);
    SetPedCombatAbility(ped, 100);
    SetPedCombatAttributes(ped, 46, 1);
    SetPedCombatAttributes(ped, 5, 1);
    SetPedCombatAttributes(ped, 1, 0);
    SetPedFleeAttributes(ped, 0, 0);
    SetPedCombatMovement(ped, 2);
    // Shares the player's relationship group, so the bodyguard counts as being on the player's
    // side.
    SetPedRelationshipGroupHash(ped, NameHash("REL_PLAYER"));
}

void ApplyBodyguardFormation() { SetGroupFormation(PlayerGroup, std::clamp(BodyguardFormation, 0, kHighestFormation)); }

void PruneBodyguards() { Bodyguards.Prune(); }

void ApplyBodyguardOutfit() {
    if (!LastBodyguardPresent()) return;
    SetOutfitPreset(LastBodyguard, std::clamp(BodyguardOutfitVariance, 0, 200), 0);
}

void ApplyBodyguardHealth() {
    for (const Entity ped : Bodyguards.handles) SetEntityInvincible(ped, BodyguardHealthChoice == 1 ? 1 : 0);
}

// Dismissed peds get the weapon too, as long as they are still in the list.
void GiveWeaponToBodyguards(const char* weaponName) {
    for (const Entity ped : Bodyguards.handles) GiveWeaponToPed(ped, NameHash(weaponName), 9999, true, false);
}

void DismissLastBodyguard() {
    if (LastBodyguardPresent()) Dismiss(LastBodyguard);
}

void DismissAllBodyguards() {
    for (const Entity ped : Bodyguards.handles) Dismiss(ped);
}

void DeleteLastBodyguard() {
    if (!LastBodyguardPresent()) return;
    // The game clears the global here, but the list holds its own copy of the handle until the
    // next prune.
    DeleteEntity(&LastBodyguard);
    SetEntityAsNoLongerNeeded(&LastBodyguard);
    LastBodyguard = 0;
}

void DeleteAllBodyguards() {
    for (Entity& ped : Bodyguards.handles) {
        // Compared before the deletion, because DeleteEntity clears the element and the match
        // would be lost.
        if (ped == LastBodyguard) LastBodyguard = 0;
        DeleteEntity(&ped);
        SetEntityAsNoLongerNeeded(&ped);
    }
}

void BodyguardOptionsPage() {
    Subtitle("Bodyguard Options");
    SubmenuOption("Select Bodyguard", SpawnBodyguard);
    IntOption("Formations", &BodyguardFormation, 0, kHighestFormation, 1, [] {});
    IntOption("Outfit Variance", &BodyguardOutfitVariance, 0, 200, 1, ApplyBodyguardOutfit);
    // Clamped before the next line uses it as an index into the names.
    BodyguardHealthChoice = std::clamp(BodyguardHealthChoice, 0, 1);
    ListOption("Health", PedHealthNames[static_cast<std::size_t>(BodyguardHealthChoice)], &BodyguardHealthChoice, 1,
               ApplyBodyguardHealth);
    SubmenuOption("Give Weapons", BodyguardWeapon);
    Option("Dismiss Last Spawned Bodyguard", &OptionPressed, DismissLastBodyguard, kNoTarget);
    Option("Dismiss All Spawned Bodyguards", &OptionPressed, DismissAllBodyguards, kNoTarget);
    Option("Delete Last Spawned Bodyguard", &OptionPressed, DeleteLastBodyguard, kNoTarget);
    Option("Delete All Spawned Bodyguards", &OptionPressed, DeleteAllBodyguards, kNoTarget);
}

void SpawnBodyguardPage() {
    Subtitle("Spawn Bodyguard");
    CategoryListRows("Ped Catagory", BodyguardCategoryNames, BodyguardCategoryChoice, PedCatalogue,
                     PedInBodyguardCategory, [](const PedEntry& entry, const char* label) {
                         if (ChosenOption(label)) CreateBodyguard(entry.model);
                     });
}

void BodyguardWeaponPage() {
    Subtitle("Bodyguard Weapon");
    CategoryListRows("Weapon Catagory", WeaponCategoryNames, BodyguardWeaponCategoryChoice, WeaponCatalogue,
                     WeaponInCategory, [](const WeaponEntry& entry, const char* label) {
                         // ChosenOption draws the row and reports whether it was picked; a pick
                         // arms the whole list at once.
                         if (ChosenOption(label)) GiveWeaponToBodyguards(entry.name);
                     });
}
