#pragma once
// Every wait of the script goes through here and is counted, so the menu can
// tell that a frame ended in the middle of its own work (an on-screen
// keyboard, a model load, a dark-screen move) and draw the next one whole.
#include <cstdint>

#include "host/host_api.h"

// Yields to the game for at least `ms` milliseconds (0: until the next frame).
void FrameWait(host::Dword ms);
// The waits so far.
std::uint64_t FrameWaits();
