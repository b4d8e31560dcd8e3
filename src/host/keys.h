#pragma once
// The last event of every key, written by the host's keyboard callback and read
// by the script once per frame.
#include <cstdint>

#include "host/host_api.h"

inline constexpr std::uint32_t kKeyCount = 255;       // virtual-key codes 0 to 254
inline constexpr std::uint64_t kKeyHeldMs = 5000;      // a key reads as held this long after its last event
inline constexpr std::uint64_t kKeyReleasedMs = 100;   // and as just released this long after coming up

void KeyboardHandler(host::Dword key, std::uint16_t repeats, std::uint8_t scanCode, int isExtended,
                     int isWithAlt, int wasDownBefore, int isUpNow);
bool KeyHeld(std::uint32_t key);
bool KeyJustReleased(std::uint32_t key, bool consume);
void ClearKeyState(std::uint32_t key);
// From now on the key (or every key) counts only from its next press: whatever
// it did before, held or released, no longer acts.
void FenceKey(std::uint32_t key);
void FenceKeys();

// Counts the key events the handler has taken: unchanged, no key moved.
std::uint64_t KeyEventCount();
// A key just released whose press began after event number `after` (its
// release taken, as a hotkey's is); 0 for none.
std::uint32_t KeyReleasedAfter(std::uint64_t after);

// Hotkeys from the settings file: 0 means "no key", which nothing matches.
bool HotkeyHeld(std::uint32_t key);
bool HotkeyJustReleased(std::uint32_t key);
