#pragma once
// The public names and parameter lists of the game's natives, from the
// reference list compiled into the simulator.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct NativeInfo {
    std::uint64_t hash = 0;
    std::string space;  // the game area: PLAYER, ENTITY, HUD...
    std::string name;
    int paramCount = -1;  // -1 when the list does not know it
    std::vector<std::string> paramTypes;
    std::vector<bool> textParams;     // per parameter: a const char* argument
    std::vector<bool> pointerParams;  // per parameter: any other pointer
    std::string returns;
};

// Null when the hash is not in the list.
const NativeInfo* FindNative(std::uint64_t hash);
const NativeInfo* FindNativeByName(std::string_view name);
const std::vector<NativeInfo>& AllNatives();
// The simulator's own short table of natives the reference list lacks or gives
// no parameter count (text natives the trainer calls), with the count the game
// takes. The names are ours, for messages; the trace keeps to the list's.
// Null when the hash is not in it.
const NativeInfo* FindUnlistedNative(std::uint64_t hash);
const std::vector<NativeInfo>& UnlistedNatives();

}  // namespace sim
