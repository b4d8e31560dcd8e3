/*
 * Gives each game native a typed C++ signature and forwards the arguments to NativeInvoke under
 * that native's 64-bit hash. The wrappers keep no state and test nothing, so ranges, units and
 * order are the caller's part: ApplyPlayerStats clamps levels and CashCents turns dollars into
 * cents before a call. The template type decides how a result is read, so it has to match what the
 * native returns.
 */
#pragma once
// Natives only the player and wanted areas call, one wrapper each.
#include <cstdint>

#include "host/natives.h"

// Health, stamina, dead eye and cores
inline void SetPlayerInvincible(Player player, int on) { NativeInvoke<void>(0xFEBEEBC9CBDF4B12, player, on); }
inline void RestorePlayerStamina(Player player, float amount) { NativeInvoke<void>(0xC41F4B6E23FE6A4A, player, amount); }
inline void RestoreSpecialAbility(Player player, int ability, int p2) {
    NativeInvoke<void>(0x1D77B47AFA584E90, player, ability, p2);
}
inline void StopScreenEffect(const char* name) { NativeInvoke<void>(0xB4FD7446BAB2F394, name); }
inline void SetAttributeCoreValue(Ped ped, int core, int value) { NativeInvoke<void>(0xC6258F41D86676E0, ped, core, value); }
// Works on one core per call, for the given seconds as a float; DisableAttributeOverpower takes
// the same core number to end it.
inline void EnableAttributeOverpower(Ped ped, int core, float seconds, int sound) {
    NativeInvoke<void>(0xF6A7C08DF2E28B28, ped, core, seconds, sound);
}
inline void DisableAttributeOverpower(Ped ped, int core) { NativeInvoke<void>(0xF8DAC3D85636C241, ped, core); }
inline void SetPlayerHealthRecharge(Player player, float multiplier) {
    NativeInvoke<void>(0x8899C244EBCF70DE, player, multiplier);
}

// Movement and perception
inline void SetSuperJumpThisFrame(Player player) { NativeInvoke<void>(0xB3E9BE963F10C445, player); }
inline void SetPlayerNoise(Player player, float multiplier) { NativeInvoke<void>(0xB5EC6BDAEBCA454C, player, multiplier); }
inline void SetPlayerSneakingNoise(Player player, float multiplier) {
    NativeInvoke<void>(0x4DE44FA389DCA565, player, multiplier);
}
inline void SetEveryoneIgnorePlayer(Player player, int on) { NativeInvoke<void>(0x34630A768925B852, player, on); }
inline void SetInfiniteEagleEye(Player player, int on) { NativeInvoke<void>(0x28A13BF6B05C3D83, player, on); }
inline void SetScent(Player player, float multiplier) { NativeInvoke<void>(0x01B21B81865E2A1F, player, multiplier); }
inline bool IsPedWalking(Ped ped) { return NativeInvoke<bool>(0xDE4C184B2B9B071A, ped); }
inline bool IsPedRunning(Ped ped) { return NativeInvoke<bool>(0xC5286FFC176F28A2, ped); }
inline bool IsPedSprinting(Ped ped) { return NativeInvoke<bool>(0x57E457CD2C0FC168, ped); }
inline bool IsPedJumping(Ped ped) { return NativeInvoke<bool>(0xCEDABC5900A0BF97, ped); }

// Looting and skinning
inline std::uint64_t FullyLootedState(Entity entity) {
    // The whole slot: a value with only its upper half set still counts.
    return NativeInvoke<std::uint64_t>(0x8DE41E9902E85756, static_cast<std::int64_t>(entity));
}
// Both handles are widened to 64 bits before the call, so each argument is a full-width value, as
// in FullyLootedState.
inline bool HasBeenDamagedBy(Entity entity, Entity by, std::int64_t p2, std::int64_t p3) {
    return NativeInvoke<bool>(0x7B6E7BEC1143AC86, static_cast<std::int64_t>(entity), static_cast<std::int64_t>(by), p2,
                              p3);
}
inline bool IsPedHuman(Ped ped) { return NativeInvoke<bool>(0xB980061DA992779D, ped); }
inline int PedType(Ped ped) { return NativeInvoke<int>(0xFF059E1E4C01E63C, ped); }
inline void ClearLastDamageEntity(Entity entity) { NativeInvoke<void>(0xBB19AC7D4DCEFD0F, entity); }
inline void SetFullyLooted(Entity entity, std::int64_t looted) {
    NativeInvoke<void>(0x6BCF5F3D8FFE988D, static_cast<std::int64_t>(entity), looted);
}

