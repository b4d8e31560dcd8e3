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
    std::atomic<bool> down{false};               // the last event seen was a down
    std::atomic<std::uint64_t> pressEvent{0};    // the number of the event that began the key's last press
};
KeyState KeyStateTable[kKeyCount];

// Every event the handler takes gets the next number. A fence keeps the last
// number given: the game's order of events against its own screens (the
// on-screen keyboard's closing) is unknown, so order rather than time decides.
std::atomic<std::uint64_t> EventCount{0};
std::uint64_t FencedThrough[kKeyCount] = {};  // written and read by the script alone

// A key acts only when its last press came after its fence.
bool PressedSinceFence(std::uint32_t key) {
    return KeyStateTable[key].pressEvent.load(std::memory_order_acquire) > FencedThrough[key];
}
}  // namespace

void KeyboardHandler(host::Dword key, std::uint16_t, std::uint8_t, int, int isWithAlt, int wasDownBefore,
                     int isUpNow) {
    if (key >= kKeyCount) return;
    KeyState& entry = KeyStateTable[key];
    const std::uint64_t event = EventCount.fetch_add(1, std::memory_order_acq_rel) + 1;
    // A press begins with the first down after an up; auto-repeat downs and the
    // release belong to it. A release with no down seen stands for a whole press.
    if (!entry.down.load(std::memory_order_relaxed)) entry.pressEvent.store(event, std::memory_order_release);
    entry.down.store(isUpNow == 0, std::memory_order_relaxed);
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
           entry.released.load(std::memory_order_acquire) == 0 && PressedSinceFence(key);
}

bool KeyJustReleased(std::uint32_t key, bool consume) {
    if (key >= kKeyCount) return false;
    const KeyState& entry = KeyStateTable[key];
    const std::uint64_t now = TickCount();
    const bool released = now < entry.time.load(std::memory_order_relaxed) + kKeyReleasedMs &&
                          entry.released.load(std::memory_order_acquire) != 0 && PressedSinceFence(key);
    if (released && consume) ClearKeyState(key);
    return released;
}

void ClearKeyState(std::uint32_t key) {
    if (key >= kKeyCount) return;
    KeyState& entry = KeyStateTable[key];
    entry.time.store(0, std::memory_order_relaxed);
    entry.flagA.store(0, std::memory_order_relaxed);
    entry.flagB.store(0, std::memory_order_relaxed);
    entry.down.store(false, std::memory_order_relaxed);
    entry.pressEvent.store(0, std::memory_order_relaxed);
    entry.released.store(0, std::memory_order_release);
}

void FenceKey(std::uint32_t key) {
    if (key >= kKeyCount) return;
    FencedThrough[key] = EventCount.load(std::memory_order_acquire);
}

void FenceKeys() {
    const std::uint64_t last = EventCount.load(std::memory_order_acquire);
    for (std::uint64_t& fence : FencedThrough) fence = last;
}

std::uint64_t KeyEventCount() { return EventCount.load(std::memory_order_acquire); }

std::uint32_t KeyReleasedAfter(std::uint64_t after) {
    for (std::uint32_t key = 1; key < kKeyCount; ++key) {
        if (KeyStateTable[key].pressEvent.load(std::memory_order_acquire) <= after) continue;
        if (KeyJustReleased(key, true)) return key;
    }
    return 0;
}

bool HotkeyHeld(std::uint32_t key) { return key != 0 && KeyHeld(key); }

bool HotkeyJustReleased(std::uint32_t key) { return key != 0 && KeyJustReleased(key, true); }
