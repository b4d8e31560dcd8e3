// MAP: the waypoint the player set on the map.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterMapNatives() {
    host_.OnNative(0x202B1BBFC6AB5EE4, [this](NativeCall& c) { c.ReturnBool(waypoint.has_value()); });  // IS_WAYPOINT_ACTIVE
    host_.OnNative(0x29B30D07C3F7873B, [this](NativeCall& c) {  // _GET_WAYPOINT_COORDS
        const Vec3 w = waypoint.value_or(Vec3{});
        c.ReturnVector(w.x, w.y, w.z);
    });
}

}  // namespace sim
