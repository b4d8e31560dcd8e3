#pragma once
// The game's DECORATOR natives (entity decorators), one thin wrapper each.
#include "host/natives.h"

inline void SetHonourOverride(Ped ped, int value) {
    NativeInvoke<void>(0xE88F4D7F52A6090F, ped, "honor_override", value);
}
