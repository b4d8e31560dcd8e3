#pragma once
// The screen goes dark with a text while the world moves under it: teleports,
// fetching the horse, and the mission-marker fix.
#include "host/wait.h"
#include "host/natives/cam.h"
#include "host/natives/scripts.h"

inline constexpr unsigned kTransitionMs = 11080;

inline void BeginScreenTransition(const char* text) {
    DoScreenFadeOut(200);
    DisplayLoadingScreens(0, 0, 0, text, "", "");
}

inline void EndScreenTransition() {
    DoScreenFadeOut(2000);
    ShutdownLoadingScreen();
    DoScreenFadeIn(2000);
}

// Fade out with the text, make the moves while the screen is dark, wait out
// the transition and fade back in. Nothing else runs meanwhile.
template <typename Moves>
void ScreenTransition(const char* text, Moves&& moves) {
    BeginScreenTransition(text);
    moves();
    FrameWait(kTransitionMs);
    EndScreenTransition();
}
