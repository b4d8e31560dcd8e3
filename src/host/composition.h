#pragma once
// The one place that knows every feature area: the menu's page table, the
// order the stored settings load in, the frame's feature calls and the
// settings polls after each frame's wait.
#include <span>

#include "host/area.h"

// Every area, in the order its stored settings load.
std::span<const FeatureArea* const> FeatureAreas();
// The page table the menu dispatches through.
const PageTable& Pages();

// Reads every area's stored settings; runs once when the library loads.
void LoadSettings();
// Every feature's per-frame work, in a fixed order, whether the menu is open or not.
void FeatureTick();
// Re-reads, after the frame's wait, what the user may edit in the settings file
// while the game runs; skipped while the file is unchanged.
void PollSettings();
