/*
 * Acts on a ped's attributes, and reads a core value back, through NativeInvoke. The void calls
 * hand their arguments to memo::ActsOn before reaching the game; the int read skips that step and
 * changes no remembered answer.
 */
#pragma once
// The game's ATTRIBUTE natives (attribute cores, ranks and overpowers), one thin wrapper each.
#include "host/natives.h"

inline void SetAttributeCoreValue(Ped ped, int core, int value) {
    NativeInvoke<void>(0xC6258F41D86676E0, ped, core, value);
}
inline void EnableAttributeOverpower(Ped ped, int core, float seconds, int sound) {
    NativeInvoke<void>(0xF6A7C08DF2E28B28, ped, core, seconds, sound);
}
inline void DisableAttributeOverpower(Ped ped, int core) { NativeInvoke<void>(0xF8DAC3D85636C241, ped, core); }
inline void SetAttributeBaseRank(Ped ped, int attribute, int level) {
    NativeInvoke<void>(0x5DA12E025D47D4E5, ped, attribute, level);
}
inline int AttributeCoreValue(Ped ped, int core) { return NativeInvoke<int>(0x36731AC041289BB1, ped, core); }
