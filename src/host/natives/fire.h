#pragma once
// The game's FIRE natives (explosions and fires), one thin wrapper each.
#include "host/natives.h"

inline void AddOwnedExplosion(Ped owner, float x, float y, float z, int type, float scale, int audible, int invisible,
                              float shake) {
    memo::ForgetHarm();  // it can kill and hurt anyone near
    NativeInvoke<void>(0xD84A917A64D4D016, owner, x, y, z, type, scale, audible, invisible, shake);
}
inline int StartScriptFire(float x, float y, float z, int p3, float p4, int p5, const char* soundSet, float p7,
                           int p8) {
    memo::ForgetHarm();  // it can kill and hurt anyone near
    return NativeInvoke<int>(0x6B83617E04503888, x, y, z, p3, p4, p5, soundSet, p7, p8);
}
inline void StartEntityFire(Entity entity, float intensity, int bone, int flags) {
    memo::ForgetHarm();  // it can kill and hurt anyone near
    NativeInvoke<void>(0xC4DC7418A44D6822, entity, intensity, bone, flags);
}
