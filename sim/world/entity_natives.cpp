// ENTITY: existence, placement and deletion.
#include <cstring>

#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterEntityNatives() {
    host_.OnNative(0xD42BD6EB2E0F1677, [this](NativeCall& c) { c.ReturnBool(Exists(c.Int(0))); });  // DOES_ENTITY_EXIST
    const auto place = [this](NativeCall& c) {  // SET_ENTITY_COORDS, SET_ENTITY_COORDS_NO_OFFSET
        if (Entity* e = Find(c.Int(0))) e->position = {c.Float(1), c.Float(2), c.Float(3)};
    };
    host_.OnNative(0x06843DA7060A026B, place);
    host_.OnNative(0x239A3351AC1DA385, place);
    host_.OnNative(0xA86D5F069399F44D, [this](NativeCall& c) {  // GET_ENTITY_COORDS
        const Entity* e = Find(c.Int(0));
        const Vec3 p = e != nullptr ? e->position : Vec3{};
        c.ReturnVector(p.x, p.y, p.z);
    });
    host_.OnNative(0xC230DD956E2F5507, [this](NativeCall& c) {  // GET_ENTITY_HEADING
        const Entity* e = Find(c.Int(0));
        c.ReturnFloat(e != nullptr ? e->heading : 0.0f);
    });
    host_.OnNative(0xDA76A9F39210D365, [this](NativeCall& c) {  // GET_ENTITY_MODEL
        const Entity* e = Find(c.Int(0));
        c.ReturnU32(e != nullptr ? e->model : 0);
    });
    host_.OnNative(0xCF8176912DDA4EA5, [this](NativeCall& c) {  // IS_ENTITY_A_PED
        const Entity* e = Find(c.Int(0));
        c.ReturnBool(e != nullptr && (e->kind == EntityKind::Ped || e->kind == EntityKind::Horse));
    });
    host_.OnNative(0x7D5B1F88E7504BBA, [this](NativeCall& c) {  // IS_ENTITY_DEAD
        const Entity* e = Find(c.Int(0));
        c.ReturnBool(e != nullptr && e->dead);
    });
    // Deletions take the handle by address and clear it, as the game does.
    const auto remove = [this](NativeCall& c) {
        if (auto* handle = c.Pointer<std::int32_t>(0)) {
            Remove(*handle);
            *handle = 0;
        }
    };
    host_.OnNative(0x4CD38C78BD19A497, remove);  // DELETE_ENTITY
    host_.OnNative(0x931914268722C263, remove);  // DELETE_OBJECT
    host_.OnNative(0xE20A909D8C4A70F8, remove);  // DELETE_VEHICLE
}

}  // namespace sim
