// MISC: the game timer.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterMiscNatives() {
    host_.OnNative(0x4F67E8ECA7D3F667, [this](NativeCall& c) { c.ReturnInt(GameTimer()); });  // GET_GAME_TIMER
}

}  // namespace sim
