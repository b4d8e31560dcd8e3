#pragma once
// What a frame of the trainer costs besides time: heap allocations (operator
// new, malloc, calloc, realloc, strdup) and file opens (open, fopen and what
// the C++ streams call underneath).
#include <cstdint>

namespace counters {

// Heap allocations since the program started.
std::uint64_t Allocations();

// Files opened since the program started.
std::uint64_t FileOpens();

}  // namespace counters
