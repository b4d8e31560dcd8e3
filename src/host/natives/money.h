#pragma once
// The game's MONEY natives (the player's cash), one thin wrapper each.
#include "host/natives.h"

inline void IncrementCash(int cents, Hash reason) { NativeInvokeKeeping<void>(0xBC3422DC91667621, cents, reason); }
inline void DecrementCash(int cents) { NativeInvokeKeeping<void>(0x466BC8769CF26A7A, cents); }
