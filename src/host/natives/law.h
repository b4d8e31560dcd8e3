#pragma once
// The game's LAW natives (wanted score and bounty), one thin wrapper each.
#include "host/natives.h"

inline void SetWantedScore(Player player, int score) { NativeInvokeKeeping<void>(0xA80FF73F772ACF6A, player, score); }
inline void SetBounty(Player player, int amount) { NativeInvokeKeeping<void>(0x093A9D1F72DF0D19, player, amount); }
inline void ForceLawOnPlayer() { NativeInvoke<void>(0x956510F8C36B5C64); }
