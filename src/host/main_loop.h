#pragma once
// The script the host runs: one pass per game frame, for ever.
void ScriptMainLoop();
// Re-reads, after the frame's wait, what the user may edit in the settings file
// while the game runs; skipped while the file is unchanged.
void PollSettings();
// Every feature's per-frame work, in a fixed order, whether the menu is open or not.
void FeatureTick();
