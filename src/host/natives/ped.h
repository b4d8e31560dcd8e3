/*
 * Creates peds, changes them and asks the game about them, with the frame's memo in between.
 * Whether a ped is human and what type it is are answered from the memo while a world pass runs;
 * the other questions go to the game at each call. A void call that starts with the ped drops that
 * ped's remembered answers first, unless it is made through NativeInvokeKeeping. Creating a ped
 * and seating one in a vehicle need more than that, so they clear the memo themselves.
 */
#pragma once
// The game's PED natives (peds: state, appearance, gear and mounts), one thin wrapper each.
#include "host/natives.h"

inline Ped CreatePed(Hash model, float x, float y, float z, float heading, int network, int scriptHost, int p7,
                     int p8) {
    // A call that returns a value clears nothing by itself, so the new handle is forgotten by hand
    // below. Handle 5122 lands in slot 2 (5122 & 1023), and the slot is emptied only if it holds
    // 5122 itself; another handle's answers there stay.
    const Ped ped = NativeInvoke<Ped>(0xD49F9B0955C367DE, model, x, y, z, heading, network, scriptHost, p7, p8);
    memo::Forget(ped);  // a number the game hands out again is a new entity
    return ped;
}
inline void SetPedCanRagdoll(Ped ped, int on) { NativeInvoke<void>(0xB128377056A54E2A, ped, on); }
// Keeping matters inside a world pass: a ped scaled there still has its type and humanity in the
// memo, and the next question about them costs no native call.
inline void SetPedScale(Ped ped, float scale) { NativeInvokeKeeping<void>(0x25ACFC650B65C538, ped, scale); }
inline void UpdatePedVariation(Ped ped, int p1, int p2, int p3, int p4, int p5) {
    NativeInvoke<void>(0xCC8CA3E88256E58F, ped, p1, p2, p3, p4, p5);
}
inline void SetOutfitPreset(Ped ped, int preset, int p2) { NativeInvoke<void>(0x77FF8D35EEC6BBC4, ped, preset, p2); }
inline bool IsPedOnFoot(Ped ped) { return NativeInvoke<bool>(0x01FEE67DB37F59B2, ped); }
inline bool IsPedOnMount(Ped ped) { return NativeInvoke<bool>(0x460BC76A0E10655E, ped); }
inline Ped MountOf(Ped ped) { return NativeInvoke<Ped>(0xE7E11B8DCBED1058, ped); }
inline bool IsPedInAnyVehicle(Ped ped, int atGetIn) { return NativeInvoke<bool>(0x997ABD671D25CA0B, ped, atGetIn); }
// Seat -1 is the driver's.
inline void SetPedIntoVehicle(Ped ped, Vehicle vehicle, int seat) {
    // The ped may be the player, and seating him can take him off his horse. NativeInvoke clears
    // only the answers kept under the ped's handle, not the player's index, ped and horse, so
    // those are dropped here.
    memo::ForgetPlayer();
    NativeInvoke<void>(0xF75B0D629E1C063D, ped, vehicle, seat);
}
inline Vehicle VehiclePedIsUsing(Ped ped) { return NativeInvoke<Vehicle>(0x6094AD011A2EA87D, ped); }
// Takes the player's index, not a ped. Both are 32-bit integers, so the compiler won't catch a
// mix-up, and the Keeping form stops the index from clearing the answers of a handle with the same
// number.
inline void SetScent(Player player, float multiplier) { NativeInvokeKeeping<void>(0x01B21B81865E2A1F, player, multiplier); }
inline bool IsPedJumping(Ped ped) { return NativeInvoke<bool>(0xCEDABC5900A0BF97, ped); }
inline bool IsPedHuman(Ped ped) {
    // Outside a world pass this asks the game each time. Inside one, the first call sets bit 8 in
    // the slot's known byte and stores the answer in the same bit of truth, so a remembered "no"
    // differs from "not asked yet".
    return memo::RememberedTruth(ped, memo::Human,
                            [ped] { return NativeInvoke<bool>(0xB980061DA992779D, ped); });
}
inline int PedType(Ped ped) {
    // The value sits in its own array and bit 4 of known says whether it counts, so a type of 0 is
    // remembered like any other. An explosion leaves it alone: known 28 (type, human, dead)
    // becomes 12 once the harm bits 16 and 32 are cleared.
    return memo::Remembered(ped, memo::Type, memo::Memo.type,
                            [ped] { return NativeInvoke<int>(0xFF059E1E4C01E63C, ped); });
}
inline void ClearPedBloodDamageByZone(Ped ped, int p1) { NativeInvoke<void>(0x56E3B78C5408D9F4, ped, p1); }
inline void ClearPedEnvDirt(Ped ped) { NativeInvoke<void>(0x6585D955A68452A5, ped); }
inline void ClearPedFacialBlood(Ped ped, int p1) { NativeInvoke<void>(0x7F5D88333EE8A86F, ped, p1); }
inline void KnockOffPedProp(Ped ped, int p1, int p2, int p3, int p4) {
    NativeInvoke<void>(0x6FD7816A36615F48, ped, p1, p2, p3, p4);
}
inline void RemoveGearCategory(Ped ped, Hash category, int p2) {
    NativeInvoke<void>(0xD710A5007C2AC539, ped, category, p2);
}
inline bool IsGearCategoryWorn(Ped ped, Hash category) { return NativeInvoke<bool>(0xFB4891BD7578CDC1, ped, category); }
inline void ApplyShopItem(Ped ped, Hash item, int immediately, int mp, int p4) {
    NativeInvoke<void>(0xD3A7B003ED343FD9, ped, item, immediately, mp, p4);
}
inline bool IsPedShooting(Ped ped) { return NativeInvoke<bool>(0x34616828CD07F1A1, ped); }
inline Vector3 PedBoneCoords(Ped ped, int bone, float offX, float offY, float offZ) {
    return NativeInvoke<Vector3>(0x17C07FC640E86B4E, ped, bone, offX, offY, offZ);
}
inline void SetRandomOutfitVariation(Ped ped, int p1) { NativeInvoke<void>(0x283978A15512B2FE, ped, p1); }
inline void SetPedStance(Ped ped, const char* stance) { NativeInvoke<void>(0x923583741DC87BCE, ped, stance); }
inline void SetPedMovementStyle(Ped ped, const char* style) { NativeInvoke<void>(0x89F5E7ADECCCB49C, ped, style); }
inline void RestorePedStamina(Ped ped, float stamina) { NativeInvoke<void>(0x675680D089BFA21F, ped, stamina); }
inline bool IsPedFalling(Ped ped) { return NativeInvoke<bool>(0xFB92A102F1C4DFA3, ped); }
// Expression 0xA28B of a horse is its sex: 0.0 male, 1.0 female.
inline void SetHorseSex(Ped horse, float sex) { NativeInvoke<void>(0x5653AB26C82938CF, horse, 0xA28B, sex); }
inline void SetPedDamageCleanliness(Ped ped, int cleanliness) {
    NativeInvokeKeeping<void>(0x7528720101A807A5, ped, cleanliness);
}
inline void SetPedQuality(Ped ped, int quality) { NativeInvokeKeeping<void>(0xCE6B874286D640BB, ped, quality); }
inline void SetPedRandomComponentVariation(Ped ped, int p1) { NativeInvoke<void>(0xC8A9481A01E63C28, ped, p1); }
inline void SetPedRelationshipGroupHash(Ped ped, Hash group) { NativeInvoke<void>(0xC80A74AC829DDD92, ped, group); }
inline Hash PedRelationshipGroupHash(Ped ped) { return NativeInvoke<Hash>(0x7DBDD04862D95F04, ped); }
inline void SetPedConfigFlag(Ped ped, int flag, int on) { NativeInvoke<void>(0x1913FE4CBF41C463, ped, flag, on); }
inline void SetPedFleeAttributes(Ped ped, int flags, int on) { NativeInvoke<void>(0x70A2D1137C8ED7C9, ped, flags, on); }
inline void SetPedCanBeTargettedByPlayer(Ped ped, Player player, int on) {
    // Only the first argument counts as the handle acted on, so the ped's answers are dropped and
    // nothing is cleared for the player's index.
    NativeInvoke<void>(0x66B57B72E0836A76, ped, player, on);
}
inline void SetBlockingOfNonTemporaryEvents(Ped ped, int on) { NativeInvoke<void>(0x9F8AA94D6D97DBF4, ped, on); }
inline void SetPedCombatAttributes(Ped ped, int attribute, int on) {
    NativeInvoke<void>(0x9F7794730795E019, ped, attribute, on);
}
inline void SetPedCombatAbility(Ped ped, int level) { NativeInvoke<void>(0xC7622C0D36B2FDA8, ped, level); }
inline void SetPedCombatMovement(Ped ped, int movement) { NativeInvoke<void>(0x4D9CA1009AFBD057, ped, movement); }
inline int PedGroupIndex(Ped ped) { return NativeInvoke<int>(0xF162E133B4E7A675, ped); }
inline void SetPedAsGroupMember(Ped ped, int group) { NativeInvoke<void>(0x9F3480FE65DB31B5, ped, group); }
// The group number comes first and is no entity, hence the Keeping form. SetPedAsGroupMember puts
// the ped first and so does clear that ped's answers.
inline void SetGroupFormation(int group, int formation) { NativeInvokeKeeping<void>(0xCE2F5FC3AF7E8C1E, group, formation); }
inline bool IsPedInGroup(Ped ped) { return NativeInvoke<bool>(0x5891CAC5D4ACFF74, ped); }
inline void RemovePedFromGroup(Ped ped) { NativeInvoke<void>(0xED74007FFB146BC2, ped); }
