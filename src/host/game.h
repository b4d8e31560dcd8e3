/*
 * Gives typed names to game functions that many features share. Each wrapper hands NativeInvoke a
 * 64-bit function id and its arguments in the order written, and the template argument fixes how
 * the result is read, so id, order and types must stay together. Nothing is cached or checked
 * here: ranges, existing handles and loaded models are the caller's concern. The two transition
 * helpers at the end are built from the fade and loading screen wrappers above them.
 */
#pragma once
// The game values that nearly every feature asks for, afresh each time.
#include "host/natives.h"

inline Ped PlayerPed() { return NativeInvoke<Ped>(0x096275889B8E0EE0); }
// The player's index is not his ped handle. WorldTick, for instance, finds the saddle horse by
// index but scales the ped by handle.
inline Player PlayerIndex() { return NativeInvoke<Player>(0x217E9DC48139933D); }
// The game computes the hash at run time, so compile-time tables such as WeatherTable have to hold
// finished hashes instead.
inline Hash NameHash(const char* name) { return NativeInvoke<Hash>(0xFD340785ADF8CFB7, name); }

// Entities
inline bool DoesEntityExist(Entity entity) { return NativeInvoke<bool>(0xD42BD6EB2E0F1677, entity); }
inline Vector3 EntityCoords(Entity entity, int alive, int realCoords) {
    return NativeInvoke<Vector3>(0xA86D5F069399F44D, entity, alive, realCoords);
}
inline void SetEntityVisible(Entity entity, int on) { NativeInvoke<void>(0x1794B4FCC84D812F, entity, on); }
// In degrees. ApplyWind passes it on unchanged as the wind's direction.
inline float EntityHeading(Entity entity) { return NativeInvoke<float>(0xC230DD956E2F5507, entity); }
// The world point at an offset in the entity's own frame (y ahead, x to its right, z up).
inline Vector3 OffsetFromEntityInWorldCoords(Entity entity, float x, float y, float z) {
    // An offset of (0, 5, 0) gives the point five units ahead, whichever way the entity faces.
    return NativeInvoke<Vector3>(0x1899F328B0E12848, entity, x, y, z);
}

// Models
inline bool IsModelInCdimage(Hash model) { return NativeInvoke<bool>(0xD6F3B6D7716CFF8E, model); }
// Only starts the loading. The caller has to let frames pass until HasModelLoaded is true before
// creating anything from the model.
inline void RequestModel(Hash model, int p1) { NativeInvoke<void>(0xFA28FE3A6246FC30, model, p1); }
inline bool HasModelLoaded(Hash model) { return NativeInvoke<bool>(0x1283B8B89DD5D1B6, model); }
// Tells the game that the script no longer needs the model, so its memory can be reclaimed. Call
// it once the entity has been created.
inline void ReleaseModel(Hash model) { NativeInvoke<void>(0x4AD96EF928BD4F9A, model); }

// Peds
inline Ped CreatePed(Hash model, float x, float y, float z, float heading, int network, int scriptHost, int p7,
                     int p8) {
    // The model must already be loaded; see RequestModel.
    return NativeInvoke<Ped>(0xD49F9B0955C367DE, model, x, y, z, heading, network, scriptHost, p7, p8);
}
inline void SetPedCanRagdoll(Ped ped, int on) { NativeInvoke<void>(0xB128377056A54E2A, ped, on); }
// A factor, not a height: 0.5 is half size. It is passed on without limits, so callers such as
// ResizeWorldPeds bring row values within range first.
inline void SetPedScale(Ped ped, float scale) { NativeInvoke<void>(0x25ACFC650B65C538, ped, scale); }
inline void UpdatePedVariation(Ped ped, int p1, int p2, int p3, int p4, int p5) {
    NativeInvoke<void>(0xCC8CA3E88256E58F, ped, p1, p2, p3, p4, p5);
}
inline void SetOutfitPreset(Ped ped, int preset, int p2) { NativeInvoke<void>(0x77FF8D35EEC6BBC4, ped, preset, p2); }
inline void ClearPedTasksImmediately(Ped ped, int p1, int resetCrouch) {
    NativeInvoke<void>(0xAAA34F8A7CB32098, ped, p1, resetCrouch);
}
inline void ApplyForceToEntity(Entity entity, int flags, float x, float y, float z, float offX, float offY, float offZ,
                               int bone, int directionRelative, int ignoreUp, int forceRelative, int p12, int p13) {
    // The first three floats are the force, the next three the point it acts on relative to the
    // entity. RiseUp sends (0, 0, 25) with no offset, a straight upward push.
    NativeInvoke<void>(0xF15E8F5D333F09C4, entity, flags, x, y, z, offX, offY, offZ, bone, directionRelative, ignoreUp,
                       forceRelative, p12, p13);
}
inline void AddOwnedExplosion(Ped owner, float x, float y, float z, int type, float scale, int audible, int invisible,
                              float shake) {
    // The owner is the ped the explosion is credited to. The type goes through as given, so it has
    // to be a valid kind already.
    NativeInvoke<void>(0xD84A917A64D4D016, owner, x, y, z, type, scale, audible, invisible, shake);
}

