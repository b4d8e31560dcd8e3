/*
 * Passes typed arguments to NativeInvoke under fixed hashes, some wrappers filling in constant
 * arguments themselves. Text goes in two steps: LiteralGameString turns plain text into a game
 * string, ColourGameString may wrap that, and the result goes to DisplayText or
 * SetCachedObjective. No state is kept here.
 */
#pragma once
// The natives the menu draws, listens and speaks with, one thin wrapper each.
#include "host/natives.h"

// Input
inline bool IsDisabledControlJustPressed(int group, Hash control) { return NativeInvoke<bool>(0x91AEF906BCA88877, group, control); }
// Answers for as long as the control is held, where the wrapper above answers for the moment of
// the press.
inline bool IsDisabledControlPressed(int group, Hash control) { return NativeInvoke<bool>(0xE2587F8CBBD87B1D, group, control); }
inline void DisableControlAction(int group, Hash control, int related) { NativeInvoke<void>(0xFE99B66D079CF6BC, group, control, related); }
inline bool IsPauseMenuActive() { return NativeInvoke<bool>(0x535384D6067BA42E); }
inline bool IsGameplayHintActive() { return NativeInvoke<bool>(0x2E04AB5FEE042D4A); }
inline void StopGameplayHint(int p0) { NativeInvoke<void>(0x1BCEC33D54CFCA8A, p0); }
inline void SetCinematicButtonActive(int on) { NativeInvoke<void>(0xB90411F480457A6C, on); }

// Sound
inline void PlaySoundFrontend(const char* name, const char* set, int p2, int p3) { NativeInvoke<void>(0x67C540AA08E4A6F5, name, set, p2, p3); }

// Textures and shapes
inline bool HasTextureDictLoaded(const char* dictionary) { return NativeInvoke<bool>(0x54D6900929CCF162, dictionary); }
// Returns nothing, so the caller learns of the finished load by asking HasTextureDictLoaded again,
// as DrawMenu does.
inline void RequestTextureDict(const char* dictionary, int p1) { NativeInvoke<void>(0xC1BA29DF5631B0F8, dictionary, p1); }
// The menu's callers pass the centre as x and y. The native gets ten arguments, the last two fixed
// at 0.
inline void DrawRectangle(float x, float y, float width, float height, int r, int g, int b, int a) {
    NativeInvoke<void>(0x405224591DF02025, x, y, width, height, r, g, b, a, 0, 0);
}
// Rotation comes before the colour, and a fixed 0 ends the list.
inline void DrawSpriteTexture(const char* dictionary, const char* name, float x, float y, float width, float height,
                              float rotation, int r, int g, int b, int a) {
    NativeInvoke<void>(0xC9884ECADE94CB34, dictionary, name, x, y, width, height, rotation, r, g, b, a, 0);
}

// Text
inline void SetTextCentreNative(int on) { NativeInvoke<void>(0xBE5261939FBECB8C, on); }
inline void SetTextColourNative(int r, int g, int b, int a) { NativeInvoke<void>(0x50A41AD966910F03, r, g, b, a); }
inline void SetTextScaleNative(float x, float y) { NativeInvoke<void>(0x4170B650590B3B00, x, y); }
inline void SetTitleTextEffect() { NativeInvoke<void>(0x1BE39DBAA7263CA5, 1, 0, 0, 0, 0); }
// The game string native takes three arguments for literal text and four for a coloured wrapper.
inline const char* LiteralGameString(const char* text) { return NativeInvoke<const char*>(0xFA925AC00EB830B9, 10, "LITERAL_STRING", text); }
// Shares its hash with LiteralGameString; the first argument and the extra 0 set the two forms
// apart. It takes a finished game string, so plain text must go through LiteralGameString first.
inline const char* ColourGameString(const char* gameString) { return NativeInvoke<const char*>(0xFA925AC00EB830B9, 42, "COLOR_STRING", 0, gameString); }
inline void DisplayText(const char* gameString, float x, float y) { NativeInvoke<void>(0xD79334A4BB99BAD1, gameString, x, y); }

// Notifications
inline void SetCachedObjective(const char* gameString) { NativeInvoke<void>(0xFA233F8FE190514C, gameString); }
// Takes no text: it prints what SetCachedObjective stored, so that call has to come first.
inline void PrintCachedObjective() { NativeInvoke<void>(0xE9990552DEC71600); }
inline void ClearCachedObjective() { NativeInvoke<void>(0xDFF0D417277B41F8); }

// On-screen keyboard
inline void DisplayOnscreenKeyboard(int type, const char* title, const char* p2, const char* initial, const char* c1,
                                    const char* c2, const char* c3, int maxLength) {
    // Gives no result; progress and the typed text are fetched through the two wrappers below.
    NativeInvoke<void>(0x044131118D8DB3CD, type, title, p2, initial, c1, c2, c3, maxLength);
}
// The answer is an int status, not a yes or no, so compare it with particular values rather than
// testing it as a bool.
inline int UpdateOnscreenKeyboard() { return NativeInvoke<int>(0x37DF360F235A3893); }
// The text is not in a buffer of the caller's, so copy what must be kept.
inline const char* OnscreenKeyboardResult() { return NativeInvoke<const char*>(0xAFB4CF58A4A292B1); }
