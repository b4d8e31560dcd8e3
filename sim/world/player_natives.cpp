// PLAYER: who the player is.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterPlayerNatives() {
    host_.OnNative(0x096275889B8E0EE0, [this](NativeCall& c) { c.ReturnInt(playerPed); });  // PLAYER_PED_ID
    host_.OnNative(0x217E9DC48139933D, [this](NativeCall& c) { c.ReturnInt(player); });     // PLAYER_ID
    host_.OnNative(0x275F255ED201B937, [this](NativeCall& c) {                              // GET_PLAYER_PED
        c.ReturnInt(c.Int(0) == player ? playerPed : 0);
    });
    host_.OnNative(0xB48050D326E9A2F3, [this](NativeCall& c) {  // _GET_SADDLE_HORSE_FOR_PLAYER
        c.ReturnInt(c.Int(0) == player ? playerHorse : 0);
    });
}

}  // namespace sim
