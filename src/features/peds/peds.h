#pragma once
// Spawning ordinary peds from a preview that stands in front of the camera, and
// bodyguards that follow the player in the chosen formation: the "Ped
// Options", "Select ped", "Bodyguard Options", "Spawn Bodyguard" and
// "Bodyguard Weapon" pages and their per-frame work. Nothing here is stored.
#include <array>
#include <cstddef>
#include <cstdint>

#include "features/peds/spawning.h"
#include "host/area.h"
#include "host/natives.h"

// What "Weapon" on "Ped Options" gives a spawned ped. The hashes are kept as
// constants: "Lancaster" has no name in the weapon catalogue that hashes to it.
struct PedWeaponChoiceEntry {
    const char* label;
    Hash weapon;  // 0 at "None": nothing is given
    int ammo;
};
inline constexpr std::array<PedWeaponChoiceEntry, 24> PedWeaponList = {{
    {"None", 0, 0},
    {"Unarmed", 0xA2719263, 0},
    {"Cattleman", 0x169F59F7, 9999},
    {"Double-Action", 0x0797FBF5, 9999},
    {"Schofield", 0x7BBD1FF6, 9999},
    {"Lemat", 0x5B2D26B5, 9999},
    {"Volcanic", 0x020D13FF, 9999},
    {"Mauser", 0x8580C63E, 9999},
    {"Semi-Auto", 0x657065D6, 9999},
    {"M1899", 0x5B78B8DD, 9999},
    {"Carbine", 0xF5175BA1, 9999},
    {"Lancaster", 0xD3AAC487, 9999},
    {"Litchfield", 0x95B24592, 9999},
    {"Double-Barreled", 0x6DFA071B, 9999},
    {"Pump-Action", 0x31B7B9FE, 9999},
    {"Repeating", 0x63CA782A, 9999},
    {"Sawed-Off", 0x1765A8F8, 9999},
    {"Semi-Auto", 0x6D9BB970, 9999},
    {"Bolt-Action", 0x772C8DD6, 9999},
    {"Carcano", 0x53944780, 9999},
    {"Rolling Block", 0xE1D2B317, 9999},
    {"Springfield", 0x63F46DE6, 9999},
    {"Bow", 0x88A8505C, 9999},
    {"Knife", 0xDB21AC8C, 9999},
}};
inline constexpr std::array<const char*, 2> PedHealthNames = {"Default", "Invincible"};
inline constexpr std::array<const char*, 7> PedTaskNames = {"Default",  "Wander", "Non Hostile", "Combat Player",
                                                            "Scenario", "Dance",  "Hands Up"};
// The typed model name may be as long as the longest name of the ped catalogue.
inline constexpr int kPedNameMaxLength = 36;

// Ped spawning.
extern Ped SelectedPed;     // the preview; 0 when there is none
extern Hash SelectedModel;  // its model, to tell it from a later entity given the same handle
extern Ped LastSpawnedPed;  // 0 once deleted
extern SpawnedList SpawnedPeds;
extern std::int32_t PedOutfitVariance;
extern float PedScale;
extern std::int32_t PedHealthChoice;
extern std::int32_t PedTaskChoice;
extern std::int32_t PedWeaponChoice;
extern std::int32_t PedCategoryChoice;
// Set by the keyboard row once it has rebuilt the menu: the rest of the page
// must not run in that frame with row numbers that start again. A one-shot:
// only the page's live run uses it up.
extern bool PedPageRebuilt;

void ChoosePreviewPed(const char* modelName);
void SpawnSelectedPed();
void SelectPedFromKeyboard();
void ApplyPedOutfit();
void DeleteLastSpawnedPed();
void DeleteAllSpawnedPeds();
// Per frame, tenth and eleventh.
void PruneSpawnedPeds();
void UpdatePedPreview();
// Lists a ped the page spawned, with the scale it was given.
void ListSpawnedPed(Ped ped, float scale);
// The scale a ped of SpawnedPeds was spawned with; 1.0 for any other ped.
float SpawnedPedScale(Ped ped);

// Bodyguards.
extern Ped LastBodyguard;  // 0 once deleted
extern std::int32_t PlayerGroup;
extern SpawnedList Bodyguards;
extern std::int32_t BodyguardFormation;
extern std::int32_t BodyguardOutfitVariance;
extern std::int32_t BodyguardHealthChoice;
extern std::int32_t BodyguardCategoryChoice;
extern std::int32_t BodyguardWeaponCategoryChoice;

inline constexpr std::int32_t kHighestFormation = 10;

void CreateBodyguard(const char* modelName);
void ApplyBodyguardOutfit();
void ApplyBodyguardHealth();
void GiveWeaponToBodyguards(const char* weaponName);
void DismissLastBodyguard();
void DismissAllBodyguards();
void DeleteLastBodyguard();
void DeleteAllBodyguards();
// Per frame, twelfth and thirteenth.
void ApplyBodyguardFormation();
void PruneBodyguards();

void PedOptionsPage();
void SelectPedPage();
void BodyguardOptionsPage();
void SpawnBodyguardPage();
void BodyguardWeaponPage();

inline constexpr PageEntry PedPages[] = {
    {PedOptions, "Ped Options", PedOptionsPage},
    {SelectPed, "Select ped", SelectPedPage},
    {BodyguardOptions, "Bodyguard Options", BodyguardOptionsPage},
    {SpawnBodyguard, "Spawn Bodyguard", SpawnBodyguardPage},
    {BodyguardWeapon, "Bodyguard Weapon", BodyguardWeaponPage},
};
inline constexpr FeatureArea PedArea{"peds", PedPages, {}, {}};
