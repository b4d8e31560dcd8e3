#pragma once
// The game's TASK natives (ped tasks and gaits), one thin wrapper each.
#include "host/natives.h"

inline void ClearPedTasksImmediately(Ped ped, int p1, int resetCrouch) {
    NativeInvoke<void>(0xAAA34F8A7CB32098, ped, p1, resetCrouch);
}
inline bool IsPedWalking(Ped ped) { return NativeInvoke<bool>(0xDE4C184B2B9B071A, ped); }
inline bool IsPedRunning(Ped ped) { return NativeInvoke<bool>(0xC5286FFC176F28A2, ped); }
inline bool IsPedSprinting(Ped ped) { return NativeInvoke<bool>(0x57E457CD2C0FC168, ped); }
inline void TaskWanderStandard(Ped ped, float p1, int p2) { NativeInvoke<void>(0xBB9CE077274F6A1B, ped, p1, p2); }
