/*
 * Passes drawing, screen effect and snow requests straight to the game, keeping no state and
 * leaving the remembered answers about handles as they are.
 */
#pragma once
// The game's GRAPHICS natives (rectangles, sprites, screen effects and snow), one thin wrapper each.
#include "host/natives.h"

inline void DrawRectangle(float x, float y, float width, float height, int r, int g, int b, int a) {
    NativeInvoke<void>(0x405224591DF02025, x, y, width, height, r, g, b, a, 0, 0);
}
inline void DrawSpriteTexture(const char* dictionary, const char* name, float x, float y, float width, float height,
                              float rotation, int r, int g, int b, int a) {
    NativeInvoke<void>(0xC9884ECADE94CB34, dictionary, name, x, y, width, height, rotation, r, g, b, a, 0);
}
inline void StopScreenEffect(const char* name) { NativeInvoke<void>(0xB4FD7446BAB2F394, name); }
inline void StopAllScreenEffects() { NativeInvoke<void>(0x66560A0D4C64FD21); }
inline void PlayScreenEffect(const char* name) { NativeInvoke<void>(0x4102732DF6B4005F, name); }
// Goes through NativeInvokeKeeping because level is a plain int: a void NativeInvoke would take
// level 2 for handle 2 and forget that handle's answers.
inline void SetSnowCoverageType(int level) { NativeInvokeKeeping<void>(0xF02A9C330BBFC5C7, level); }
