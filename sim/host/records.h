#pragma once
// Records that grow with a session keep only their newest entries: once a
// list holds twice the number kept, its older part goes in one move, so an
// append stays cheap and a long session's memory stays flat.
#include <cstddef>
#include <vector>

namespace sim {

// Call after each append. Returns how many of the oldest entries went.
template <typename T>
std::size_t KeepNewest(std::vector<T>& records, std::size_t kept) {
    if (records.size() < 2 * kept || records.size() <= kept) return 0;
    const std::size_t dropped = records.size() - kept;
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(dropped));
    return dropped;
}

}  // namespace sim
