#pragma once
// The game's SCRIPTS natives (loading screens), one thin wrapper each.
#include "host/natives.h"

inline void DisplayLoadingScreens(Hash p0, Hash p1, Hash p2, const char* title, const char* subtitle,
                                  const char* text) {
    NativeInvoke<void>(0x1E5B70E53DB661E5, p0, p1, p2, title, subtitle, text);
}
inline void ShutdownLoadingScreen() { NativeInvoke<void>(0xFC179D7E8886DADF); }
