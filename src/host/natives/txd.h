#pragma once
// The game's TXD natives (texture dictionaries), one thin wrapper each.
#include "host/natives.h"

inline bool HasTextureDictLoaded(const char* dictionary) { return NativeInvoke<bool>(0x54D6900929CCF162, dictionary); }
inline void RequestTextureDict(const char* dictionary, int p1) {
    NativeInvoke<void>(0xC1BA29DF5631B0F8, dictionary, p1);
}
