/*
 * Finds the player's index, ped and horse, and sets his abilities, noise, damage and wanted state.
 * The index, the ped and the horse are remembered in the memo's player answers, whether or not a
 * world pass runs, until ForgetPlayer or ForgetAll drops them. Calls that start with the index use
 * NativeInvokeKeeping when they return nothing, because an index has the same type as a handle.
 * Changing the model makes all remembered answers stale, so it clears the whole memo.
 */
#pragma once
// The game's PLAYER natives (the player and its ped), one thin wrapper each.
#include <cstdint>

#include "host/natives.h"

inline Ped PlayerPed() {
    return memo::RememberedOfPlayer(&memo::PlayerAnswers::pedKnown, &memo::PlayerAnswers::ped,
                                    [] { return NativeInvoke<Ped>(0x096275889B8E0EE0); });
}
inline Player PlayerIndex() {
    return memo::RememberedOfPlayer(&memo::PlayerAnswers::indexKnown, &memo::PlayerAnswers::index,
                                    [] { return NativeInvoke<Player>(0x217E9DC48139933D); });
}
inline void SetPlayerInvincible(Player player, int on) { NativeInvokeKeeping<void>(0xFEBEEBC9CBDF4B12, player, on); }
inline void RestorePlayerStamina(Player player, float amount) {
    NativeInvokeKeeping<void>(0xC41F4B6E23FE6A4A, player, amount);
}
inline void RestoreSpecialAbility(Player player, int ability, int p2) {
    NativeInvokeKeeping<void>(0x1D77B47AFA584E90, player, ability, p2);
}
inline void SetPlayerHealthRecharge(Player player, float multiplier) {
    NativeInvokeKeeping<void>(0x8899C244EBCF70DE, player, multiplier);
}
inline void SetPlayerNoise(Player player, float multiplier) {
    NativeInvokeKeeping<void>(0xB5EC6BDAEBCA454C, player, multiplier);
}
inline void SetPlayerSneakingNoise(Player player, float multiplier) {
    NativeInvokeKeeping<void>(0x4DE44FA389DCA565, player, multiplier);
}
inline void SetEveryoneIgnorePlayer(Player player, int on) { NativeInvokeKeeping<void>(0x34630A768925B852, player, on); }
inline void SetInfiniteEagleEye(Player player, int on) { NativeInvokeKeeping<void>(0x28A13BF6B05C3D83, player, on); }
inline void SetDeadEyeAbilityLocked(Player player, int level, int p2) {
    NativeInvokeKeeping<void>(0x2797B8D66DD0EBB8, player, level, p2);
}
inline void SetDeadEyeAbilityLevel(Player player, int level) { NativeInvokeKeeping<void>(0xF0FE8E790BFEB5BB, player, level); }
// Starts with a float, which can't be taken for a handle, so the plain NativeInvoke clears nothing
// here.
inline void SetWantedLevelMultiplier(float multiplier) { NativeInvoke<void>(0xD7FA719CB54866C2, multiplier); }
inline void ClearBountyDamageRecord(Player player) { NativeInvokeKeeping<void>(0x0361096D6CE4372C, player); }
// Asks the game at each call: the remembered ped is kept without a player's index, so it can't
// answer for an index given by the caller.
inline Ped PlayerPedOf(Player player) { return NativeInvoke<Ped>(0x275F255ED201B937, player); }
inline void SetPlayerWeaponDamageModifier(Player player, float modifier) {
    NativeInvokeKeeping<void>(0x94D529F7B73D7A85, player, modifier);
}
inline void SetPlayerMeleeDamageModifier(Player player, float modifier) {
    NativeInvokeKeeping<void>(0xE4CB5A3F18170381, player, modifier);
}
inline bool FreeAimedEntity(Player player, Entity* entity) {
    return NativeInvoke<bool>(0xA6817C110B830EAD, player, entity);
}
inline void DisablePlayerFiring(Player player, int on) { NativeInvokeKeeping<void>(0x2970929FD5F9FC89, player, on); }
inline void SetPlayerModel(Player player, Hash model, int p2) {
    NativeInvokeKeeping<void>(0xED40380076A31506, player, model, p2);
    // A ped handle the caller read before this call is out of date too, so PlayerPed must be
    // called again.
    memo::ForgetAll();  // a new ped for the player, the old one gone
}
// These two take the player widened to 64 bits; for any valid index the slot is the same.
inline void EnableCustomDeadEyeAbility(Player player, int on) {
    NativeInvokeKeeping<void>(0x95EE1DEE1DCD9070, static_cast<std::int64_t>(player), on);
}
inline void EnableEagleEye(Player player, int on) {
    NativeInvokeKeeping<void>(0xA63FCAD3A6FEC6D2, static_cast<std::int64_t>(player), on);
}
// The horse the player rides as his own; 0 when he has none.
inline Ped SaddleHorseOf(Player player) {
    memo::PlayerAnswers& p = memo::Memo.player;
    // RememberedOfPlayer doesn't compare whom it was asked about, so the check is written out
    // here. There is room for one player: asking for 0, then 1, then 0 again goes to the game
    // three times. An answer of 0, no horse, is kept as well, since horseKnown and not the handle
    // says whether it counts.
    if (p.horseKnown && p.horseOf == player) return p.horse;
    p.horse = NativeInvoke<Ped>(0xB48050D326E9A2F3, player);
    p.horseOf = player;
    p.horseKnown = true;
    return p.horse;
}
