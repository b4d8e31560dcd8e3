// VEHICLE: creation, seats, explosion and setting on the ground.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterVehicleNatives() {
    host_.OnNative(0xAF35D0D2583051B0, [this](NativeCall& c) {  // CREATE_VEHICLE
        const std::uint32_t model = c.U32(0);
        // Handle 0 for a model that is not loaded, or loaded but no vehicle.
        if (failCreations || !ModelLoaded(model) || !ModelOf(model).vehicle) return;
        c.ReturnInt(Spawn(EntityKind::Vehicle, model, {c.Float(1), c.Float(2), c.Float(3)}, c.Float(4)));
    });
    host_.OnNative(0xF75B0D629E1C063D, [this](NativeCall& c) {  // SET_PED_INTO_VEHICLE
        EnterVehicle(c.Int(0), c.Int(1), c.Int(2));
    });
    host_.OnNative(0x75DCED9EEC5769D7, [this](NativeCall& c) {  // EXPLODE_VEHICLE
        Entity* v = Find(c.Int(0));
        if (v == nullptr || v->kind != EntityKind::Vehicle) return;
        v->dead = true;
        v->attributes["explosions"] += 1;
    });
    host_.OnNative(0x7263332501E07F52, [this](NativeCall& c) {  // SET_VEHICLE_ON_GROUND_PROPERLY
        Entity* v = Find(c.Int(0));
        if (v == nullptr || v->kind != EntityKind::Vehicle) return;
        const std::optional<float> height = ground(v->position.x, v->position.y, v->position.z);
        if (!height) return;  // false: no ground found under it
        Place(v->handle, {v->position.x, v->position.y, *height});
        v->attributes["set on ground"] += 1;
        c.ReturnBool(true);
    });
    // SET_ENTITY_AS_MISSION_ENTITY is answered with the other entity natives.
}

}  // namespace sim