// Weapons
inline void GiveWeapon(Ped ped, Hash weapon, int ammo, bool inHand, int inHolster, int attachPoint, int copies,
                       float p7, float p8, bool p9, int p10, float degradation, int p12) {
    // The declared parameter types matter: a caller's plain 0 for degradation becomes 0.0f before
    // it reaches NativeInvoke, which would otherwise be handed an integer.
    NativeInvoke<void>(0x5E3BDDBCB83F3D84, ped, weapon, ammo, inHand, inHolster, attachPoint, copies, p7, p8, p9, p10,
                       degradation, p12);
}
inline void SetCurrentPedWeapon(Ped ped, Hash weapon, bool equipNow, int attachPoint, int p4, int p5) {
    NativeInvoke<void>(0xADF692B254977C0C, ped, weapon, equipNow, attachPoint, p4, p5);
}
// Sets the amount for that weapon rather than adding to it.
inline void SetPedAmmo(Ped ped, Hash weapon, int ammo) { NativeInvoke<void>(0x14E56BC5B5DB6A19, ped, weapon, ammo); }
inline Hash HeldWeapon(Ped ped) { return NativeInvoke<Hash>(0x8425C5F057012DAB, ped); }
// Ammunition and the add reason travel as whole 64-bit slots.
inline void GiveDelayedWeaponToPed(Ped ped, Hash weapon, std::int64_t ammo, int p3, std::uint64_t reason) {
    // An int amount is widened with its sign, so -1 fills all 64 bits.
    NativeInvoke<void>(0xB282DC6EBD803C75, ped, weapon, ammo, p3, reason);
}

// Gameplay camera
inline Vector3 GameplayCamRotation(int order) { return NativeInvoke<Vector3>(0x0252D2B5582957A6, order); }
inline Vector3 GameplayCamCoord() { return NativeInvoke<Vector3>(0x595320200B98596E); }
// Measured from the player's heading, so the camera's world heading is this plus EntityHeading of
// his ped.
inline float GameplayCamRelativeHeading() { return NativeInvoke<float>(0xC4ABF536048998AA); }

// Misc
inline std::int32_t GameTimer() { return NativeInvoke<std::int32_t>(0x4F67E8ECA7D3F667); }
// The upper bound is left out: (0, 3) gives 0, 1 or 2.
inline int RandomIntInRange(int low, int high) { return NativeInvoke<int>(0xD53343AA4FB7DD28, low, high); }
// True in every frame while the control is held; an action meant to happen once per press needs
// its own memory of the last state.
inline bool IsControlPressed(int group, Hash control) { return NativeInvoke<bool>(0xF3A21BCD95725A4A, group, control); }

// Peds, mounts and vehicles
inline bool IsPedOnFoot(Ped ped) { return NativeInvoke<bool>(0x01FEE67DB37F59B2, ped); }
inline bool IsPedOnMount(Ped ped) { return NativeInvoke<bool>(0x460BC76A0E10655E, ped); }
// Ask IsPedOnMount first, since the answer means something only for a ped that is riding.
inline Ped MountOf(Ped ped) { return NativeInvoke<Ped>(0xE7E11B8DCBED1058, ped); }
inline bool IsPedInAnyVehicle(Ped ped, int atGetIn) { return NativeInvoke<bool>(0x997ABD671D25CA0B, ped, atGetIn); }
inline Vehicle VehiclePedIsUsing(Ped ped) { return NativeInvoke<Vehicle>(0x6094AD011A2EA87D, ped); }
inline void SetVehicleCanBreak(Vehicle vehicle, int on) { NativeInvoke<void>(0xC5ED9D59B4646611, vehicle, on); }
inline void SetVehicleOnGroundProperly(Vehicle vehicle, float p1) { NativeInvoke<void>(0x7263332501E07F52, vehicle, p1); }
inline void SetEntityCoords(Entity entity, float x, float y, float z, int keepX, int keepY, int keepZ, int clearArea) {
    NativeInvoke<void>(0x06843DA7060A026B, entity, x, y, z, keepX, keepY, keepZ, clearArea);
}

// Screen transitions
inline void DoScreenFadeOut(int ms) { NativeInvoke<void>(0x40C719A5E410B9E4, ms); }
// Both fades return at once and run on over the following frames, so a caller that needs a fully
// dark or clear screen has to wait.
inline void DoScreenFadeIn(int ms) { NativeInvoke<void>(0x6A053CF596F67DF7, ms); }
inline void DisplayLoadingScreens(Hash p0, Hash p1, Hash p2, const char* title, const char* subtitle, const char* text) {
    NativeInvoke<void>(0x1E5B70E53DB661E5, p0, p1, p2, title, subtitle, text);
}
inline void ShutdownLoadingScreen() { NativeInvoke<void>(0xFC179D7E8886DADF); }

// The screen goes dark with a text while the world moves under it.
inline constexpr unsigned kTransitionMs = 11080;
// Returns without waiting, with the fade just begun. Each call needs a later EndScreenTransition,
// or the loading screen stays up.
inline void BeginScreenTransition(const char* text) {
    DoScreenFadeOut(200);
    DisplayLoadingScreens(0, 0, 0, text, "", "");
}
inline void EndScreenTransition() {
    DoScreenFadeOut(2000);
    // Must come before the fade in, or the loading screen would still cover the returning picture.
    ShutdownLoadingScreen();
    DoScreenFadeIn(2000);
}
