// LAW: the wanted level and the bounty on the player.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterLawNatives() {
    host_.OnNative(0xD7FA719CB54866C2, [this](NativeCall& c) { me.wantedMultiplier = c.Float(0); });  // SET_WANTED_LEVEL_MULTIPLIER
    host_.OnNative(0xA80FF73F772ACF6A, [this](NativeCall& c) {  // SET_WANTED_SCORE
        if (c.Int(0) == player) me.wantedScore = c.Int(1);
    });
    host_.OnNative(0x093A9D1F72DF0D19, [this](NativeCall& c) {  // SET_BOUNTY
        if (c.Int(0) == player) me.bounty = c.Int(1);
    });
}

}  // namespace sim
