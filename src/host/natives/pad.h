/*
 * Reads and disables game controls, asking the game afresh at each call and remembering nothing.
 */
#pragma once
// The game's PAD natives (game controls), one thin wrapper each.
#include "host/natives.h"

inline bool IsControlPressed(int group, Hash control) { return NativeInvoke<bool>(0xF3A21BCD95725A4A, group, control); }
inline bool IsDisabledControlJustPressed(int group, Hash control) {
    return NativeInvoke<bool>(0x91AEF906BCA88877, group, control);
}
inline bool IsDisabledControlPressed(int group, Hash control) {
    return NativeInvoke<bool>(0xE2587F8CBBD87B1D, group, control);
}
inline void DisableControlAction(int group, Hash control, int related) {
    // The group is an int, the same type as a handle, so the Keeping form stops group 0 from being
    // taken for entity 0.
    NativeInvokeKeeping<void>(0xFE99B66D079CF6BC, group, control, related);
}
inline bool IsControlJustPressed(int group, Hash control) {
    return NativeInvoke<bool>(0x580417101DDB492F, group, control);
}
