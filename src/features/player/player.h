#pragma once
// The player's own cheats: the "Player Options" page, its per-frame work and
// the switches and values it stores.
#include <cstdint>
#include <vector>

#include "host/natives.h"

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

// Reads the stored switches and values; called once at load.
void LoadPlayerSettings();
// Per frame, after the frame's wait: the statistics switch and levels from the file.
void RefreshPlayerStats();

void PlayerTick();
void PlayerOptionsPage();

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
