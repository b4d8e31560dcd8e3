#include "host/keys.h"

#include <atomic>

#include "host/platform.h"

namespace {
// Each field is atomic so that the handler, which the host may call apart from
// the script, never leaves a half-written value for a query to read.
struct KeyState {
    std::atomic<std::uint64_t> time{0};
    std::atomic<std::int32_t> flagA{0};
    std::atomic<std::int32_t> flagB{0};
    std::atomic<std::int32_t> released{0};
};
KeyState KeyStateTable[kKeyCount];
}  // namespace

void KeyboardHandler(host::Dword key, std::uint16_t, std::uint8_t, int, int isWithAlt, int wasDownBefore,
                     int isUpNow) {
    if (key >= kKeyCount) return;
    KeyState& entry = KeyStateTable[key];
    entry.time.store(TickCount(), std::memory_order_relaxed);
    entry.flagA.store(isWithAlt, std::memory_order_relaxed);
    entry.flagB.store(wasDownBefore, std::memory_order_relaxed);
    entry.released.store(isUpNow, std::memory_order_release);
}

bool KeyHeld(std::uint32_t key) {
    if (key >= kKeyCount) return false;
    const KeyState& entry = KeyStateTable[key];
    const std::uint64_t now = TickCount();
    return now < entry.time.load(std::memory_order_relaxed) + kKeyHeldMs &&
           entry.released.load(std::memory_order_acquire) == 0;
}

bool KeyJustReleased(std::uint32_t key, bool consume) {
    if (key >= kKeyCount) return false;
    const KeyState& entry = KeyStateTable[key];
    const std::uint64_t now = TickCount();
    const bool released = now < entry.time.load(std::memory_order_relaxed) + kKeyReleasedMs &&
                          entry.released.load(std::memory_order_acquire) != 0;
    if (released && consume) ClearKeyState(key);
    return released;
}

void ClearKeyState(std::uint32_t key) {
    if (key >= kKeyCount) return;
    KeyState& entry = KeyStateTable[key];
    entry.time.store(0, std::memory_order_relaxed);
    entry.flagA.store(0, std::memory_order_relaxed);
    entry.flagB.store(0, std::memory_order_relaxed);
    entry.released.store(0, std::memory_order_release);
}

bool HotkeyHeld(std::uint32_t key) { return key != 0 && KeyHeld(key); }

bool HotkeyJustReleased(std::uint32_t key) { return key != 0 && KeyJustReleased(key, true); }
