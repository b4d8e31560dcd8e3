#pragma once
// The player's own cheats: the "Player Options" page, its per-frame work and
// the switches and values it stores.
#include <cstdint>
#include <vector>

#include "host/area.h"
#include "host/natives.h"
#include "menu/row_range.h"

// Health and cores
extern bool PlayerGodMode;
extern float HealthRechargeMultiplier;
extern bool PlayerInfiniteStamina;
extern bool InfiniteDeadEye;
extern bool ClearDeadEye;
extern bool PlayerInfiniteCores;
extern float OverpowersTime;
// Movement
extern bool PlayerSuperJump;
extern bool PlayerNoRagdoll;
extern bool Noiseless;
extern float WalkSpeedModifier;
extern float RunSpeedModifier;
// Perception, looting and skinning
extern bool EveryoneIgnore;
extern bool InfiniteEagleEye;
extern bool NoScent;
extern bool FastSkin;
extern bool FastLoot;
extern bool InfiniteFastSkin;
extern bool InfiniteFastLoot;
// Captured each time the page is drawn, for its row actions.
extern Ped PagePlayerPed;
extern Player PagePlayer;

// Statistics (kept from the file while "Save Player Stats" is on)
extern bool PlayerStatsSwitch;
extern std::int32_t PlayerHealthLevel;
extern std::int32_t PlayerStaminaLevel;
extern std::int32_t PlayerDeadEyeLevel;
extern std::int32_t DeadEyeAbilityLevel;
// Money
extern std::int32_t AddCashAmount;
extern std::int32_t RemoveCashAmount;
extern bool CashDrop;
extern std::vector<Object> CashDropPickups;
extern Object LastCashPickup;
// Appearance
extern float PlayerScale;
extern bool PlayerAutoClean;
extern std::int32_t PlayerOutfitVariance;

inline constexpr std::int32_t kMaxCashDollars = 999999;

// Per frame, after the frame's wait: the statistics switch and levels from the file.
void RefreshPlayerStats();

// Stored settings, each bound once to its variable.
inline constexpr Binding StoredPlayerGodMode{settings::PlayerGodMode, PlayerGodMode};
inline constexpr Binding StoredPlayerInfiniteStamina{settings::PlayerInfiniteStamina, PlayerInfiniteStamina};
inline constexpr Binding StoredPlayerInfiniteDeadEye{settings::PlayerInfiniteDeadEye, InfiniteDeadEye};
inline constexpr Binding StoredPlayerClearDeadEye{settings::PlayerClearDeadEye, ClearDeadEye};
inline constexpr Binding StoredPlayerInfiniteCores{settings::PlayerInfiniteCores, PlayerInfiniteCores};
inline constexpr Binding StoredPlayerSuperJump{settings::PlayerSuperJump, PlayerSuperJump};
inline constexpr Binding StoredPlayerNoRagdoll{settings::PlayerNoRagdoll, PlayerNoRagdoll};
inline constexpr Binding StoredPlayerNoiseless{settings::PlayerNoiseless, Noiseless};
inline constexpr Binding StoredPlayerAutoClean{settings::PlayerAutoClean, PlayerAutoClean};
inline constexpr Binding StoredPlayerIgnoredByEveryone{settings::PlayerIgnoredByEveryone, EveryoneIgnore};
inline constexpr Binding StoredPlayerInfiniteEagleEye{settings::PlayerInfiniteEagleEye, InfiniteEagleEye};
inline constexpr Binding StoredPlayerNoScent{settings::PlayerNoScent, NoScent};
inline constexpr Binding StoredPlayerFastSkin{settings::PlayerFastSkin, FastSkin};
inline constexpr Binding StoredPlayerFastLoot{settings::PlayerFastLoot, FastLoot};
inline constexpr Binding StoredPlayerInfiniteFastSkin{settings::PlayerInfiniteFastSkin, InfiniteFastSkin};
inline constexpr Binding StoredPlayerInfiniteFastLoot{settings::PlayerInfiniteFastLoot, InfiniteFastLoot};
inline constexpr Binding StoredPlayerHealthRecharge{settings::PlayerHealthRecharge, HealthRechargeMultiplier};
inline constexpr Binding StoredPlayerWalkSpeed{settings::PlayerWalkSpeed, WalkSpeedModifier};
inline constexpr Binding StoredPlayerRunSprintSpeed{settings::PlayerRunSprintSpeed, RunSpeedModifier};
inline constexpr Binding StoredPlayerScale{settings::PlayerScale, PlayerScale};
// The stored number rows' ranges, which are also what the game is given every frame.
inline constexpr FloatRange kHealthRechargeRange{0.0f, 1000.0f, settings::PlayerHealthRecharge.floatDefault};
inline constexpr FloatRange kWalkSpeedRange{0.0f, 25.0f, settings::PlayerWalkSpeed.floatDefault};
inline constexpr FloatRange kRunSpeedRange{0.0f, 35.0f, settings::PlayerRunSprintSpeed.floatDefault};
inline constexpr FloatRange kPlayerScaleRange{0.5f, 2.0f, settings::PlayerScale.floatDefault};
inline constexpr Binding StoredSavePlayerStats{settings::SavePlayerStats, PlayerStatsSwitch};
inline constexpr Binding StoredPlayerHealthLevel{settings::PlayerHealthLevel, PlayerHealthLevel};
inline constexpr Binding StoredPlayerStaminaLevel{settings::PlayerStaminaLevel, PlayerStaminaLevel};
inline constexpr Binding StoredPlayerDeadEyeLevel{settings::PlayerDeadEyeLevel, PlayerDeadEyeLevel};
inline constexpr Binding StoredPlayerDeadEyeAbilityLevel{settings::PlayerDeadEyeAbilityLevel, DeadEyeAbilityLevel};

