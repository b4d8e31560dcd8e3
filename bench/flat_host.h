#pragma once
// A host for measuring the trainer alone: natives answer at once from a flat
// table of results and nothing is recorded, so a frame's time is the
// trainer's own work plus the cheapest dispatch a host could have.
#include <cstddef>
#include <cstdint>

#include "host/host_api.h"

namespace flat {

// The result every call of the native returns (zero for natives never set).
void SetResult(std::uint64_t hash, std::uint64_t value);
// A native whose answer depends on its arguments, as a changing world's does:
// called with the argument slots of each call, in place of a set result.
using Answer = std::uint64_t (*)(const std::uint64_t* args, std::size_t count);
void SetAnswer(std::uint64_t hash, Answer answer);
// Peds the world list hands out (at most 255 are kept).
void SetPeds(int count);
std::uint64_t NativeCalls();
// Calls per native, kept only while switched on (off, the dispatch costs what
// it always did): each native called since the last reset, with its count.
void CountPerNative(bool on);
void ResetPerNative();
struct NativeCount {
    std::uint64_t hash;
    std::uint64_t calls;
};
std::size_t NativeCounts(NativeCount* out, std::size_t capacity);
std::uint64_t& ClockMs();
// Frames run: each scriptWait ends one.
std::uint64_t Frames();
// The keyboard handler the trainer registered; null until it does.
host::KeyboardHandlerFn KeyboardHandler();

}  // namespace flat
