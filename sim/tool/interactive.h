#pragma once
// Driving the menu from a terminal: keypad-like keys in, the menu as text out.
//   arrows, w/a/s/d or 8/4/2/6   up, left, down, right      enter, e or 5  select
//   backspace, b or 0            back                        o or F3       open / close
//   q                            quit
// From a terminal the keys are read one by one; from a pipe, one per character.
#include "session.h"

namespace simtool {
// With showNatives, the last natives called are listed under the menu.
void RunInteractive(Session& session, bool showNatives);
}
