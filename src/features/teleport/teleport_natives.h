#pragma once
// The natives only teleporting and no-clip flight call, one thin wrapper each.
#include "host/natives.h"

// Map
inline bool IsWaypointActive() { return NativeInvoke<bool>(0x202B1BBFC6AB5EE4); }
inline Vector3 WaypointCoords() { return NativeInvoke<Vector3>(0x29B30D07C3F7873B); }
// True when the game found the ground below (x, y, z); only then is *groundZ its height.
inline bool GroundZFor3dCoord(float x, float y, float z, float* groundZ, int p4) {
    return NativeInvoke<bool>(0x24FA4267BB8D2431, x, y, z, groundZ, p4);
}

// Placement and motion
inline void SetEntityCoordsNoOffset(Entity entity, float x, float y, float z, int keepX, int keepY, int keepZ) {
    NativeInvoke<void>(0x239A3351AC1DA385, entity, x, y, z, keepX, keepY, keepZ);
}
inline void SetEntityVelocity(Entity entity, float x, float y, float z) {
    NativeInvoke<void>(0x1C99BB7B6E96D16F, entity, x, y, z);
}

// Player, camera and pad
inline Ped PlayerPedOf(Player player) { return NativeInvoke<Ped>(0x275F255ED201B937, player); }
inline void ForceFirstPersonCamThisFrame() { NativeInvoke<void>(0x90DA5BA5C2635416); }
inline float GameplayCamRelativePitch() { return NativeInvoke<float>(0x99AADEBBA803F827); }
inline bool IsControlJustPressed(int group, Hash control) { return NativeInvoke<bool>(0x580417101DDB492F, group, control); }
