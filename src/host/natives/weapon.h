/*
 * Each function hands its arguments to NativeInvoke in the order declared, under one fixed 64-bit
 * hash, and returns the answer unchanged. Nothing is stored or checked on the way, so the handles,
 * hashes and ranges are the caller's to get right. Some calls name a weapon by ped and Hash,
 * others take the Object handle of the weapon itself.
 */
#pragma once
// The game's WEAPON natives (weapons and ammunition), one thin wrapper each.
#include <cstdint>

#include "host/natives.h"

// Parameters named p and a number are numbered by position from zero: p7 is the eighth argument,
// and degradation fills position 11 between p10 and p12.
inline void GiveWeapon(Ped ped, Hash weapon, int ammo, bool inHand, int inHolster, int attachPoint, int copies,
                       float p7, float p8, bool p9, int p10, float degradation, int p12) {
    NativeInvoke<void>(0x5E3BDDBCB83F3D84, ped, weapon, ammo, inHand, inHolster, attachPoint, copies, p7, p8, p9, p10,
                       degradation, p12);
}
inline void SetCurrentPedWeapon(Ped ped, Hash weapon, bool equipNow, int attachPoint, int p4, int p5) {
    NativeInvoke<void>(0xADF692B254977C0C, ped, weapon, equipNow, attachPoint, p4, p5);
}
inline void SetPedAmmo(Ped ped, Hash weapon, int ammo) { NativeInvoke<void>(0x14E56BC5B5DB6A19, ped, weapon, ammo); }
inline Hash HeldWeapon(Ped ped) { return NativeInvoke<Hash>(0x8425C5F057012DAB, ped); }
// Ammunition and the add reason travel as whole 64-bit slots.
inline void GiveDelayedWeaponToPed(Ped ped, Hash weapon, std::int64_t ammo, int p3, std::uint64_t reason) {
    NativeInvoke<void>(0xB282DC6EBD803C75, ped, weapon, ammo, p3, reason);
}
// The hash comes back through `weapon`, apart from the bool answer, so it must point to live
// storage.
inline bool CurrentPedWeapon(Ped ped, Hash* weapon, int p2, int attachPoint, int p4) {
    return NativeInvoke<bool>(0x3A87E44BB9A01D54, ped, weapon, p2, attachPoint, p4);
}
inline bool IsWeaponValid(Hash weapon) { return NativeInvoke<bool>(0x937C71165CF334B3, weapon); }
inline void DropInventoryWeapon(Ped ped, Hash weapon, float x, float y, float z, int ammo) {
    NativeInvoke<void>(0x208A1888007FC0E6, ped, weapon, x, y, z, ammo);
}
// The reason is a Hash here, while GiveDelayedWeaponToPed takes its reason as a 64-bit value.
inline void RemoveWeaponFromPed(Ped ped, Hash weapon, int p2, Hash reason) {
    NativeInvoke<void>(0x4899CB088EDF59B8, ped, weapon, p2, reason);
}
// Gives the kind of handle the degradation, dirt, soot and damage setters below take in place of a
// ped and hash.
inline Object WeaponObjectInHand(Ped ped, int attachPoint) {
    return NativeInvoke<Object>(0x3B390A939AF0B5FC, ped, attachPoint);
}
inline void SetWeaponDegradation(Object weapon, float level) { NativeInvoke<void>(0xA7A57E89E965D839, weapon, level); }
inline void SetWeaponDirt(Object weapon, float level, int p2) {
    NativeInvoke<void>(0x812CE61DEBCAB948, weapon, level, p2);
}
inline void SetWeaponSoot(Object weapon, float level, int p2) {
    NativeInvoke<void>(0xA9EF4AD10BDDDB57, weapon, level, p2);
}
inline void SetWeaponDamage(Object weapon, float level, int p2) {
    NativeInvoke<void>(0xE22060121602493B, weapon, level, p2);
}
// `ammo` names a kind of ammunition, not a weapon; both are Hash, so the compiler cannot catch a
// mix-up.
inline void SetPedAmmoByType(Ped ped, Hash ammo, int count) {
    NativeInvoke<void>(0x5FD1E1F011E76D7E, ped, ammo, count);
}
// The weapon comes last here, after the switch, unlike in SetPedAmmo.
inline void SetPedInfiniteAmmo(Ped ped, bool on, Hash weapon) {
    NativeInvoke<void>(0x3EDCB0505123623B, ped, on, weapon);
}
inline void SetPedInfiniteAmmoClip(Ped ped, bool on) { NativeInvoke<void>(0xFBAA1E06B6BCA741, ped, on); }
inline bool LastWeaponImpactCoord(Ped ped, Vector3* point) {
    return NativeInvoke<bool>(0x6C4D0409BA1A2BC2, ped, point);
}
inline void RemoveAllPedWeapons(Ped ped, int p1, int p2) { NativeInvoke<void>(0xF25DF915FA38C5F3, ped, p1, p2); }
