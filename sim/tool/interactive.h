#pragma once
// Driving the trainer from a terminal as a player drives it in the game. Each
// terminal key stands for a key the trainer reads, the one [Hotkeys] of the
// game folder's Dustveil.ini sets (the map is the screen's first line):
//   w, up arrow, 8     Menu Up           s, down arrow, 2   Menu Down
//   a, left arrow, 4   Menu Left         d, right arrow, 6  Menu Right
//   e, Enter, 5        Menu Select       b, Backspace, 0    Menu Back
//   *, /               Menu Search       o, F3              Open/Close Trainer
//   n, F10             No Clip           c, F11             World Changes
//   t, F12             Teleport To Waypoint
//   p, Page Up         Play Nearest Scenario
//   x, Page Down       Stop Playing Nearest Scenario
//   q                  quit
// Terminals send no key-up, so each key is a whole press: held a few frames,
// released, and frames run until the trainer's release window has passed.
// An on-screen keyboard is answered on a prompt line (Enter answers, Escape
// cancels). From a terminal, frames also run with the clock while no key
// comes; from a pipe only keys move time on, so the same input gives the same
// session.
#include "session.h"

namespace simtool {
// With showNatives, the last natives called are listed under the menu.
void RunInteractive(Session& session, bool showNatives);
}
