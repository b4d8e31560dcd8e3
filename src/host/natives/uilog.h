#pragma once
// The game's UILOG natives (the objective line used for notifications), one thin wrapper each.
#include "host/natives.h"

inline void SetCachedObjective(const char* gameString) { NativeInvoke<void>(0xFA233F8FE190514C, gameString); }
inline void PrintCachedObjective() { NativeInvoke<void>(0xE9990552DEC71600); }
inline void ClearCachedObjective() { NativeInvoke<void>(0xDFF0D417277B41F8); }
