#pragma once
// The game's GRAPHICS natives (rectangles, sprites and screen effects), one thin wrapper each.
#include "host/natives.h"

inline void DrawRectangle(float x, float y, float width, float height, int r, int g, int b, int a) {
    NativeInvoke<void>(0x405224591DF02025, x, y, width, height, r, g, b, a, 0, 0);
}
inline void DrawSpriteTexture(const char* dictionary, const char* name, float x, float y, float width, float height,
                              float rotation, int r, int g, int b, int a) {
    NativeInvoke<void>(0xC9884ECADE94CB34, dictionary, name, x, y, width, height, rotation, r, g, b, a, 0);
}
inline void StopScreenEffect(const char* name) { NativeInvoke<void>(0xB4FD7446BAB2F394, name); }
