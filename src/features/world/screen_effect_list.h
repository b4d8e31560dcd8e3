#pragma once
// The full-screen effects the "Screen FX" page can play, compiled in. Each name
// is both the label of its row and the text handed to the game, so it keeps the
// game's exact case and underscores ("deadeye", "killCam", "POSTFX_...").
#include <array>
#include <cstddef>

inline constexpr std::size_t ScreenEffectCount = 146;

// In page order, which is not sorted.
extern const std::array<const char*, ScreenEffectCount> ScreenEffectNames;
