#pragma once
// Reads every area's stored settings, in the fixed order; runs once when the
// library is loaded.
void LoadSettings();
