#pragma once
// Text in the game's text style, notifications, frontend sounds and the
// on-screen keyboard.
#include <cstddef>

struct MenuColour;

void ResetTextStyle();
void SetTextColour(const MenuColour& colour);
void SetTextCentred(bool on);
void SetTextScale(float x, float y);
void DrawText(const char* text, float x, float y);
void DrawTitleText(const char* text, float x, float y);

void Notify(const char* message);
void PlayFrontendSound(const char* name, const char* set);

// The entered text (owned by the game), or null when the keyboard gave none.
// The game's keyboard shows only a text key of its own as its title, so
// `prompt` ("Search Scenarios", "Model name") is drawn as a line of our own
// above it in every frame the answer is waited for.
const char* KeyboardEntry(const char* title, const char* initialText, int maxLength, const char* prompt);
// Copies as much of a UTF-8 text as fits in `size` bytes with its terminator,
// cut before a character that would not fit whole (the keyboard's answer may
// hold characters of several bytes). Returns the bytes copied.
std::size_t CopyText(char* to, std::size_t size, const char* from);
// "<label><count>" in `to`, cut to `size` as a copy would be: a heading a
// page rebuilds every frame, for less than a formatted print costs.
void CountText(char* to, std::size_t size, const char* label, std::size_t count);
// A number typed on the on-screen keyboard for the row `label`, its range
// in the prompt ("Player Scale (0.5 to 2.0)"); NaN when the keyboard was
// cancelled or its text holds no number.
float NumberEntry(const char* label, double min, double max, bool integer);

// DrawText's copies live in a pool that is emptied at the start of each
// frame's drawing: each stays valid until then, and none pile up.
void BeginTextFrame();
std::size_t TextPoolCapacity();
