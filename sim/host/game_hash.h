#pragma once
#include <cstdint>
#include <string_view>

namespace sim {
// The game's name hash: Jenkins one-at-a-time over the lower-cased name.
constexpr std::uint32_t GameHash(std::string_view name) {
    std::uint32_t h = 0;
    for (char ch : name) {
        const char lower = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
        h += static_cast<unsigned char>(lower);
        h += h << 10;
        h ^= h >> 6;
    }
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    return h;
}
static_assert(GameHash("WEAPON_UNARMED") == 0xA2719263);
}  // namespace sim