void PlayerTick();
void PlayerOptionsPage();

inline constexpr PageEntry PlayerPages[] = {{PlayerOptions, "Player Options", PlayerOptionsPage}};
inline constexpr const Binding* PlayerLoaded[] = {
    &StoredPlayerGodMode,
    &StoredPlayerInfiniteStamina,
    &StoredPlayerInfiniteDeadEye,
    &StoredPlayerClearDeadEye,
    &StoredPlayerInfiniteCores,
    &StoredPlayerSuperJump,
    &StoredPlayerNoRagdoll,
    &StoredPlayerNoiseless,
    &StoredPlayerAutoClean,
    &StoredPlayerIgnoredByEveryone,
    &StoredPlayerInfiniteEagleEye,
    &StoredPlayerNoScent,
    &StoredPlayerFastSkin,
    &StoredPlayerFastLoot,
    &StoredPlayerInfiniteFastSkin,
    &StoredPlayerInfiniteFastLoot,
    &StoredPlayerHealthRecharge,
    &StoredPlayerWalkSpeed,
    &StoredPlayerRunSprintSpeed,
    &StoredPlayerScale,
};
// The statistics switch and levels, re-read by RefreshPlayerStats.
inline constexpr const Binding* PlayerPolled[] = {
    &StoredSavePlayerStats,
    &StoredPlayerHealthLevel,
    &StoredPlayerStaminaLevel,
    &StoredPlayerDeadEyeLevel,
    &StoredPlayerDeadEyeAbilityLevel,
};
inline constexpr FeatureArea PlayerArea{"player", PlayerPages, PlayerLoaded, PlayerPolled};

enum class LootSwitch { FastLoot, InfiniteFastLoot, FastSkin, InfiniteFastSkin };
// One pass over the world's peds; false when a listed ped no longer exists (or
// there is no player ped), which ends the frame's PlayerTick.
bool LootPass(LootSwitch which);
void ApplyWalkSpeed();
void ApplyRunSpeed();

void RestorePlayerCores();
void ActivateOverpowers();
void DeactivateOverpowers();
void ClampOverpowersTime();

void ApplyPlayerStats();
void CashDropTick();
void CleanPlayer();
void AddCash();
void RemoveCash();
void ApplyOutfit();
void DropHat();
void RemoveSatchel();
void RemoveOffHandHolster();
void RestoreSatchel();
void RestoreOffHandHolster();
void KillYourself();
void AdjustHonor(std::int32_t value);
