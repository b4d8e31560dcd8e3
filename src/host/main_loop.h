#pragma once
// The script the host runs: one pass per game frame, for ever.
void ScriptMainLoop();
// One pass: draw the menu, run the features, drive the menu, yield the frame,
// then poll the settings file and, after its first read, show the load notice.
void MainLoopPass();
