#pragma once
// The game's HUD natives (text drawing, the pause menu and parts of the display), one thin wrapper each.
#include "host/natives.h"

inline bool IsPauseMenuActive() { return NativeInvoke<bool>(0x535384D6067BA42E); }
inline void SetTextCentreNative(int on) { NativeInvokeKeeping<void>(0xBE5261939FBECB8C, on); }
inline void SetTextColourNative(int r, int g, int b, int a) { NativeInvokeKeeping<void>(0x50A41AD966910F03, r, g, b, a); }
inline void SetTextScaleNative(float x, float y) { NativeInvoke<void>(0x4170B650590B3B00, x, y); }
inline void SetTitleTextEffect() { NativeInvoke<void>(0x1BE39DBAA7263CA5, 1, 0, 0, 0, 0); }
inline void DisplayText(const char* gameString, float x, float y) {
    NativeInvoke<void>(0xD79334A4BB99BAD1, gameString, x, y);
}
// The trainer hides and shows parts of the display through these two hud contexts.
inline void HideHudComponent(Hash component) { NativeInvoke<void>(0x4CC5F2FC1332577F, component); }
inline void ShowHudComponent(Hash component) { NativeInvoke<void>(0x8BC7C1F929D07BF3, component); }
