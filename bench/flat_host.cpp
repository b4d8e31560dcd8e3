/*
 * Implements the script host's entry points over one fixed hash table and a few plain globals. A
 * native call takes three steps in order: nativeInit names the native and drops old arguments,
 * nativePush64 adds arguments, and nativeCall looks the native up and answers. Time stands still
 * except when scriptWait or a caller holding ClockMs moves it. Nothing is locked, so all calls
 * must come from one thread.
 */
#include "flat_host.h"

#include <algorithm>
#include <array>

#include "host/host_api.h"

namespace flat {
namespace {
// Open addressing on the hash's low bits: one or two probes a call.
constexpr std::size_t kSlots = 4096;
// A hash of 0 marks a free slot. A non-null answer wins over result, so SetResult shows again only
// after SetAnswer with null.
struct Slot {
    std::uint64_t hash = 0;
    std::uint64_t result = 0;
    Answer answer = nullptr;
    std::uint64_t calls = 0;
};
std::array<Slot, kSlots> Table;
std::uint64_t Calls = 0;
std::uint64_t Current = 0;
constexpr std::size_t kMaxArgs = 32;
std::uint64_t Args[kMaxArgs];
std::size_t ArgCount = 0;
std::uint64_t FrameCount = 0;
host::KeyboardHandlerFn Keyboard = nullptr;
std::uint64_t Result[4];
std::uint64_t Clock = 3'600'000;
std::uint64_t Globals[4];
int PedCount = 0;
bool PerNative = false;

// Probing starts at the low 12 bits (a hash ending in EE0 starts at slot 3808) and wraps from 4095
// to 0. Slots are never freed, so the first free one proves the hash absent. Null means absent, or
// a full table when inserting.
Slot* Find(std::uint64_t hash, bool insert) {
    for (std::size_t i = hash % kSlots, n = 0; n < kSlots; i = (i + 1) % kSlots, ++n) {
        if (Table[i].hash == hash) return &Table[i];
        if (Table[i].hash == 0) {
            if (!insert) return nullptr;
            Table[i].hash = hash;
            return &Table[i];
        }
    }
    return nullptr;
}
}  // namespace

void SetResult(std::uint64_t hash, std::uint64_t value) {
    if (Slot* s = Find(hash, true)) s->result = value;
}
void SetAnswer(std::uint64_t hash, Answer answer) {
    if (Slot* s = Find(hash, true)) s->answer = answer;
}
void SetPeds(int count) { PedCount = std::clamp(count, 0, 255); }
std::uint64_t NativeCalls() { return Calls; }
void CountPerNative(bool on) { PerNative = on; }
void ResetPerNative() {
    for (Slot& s : Table) s.calls = 0;
}
// Entries come in table order, not by count; those past capacity are dropped.
std::size_t NativeCounts(NativeCount* out, std::size_t capacity) {
    std::size_t n = 0;
    for (const Slot& s : Table)
        if (s.calls != 0 && n < capacity) out[n++] = {s.hash, s.calls};
    return n;
}
std::uint64_t& ClockMs() { return Clock; }
std::uint64_t Frames() { return FrameCount; }
host::KeyboardHandlerFn KeyboardHandler() { return Keyboard; }

}  // namespace flat

void scriptRegister(host::Module, host::ScriptMain) {}
void scriptUnregister(host::Module) {}
// Waits inside row actions only move the clock on.
void scriptWait(host::Dword ms) {
    // Even a wait of 0 moves the clock 16 ms, so timers advance every frame.
    flat::Clock += std::max<std::uint64_t>(ms, 16);
    ++flat::FrameCount;
}
void keyboardHandlerRegister(host::KeyboardHandlerFn handler) { flat::Keyboard = handler; }
void keyboardHandlerUnregister(host::KeyboardHandlerFn handler) {
    if (flat::Keyboard == handler) flat::Keyboard = nullptr;
}
void nativeInit(std::uint64_t hash) {
    flat::Current = hash;
    flat::ArgCount = 0;
}
void nativePush64(std::uint64_t slot) {
    if (flat::ArgCount < flat::kMaxArgs) flat::Args[flat::ArgCount++] = slot;
}
std::uint64_t* nativeCall() {
    ++flat::Calls;
    // Unknown natives get a slot only while counting; either way they answer 0.
    flat::Slot* s = flat::Find(flat::Current, flat::PerNative);
    if (flat::PerNative && s != nullptr) ++s->calls;
    flat::Result[0] = s == nullptr ? 0 : s->answer != nullptr ? s->answer(flat::Args, flat::ArgCount) : s->result;
    // The next call overwrites this buffer, so callers must read it first.
    return flat::Result;
}
// Every index shares the same four words.
std::uint64_t* getGlobalPtr(int) { return flat::Globals; }
int worldGetAllPeds(int* handles, int capacity) {
    const int n = std::min(flat::PedCount, capacity);
    for (int i = 0; i < n; ++i) handles[i] = 0x1000 + i;
    return n;
}
int worldGetAllVehicles(int*, int) { return 0; }
extern "C" std::uint64_t GetTickCount64() { return flat::Clock; }
extern "C" std::int64_t HostCalendarTime() { return 1'781'533'800; }