// Statistics
inline void SetAttributeBaseRank(Ped ped, int attribute, int level) {
    // ApplyPlayerStats uses attribute 0 for health, 1 for stamina and 2 for dead eye, with levels
    // held to 0 to 7: a stored 12 arrives as 7.
    NativeInvoke<void>(0x5DA12E025D47D4E5, ped, attribute, level);
}
inline void SetDeadEyeAbilityLocked(Player player, int level, int p2) {
    NativeInvoke<void>(0x2797B8D66DD0EBB8, player, level, p2);
}
// Gets the same ability value as SetDeadEyeAbilityLocked just before it, held to 1 to 5, so a
// stored 0 arrives as 1.
inline void SetDeadEyeAbilityLevel(Player player, int level) { NativeInvoke<void>(0xF0FE8E790BFEB5BB, player, level); }

// Money
inline void IncrementCash(int cents, Hash reason) { NativeInvoke<void>(0xBC3422DC91667621, cents, reason); }
// Counts in cents: RemoveCash turns 25 dollars into 2500. The largest row value, 999999 dollars,
// becomes 99999900, which fits a signed 32-bit int.
inline void DecrementCash(int cents) { NativeInvoke<void>(0x466BC8769CF26A7A, cents); }
// The model has to be loaded first: CashDropTick goes on only once HasModelLoaded is true, and
// releases the model after the call. It treats a returned 0 as no pickup and stores only other
// handles.
inline Object CreateAmbientPickup(Hash kind, float x, float y, float z, int flags, int amount, Hash model, int p7,
                                  int p8, int p9, float p10) {
    return NativeInvoke<Object>(0x673966A0C0FD7171, kind, x, y, z, flags, amount, model, p7, p8, p9, p10);
}
inline void SetPickupRegenerationTime(Object pickup, int duration) {
    NativeInvoke<void>(0x78015C9B4B3ECC9D, pickup, duration);
}
// Takes the handle's address, not its value, so RemoveCashPickups walks its vector by reference
// and clears it only after the last call.
inline void DeleteObject(Object* object) { NativeInvoke<void>(0x931914268722C263, object); }

// Appearance and gear
inline void ClearPedBloodDamageByZone(Ped ped, int p1) { NativeInvoke<void>(0x56E3B78C5408D9F4, ped, p1); }
inline void ClearPedEnvDirt(Ped ped) { NativeInvoke<void>(0x6585D955A68452A5, ped); }
inline void ClearPedFacialBlood(Ped ped, int p1) { NativeInvoke<void>(0x7F5D88333EE8A86F, ped, p1); }
inline void KnockOffPedProp(Ped ped, int p1, int p2, int p3, int p4) {
    NativeInvoke<void>(0x6FD7816A36615F48, ped, p1, p2, p3, p4);
}
inline void RemoveGearCategory(Ped ped, Hash category, int p2) { NativeInvoke<void>(0xD710A5007C2AC539, ped, category, p2); }
// RestoreGear asks this first and leaves the ped alone when the category is already worn.
inline bool IsGearCategoryWorn(Ped ped, Hash category) { return NativeInvoke<bool>(0xFB4891BD7578CDC1, ped, category); }
inline void ApplyShopItem(Ped ped, Hash item, int immediately, int mp, int p4) {
    NativeInvoke<void>(0xD3A7B003ED343FD9, ped, item, immediately, mp, p4);
}
inline void SetEntityHealth(Entity entity, int health, Entity killer) {
    NativeInvoke<void>(0xAC2767ED8BDFAB15, entity, health, killer);
}
// The value belongs to the ped, not the player: AdjustHonor sets it before the explosion, because
// it has to be in place when the ped dies.
inline void SetHonourOverride(Ped ped, int value) { NativeInvoke<void>(0xE88F4D7F52A6090F, ped, "honor_override", value); }

// The law
inline void SetWantedLevelMultiplier(float multiplier) { NativeInvoke<void>(0xD7FA719CB54866C2, multiplier); }
inline void SetWantedScore(Player player, int score) { NativeInvoke<void>(0xA80FF73F772ACF6A, player, score); }
inline void SetBounty(Player player, int amount) { NativeInvoke<void>(0x093A9D1F72DF0D19, player, amount); }
inline void ClearBountyDamageRecord(Player player) { NativeInvoke<void>(0x0361096D6CE4372C, player); }
inline void ForceLawOnPlayer() { NativeInvoke<void>(0x956510F8C36B5C64); }
