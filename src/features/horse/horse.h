#pragma once
// The player's horse: the "Player Horse Options" page, its per-frame work and
// the switches and values it stores; and "Spawn Horses", with the list of
// horses made there.
#include <cstdint>

#include "features/peds/spawning.h"
#include "host/area.h"
#include "host/natives.h"
#include "menu/row_range.h"

// Health and cores
extern bool HorseGodMode;
extern bool HorseInfiniteStamina;
extern bool HorseInfiniteCores;
extern float FortifiedTime;  // seconds; not stored
// Statistics (kept from the file while "Save Horse Stats" is on)
extern bool HorseStatsSwitch;
extern std::int32_t HorseBondingLevel;
extern std::int32_t HorseSpeed;
extern std::int32_t HorseAcceleration;
extern std::int32_t HorseHandling;
extern std::int32_t HorseWeight;
// Movement
extern bool HorseSuperJump;  // not stored
extern bool HorseNoRagdoll;
extern float HorseRunSpeed;
// Appearance
extern bool HorseAutoClean;
extern float HorseScale;
// The horse as the page found it when last drawn, for its appearance rows.
extern Ped PageHorse;

// Spawning
extern SpawnedList SpawnedHorses;
extern Ped LastSpawnedHorse;            // 0 once deleted, or when nothing was spawned
extern std::int32_t HorseGenderChoice;  // 0 "Male", 1 "Female"

inline constexpr Binding StoredHorseGodMode{settings::HorseGodMode, HorseGodMode};
inline constexpr Binding StoredHorseInfiniteStamina{settings::HorseInfiniteStamina, HorseInfiniteStamina};
inline constexpr Binding StoredHorseInfiniteCores{settings::HorseInfiniteCores, HorseInfiniteCores};
inline constexpr Binding StoredHorseNoRagdoll{settings::HorseNoRagdoll, HorseNoRagdoll};
inline constexpr Binding StoredHorseAutoClean{settings::HorseAutoClean, HorseAutoClean};
inline constexpr Binding StoredHorseRunSprintSpeed{settings::HorseRunSprintSpeed, HorseRunSpeed};
inline constexpr Binding StoredHorseScale{settings::HorseScale, HorseScale};
// The stored number rows' ranges, which are also what the game is given every frame.
inline constexpr FloatRange kHorseRunSpeedRange{0.0f, 30.0f, settings::HorseRunSprintSpeed.floatDefault};
inline constexpr FloatRange kHorseScaleRange{0.5f, 2.0f, settings::HorseScale.floatDefault};
inline constexpr Binding StoredSaveHorseStats{settings::SaveHorseStats, HorseStatsSwitch};
inline constexpr Binding StoredHorseBondingLevel{settings::HorseBondingLevel, HorseBondingLevel};
inline constexpr Binding StoredHorseSpeed{settings::HorseSpeed, HorseSpeed};
inline constexpr Binding StoredHorseAcceleration{settings::HorseAcceleration, HorseAcceleration};
inline constexpr Binding StoredHorseHandling{settings::HorseHandling, HorseHandling};
inline constexpr Binding StoredHorseWeight{settings::HorseWeight, HorseWeight};

// Per frame, third of the feature calls.
void HorseTick();
// Per frame, after the frame's wait: the statistics switch and levels from the file.
void RefreshHorseStats();

void PlayerHorseOptionsPage();
void SpawnHorsesPage();

inline constexpr PageEntry HorsePages[] = {
    {PlayerHorseOptions, "Player Horse Options", PlayerHorseOptionsPage},
    {SpawnHorses, "Spawn Horses", SpawnHorsesPage},
};
inline constexpr const Binding* HorseLoaded[] = {
    &StoredHorseGodMode,   &StoredHorseInfiniteStamina, &StoredHorseInfiniteCores, &StoredHorseNoRagdoll,
    &StoredHorseAutoClean, &StoredHorseRunSprintSpeed,  &StoredHorseScale,
};
// The statistics switch and levels, re-read by RefreshHorseStats.
inline constexpr const Binding* HorsePolled[] = {
    &StoredSaveHorseStats,    &StoredHorseBondingLevel, &StoredHorseSpeed,
    &StoredHorseAcceleration, &StoredHorseHandling,     &StoredHorseWeight,
};
inline constexpr FeatureArea HorseArea{"horse", HorsePages, HorseLoaded, HorsePolled};

// The parts of HorseTick.
void ApplyHorseStats(Ped horse);
void GallopPush();
void JumpBoost(Ped playerPed, Ped horse);

// Row actions.
void RestoreHorseCores();
void ActivateFortified();
void DeactivateFortified();
void ClampFortifiedTime();
void FetchHorse();
void TravelToHorse();
void CleanHorse(Ped horse);
void SetPageHorseSex(float sex);

void SpawnHorseRow(const char* label, const char* modelName);
void SpawnHorse(const char* modelName);
void DeleteLastSpawnedHorse();
void DeleteAllSpawnedHorses();
