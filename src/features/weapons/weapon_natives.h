/*
 * Gives the weapon code typed functions over NativeInvoke, whose first argument selects the game
 * function and whose template argument says how the result is read. The parameter types matter as
 * much as the names: an integer passed for a float is converted here, before it reaches the game.
 * Argument count and order have to stay as the game function expects them. Results come back
 * either as return values or through pointers, and those that return bool with a pointer tell
 * whether the pointed-to value may be used.
 */
#pragma once
// Natives only the weapons area calls, one wrapper each.
#include "host/natives.h"

// The weapon in hand and its object
inline bool CurrentPedWeapon(Ped ped, Hash* weapon, int p2, int attachPoint, int p4) {
    // Callers start the hash at 0 and, apart from the rapid-fire shot, use it only when this
    // returns true.
    return NativeInvoke<bool>(0x3A87E44BB9A01D54, ped, weapon, p2, attachPoint, p4);
}
inline bool IsWeaponValid(Hash weapon) { return NativeInvoke<bool>(0x937C71165CF334B3, weapon); }
inline void DropInventoryWeapon(Ped ped, Hash weapon, float x, float y, float z, int ammo) {
    NativeInvoke<void>(0x208A1888007FC0E6, ped, weapon, x, y, z, ammo);
}
inline void RemoveWeaponFromPed(Ped ped, Hash weapon, int p2, Hash reason) {
    NativeInvoke<void>(0x4899CB088EDF59B8, ped, weapon, p2, reason);
}
// The result may be no object at all, so it is checked with DoesEntityExist before the condition
// setters below receive it.
inline Object WeaponObjectInHand(Ped ped, int attachPoint) { return NativeInvoke<Object>(0x3B390A939AF0B5FC, ped, attachPoint); }
inline void SetWeaponDegradation(Object weapon, float level) { NativeInvoke<void>(0xA7A57E89E965D839, weapon, level); }
inline void SetWeaponDirt(Object weapon, float level, int p2) { NativeInvoke<void>(0x812CE61DEBCAB948, weapon, level, p2); }
inline void SetWeaponSoot(Object weapon, float level, int p2) { NativeInvoke<void>(0xA9EF4AD10BDDDB57, weapon, level, p2); }
inline void SetWeaponDamage(Object weapon, float level, int p2) { NativeInvoke<void>(0xE22060121602493B, weapon, level, p2); }

// Ammunition
inline void SetPedAmmoByType(Ped ped, Hash ammo, int count) { NativeInvoke<void>(0x5FD1E1F011E76D7E, ped, ammo, count); }
inline void SetPedInfiniteAmmo(Ped ped, bool on, Hash weapon) { NativeInvoke<void>(0x3EDCB0505123623B, ped, on, weapon); }
inline void SetPedInfiniteAmmoClip(Ped ped, bool on) { NativeInvoke<void>(0xFBAA1E06B6BCA741, ped, on); }

// Damage and unlocks
inline void SetPlayerWeaponDamageModifier(Player player, float modifier) {
    // Takes the player index, unlike the ammunition calls above, which take the ped handle.
    NativeInvoke<void>(0x94D529F7B73D7A85, player, modifier);
}
inline void SetPlayerMeleeDamageModifier(Player player, float modifier) {
    NativeInvoke<void>(0xE4CB5A3F18170381, player, modifier);
}
inline void SetUnlocked(Hash unlock, int on) { NativeInvoke<void>(0x1B7C5ADA8A6910A0, unlock, on); }

// Shots, aim and what they cause
inline bool IsPedShooting(Ped ped) { return NativeInvoke<bool>(0x34616828CD07F1A1, ped); }
inline bool LastWeaponImpactCoord(Ped ped, Vector3* point) { return NativeInvoke<bool>(0x6C4D0409BA1A2BC2, ped, point); }
inline bool FreeAimedEntity(Player player, Entity* entity) { return NativeInvoke<bool>(0xA6817C110B830EAD, player, entity); }
inline bool IsEntityAPed(Entity entity) { return NativeInvoke<bool>(0xCF8176912DDA4EA5, entity); }
// While this is in force, the attack press is read with IsDisabledControlJustPressed, as the ray
// and hat guns do.
inline void DisablePlayerFiring(Player player, int on) { NativeInvoke<void>(0x2970929FD5F9FC89, player, on); }
inline void ForceLightningFlashAt(float x, float y, float z, float p3) { NativeInvoke<void>(0x67943537D179597C, x, y, z, p3); }
// Returns an int for the new fire; the fire ammo drops it, so it has no means of putting out a
// fire it started.
inline int StartScriptFire(float x, float y, float z, int p3, float p4, int p5, const char* soundSet, float p7, int p8) {
    return NativeInvoke<int>(0x6B83617E04503888, x, y, z, p3, p4, p5, soundSet, p7, p8);
}
inline void StartEntityFire(Entity entity, float intensity, int bone, int flags) {
    NativeInvoke<void>(0xC4DC7418A44D6822, entity, intensity, bone, flags);
}
inline Vector3 PedBoneCoords(Ped ped, int bone, float offX, float offY, float offZ) {
    return NativeInvoke<Vector3>(0x17C07FC640E86B4E, ped, bone, offX, offY, offZ);
}
inline void ShootSingleBulletBetweenCoords(float x1, float y1, float z1, float x2, float y2, float z2, int damage,
                                           int p7, Hash weapon, Ped owner, int audible, int invisible, float speed,
                                           int p13) {
    // The two end points come first, start before end, and the owner is the ped the shot is fired
    // for.
    NativeInvoke<void>(0x867654CBC7606F2C, x1, y1, z1, x2, y2, z2, damage, p7, weapon, owner, audible, invisible, speed,
                       p13);
}
