// ENTITY: existence, placement, offsets, visibility, health, invincibility, forces,
// collision, release and deletion.
#include <cmath>
#include <cstring>

#include "sim_host.h"
#include "world.h"

namespace sim {

namespace {
constexpr int kMaxHealth = 100;  // the maximum every entity reports unless a test sets "max health"
}  // namespace

void World::RegisterEntityNatives() {
    host_.OnNative(0xD42BD6EB2E0F1677, [this](NativeCall& c) { c.ReturnBool(Exists(c.Int(0))); });  // DOES_ENTITY_EXIST
    const auto place = [this](NativeCall& c) {  // SET_ENTITY_COORDS, SET_ENTITY_COORDS_NO_OFFSET
        Place(c.Int(0), {c.Float(1), c.Float(2), c.Float(3)});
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
    host_.OnNative(0xCF2B9C0645C4651B, [this](NativeCall& c) {  // SET_ENTITY_HEADING
        Turn(c.Int(0), c.Float(1));
    });
    host_.OnNative(0x1899F328B0E12848, [this](NativeCall& c) {  // GET_OFFSET_FROM_ENTITY_IN_WORLD_COORDS
        // Heading 0 faces +y and turns anticlockwise: ahead is (-sin, cos), right is (cos, sin).
        const Entity* e = Find(c.Int(0));
        const Vec3 p = e != nullptr ? e->position : Vec3{};
        const double h = (e != nullptr ? e->heading : 0.0f) * 3.14159265358979323846 / 180.0;
        const double right = c.Float(1), ahead = c.Float(2), up = c.Float(3);
        c.ReturnVector(static_cast<float>(p.x + right * std::cos(h) - ahead * std::sin(h)),
                       static_cast<float>(p.y + right * std::sin(h) + ahead * std::cos(h)),
                       static_cast<float>(p.z + up));
    });
    host_.OnNative(0x1C99BB7B6E96D16F, [this](NativeCall& c) {  // SET_ENTITY_VELOCITY
        if (Entity* e = Find(c.Int(0))) {
            e->attributes["velocity x"] = c.Float(1);
            e->attributes["velocity y"] = c.Float(2);
            e->attributes["velocity z"] = c.Float(3);
        }
    });
    // Looting: the state is a whole 64-bit value; damage by the player is a flag.
    host_.OnNative(0x8DE41E9902E85756, [this](NativeCall& c) {  // _IS_ENTITY_FULLY_LOOTED
        const Entity* e = Find(static_cast<int>(c.Slot(0)));
        const auto it = e != nullptr ? e->attributes.find("loot state") : std::map<std::string, double>::const_iterator{};
        c.ReturnU64(e != nullptr && it != e->attributes.end() ? static_cast<std::uint64_t>(it->second) : 0);
    });
    host_.OnNative(0x6BCF5F3D8FFE988D, [this](NativeCall& c) {  // _SET_ENTITY_FULLY_LOOTED
        if (Entity* e = Find(static_cast<int>(c.Slot(0)))) e->attributes["loot state"] = static_cast<double>(c.Slot(1));
    });
    host_.OnNative(0x7B6E7BEC1143AC86, [this](NativeCall& c) {  // HAS_ENTITY_BEEN_DAMAGED_BY_ENTITY
        const Entity* e = Find(static_cast<int>(c.Slot(0)));
        const auto it = e != nullptr ? e->attributes.find("damaged by player") : std::map<std::string, double>::const_iterator{};
        c.ReturnBool(static_cast<int>(c.Slot(1)) == playerPed && e != nullptr && it != e->attributes.end() && it->second != 0);
    });
    host_.OnNative(0xBB19AC7D4DCEFD0F, [this](NativeCall& c) {  // CLEAR_ENTITY_LAST_DAMAGE_ENTITY
        if (Entity* e = Find(c.Int(0))) e->attributes["damaged by player"] = 0;
    });
    host_.OnNative(0xAC2767ED8BDFAB15, [this](NativeCall& c) {  // SET_ENTITY_HEALTH
        if (Entity* e = Find(c.Int(0))) {
            e->attributes["health"] = c.Int(1);
            if (c.Int(1) <= 0) e->dead = true;
        }
    });
    host_.OnNative(0x15D757606D170C3C, [this](NativeCall& c) {  // GET_ENTITY_MAX_HEALTH
        // A ped or horse the game knows has a maximum; a test may set it, to 0 even.
        const Entity* e = Find(c.Int(0));
        if (e == nullptr) return;  // 0
        const auto it = e->attributes.find("max health");
        c.ReturnInt(it != e->attributes.end() ? static_cast<std::int32_t>(it->second) : kMaxHealth);
    });
    host_.OnNative(0xA5C38736C426FCB8, [this](NativeCall& c) {  // SET_ENTITY_INVINCIBLE
        if (Entity* e = Find(c.Int(0))) e->attributes["invincible"] = c.Bool(1) ? 1 : 0;
    });
    host_.OnNative(0xDC19C288082E586E, [this](NativeCall& c) {  // SET_ENTITY_AS_MISSION_ENTITY
        if (Entity* e = Find(c.Int(0))) e->attributes["mission entity"] = 1;
    });
    host_.OnNative(0x1794B4FCC84D812F, [this](NativeCall& c) {  // SET_ENTITY_VISIBLE
        if (Entity* e = Find(c.Int(0))) e->attributes["visible"] = c.Bool(1) ? 1 : 0;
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
    host_.OnNative(0xF66F820909453B8C, [this](NativeCall& c) {  // SET_ENTITY_COLLISION
        if (Entity* e = Find(c.Int(0))) e->attributes["collision"] = c.Bool(1) ? 1 : 0;
    });
    host_.OnNative(0xE0580EC84813875A, [this](NativeCall& c) {  // SET_ENTITY_COMPLETELY_DISABLE_COLLISION
        if (Entity* e = Find(c.Int(0))) e->attributes["collision completely disabled"] = c.Bool(1) ? 1 : 0;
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
    // Releases clear the handle the same way, but the entity stays until deleted.
    const auto release = [this](NativeCall& c) {
        if (auto* handle = c.Pointer<std::int32_t>(0)) {
            if (Entity* e = Find(*handle)) e->noLongerNeeded = true;
            *handle = 0;
        }
    };
    host_.OnNative(0x4971D2F8162B9674, release);  // SET_ENTITY_AS_NO_LONGER_NEEDED
    host_.OnNative(0x2595DD4236549CE3, release);  // SET_PED_AS_NO_LONGER_NEEDED
    host_.OnNative(0x629BFA74418D6239, release);  // SET_VEHICLE_AS_NO_LONGER_NEEDED
    host_.OnNative(0xF15E8F5D333F09C4, [this](NativeCall& c) {  // APPLY_FORCE_TO_ENTITY
        Note(forces[c.Int(0)], {host_.Frame(), c.Int(1), {c.Float(2), c.Float(3), c.Float(4)},
                                {c.Float(5), c.Float(6), c.Float(7)}, c.Int(8), c.Bool(9), c.Bool(10), c.Bool(11),
                                c.Bool(12), c.Bool(13)});
        // Entities come and go: the lists of those the world no longer has go
        // once there are many, the entity just pushed kept.
        if (forces.size() >= 2 * Kept())
            std::erase_if(forces, [this, pushed = c.Int(0)](const auto& entry) {
                return entry.first != pushed && !Exists(entry.first);
            });
    });
}

}  // namespace sim
