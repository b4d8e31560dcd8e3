#pragma once
// The game's UNLOCK natives (unlock flags), one thin wrapper each.
#include "host/natives.h"

inline void SetUnlocked(Hash unlock, int on) { NativeInvoke<void>(0x1B7C5ADA8A6910A0, unlock, on); }
