#pragma once
// The game values that nearly every feature asks for, afresh each time.
#include "host/natives.h"

inline Ped PlayerPed() { return NativeInvoke<Ped>(0x096275889B8E0EE0); }
inline Player PlayerIndex() { return NativeInvoke<Player>(0x217E9DC48139933D); }
inline Hash NameHash(const char* name) { return NativeInvoke<Hash>(0xFD340785ADF8CFB7, name); }

// Peds, mounts and vehicles
inline bool IsPedOnFoot(Ped ped) { return NativeInvoke<bool>(0x01FEE67DB37F59B2, ped); }
inline bool IsPedOnMount(Ped ped) { return NativeInvoke<bool>(0x460BC76A0E10655E, ped); }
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
inline void DoScreenFadeIn(int ms) { NativeInvoke<void>(0x6A053CF596F67DF7, ms); }
inline void DisplayLoadingScreens(Hash p0, Hash p1, Hash p2, const char* title, const char* subtitle, const char* text) {
    NativeInvoke<void>(0x1E5B70E53DB661E5, p0, p1, p2, title, subtitle, text);
}
inline void ShutdownLoadingScreen() { NativeInvoke<void>(0xFC179D7E8886DADF); }

// The screen goes dark with a text while the world moves under it.
inline constexpr unsigned kTransitionMs = 11080;
inline void BeginScreenTransition(const char* text) {
    DoScreenFadeOut(200);
    DisplayLoadingScreens(0, 0, 0, text, "", "");
}
inline void EndScreenTransition() {
    DoScreenFadeOut(2000);
    ShutdownLoadingScreen();
    DoScreenFadeIn(2000);
}
