#pragma once
// What a frame of the trainer costs besides time: heap allocations (operator
// new, malloc, calloc, realloc, strdup) and file opens in the game folder.
#include <cstdint>
#include <filesystem>

namespace counters {

// Heap allocations since the program started.
std::uint64_t Allocations();

// Counts opens of files in one folder, from outside the code that opens them.
class FileOpens {
public:
    explicit FileOpens(const std::filesystem::path& folder);
    ~FileOpens();
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;
    // Opens since the last call.
    std::uint64_t Take();

private:
    int fd_ = -1;
};

}  // namespace counters
