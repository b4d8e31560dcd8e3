#pragma once
// The game's AUDIO natives (frontend sounds), one thin wrapper each.
#include "host/natives.h"

inline void PlaySoundFrontend(const char* name, const char* set, int p2, int p3) {
    NativeInvoke<void>(0x67C540AA08E4A6F5, name, set, p2, p3);
}
