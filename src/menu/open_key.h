#pragma once
#include <cstdint>

// Virtual-key code that opens and closes the menu; 0 is no key.
extern std::uint32_t OpenKey;

// Re-reads "Open/Close Trainer" from the settings file.
void ReadOpenKey();
