#pragma once
// The game values that nearly every feature asks for, afresh each time.
#include "host/natives.h"

inline Ped PlayerPed() { return NativeInvoke<Ped>(0x096275889B8E0EE0); }
inline Player PlayerIndex() { return NativeInvoke<Player>(0x217E9DC48139933D); }
inline Hash NameHash(const char* name) { return NativeInvoke<Hash>(0xFD340785ADF8CFB7, name); }
