#pragma once
// What a frame of the trainer costs besides time: heap allocations (operator
// new, malloc, calloc, realloc, strdup), the heap bytes held, and file opens
// (open, fopen and what the C++ streams call underneath).
#include <cstdint>

namespace counters {

// Heap allocations since the program started.
std::uint64_t Allocations();

// Heap bytes held now (each block's usable size), from the same allocations
// less what free and operator delete gave back.
std::int64_t LiveBytes();

// Files opened since the program started.
std::uint64_t FileOpens();

}  // namespace counters
