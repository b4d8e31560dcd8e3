// FIRE and the special guns' effects: explosions, fires, lightning and single
// bullets, each recorded where and when it happened.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::KillPedsNear(Vec3 at, float radius) {
    for (auto& [handle, e] : entities_) {
        if (e.dead || (e.kind != EntityKind::Ped && e.kind != EntityKind::Horse)) continue;
        const float dx = e.position.x - at.x, dy = e.position.y - at.y, dz = e.position.z - at.z;
        if (dx * dx + dy * dy + dz * dz > radius * radius) continue;
        // An invincible ped, or the player with his own switched on, lives through it.
        const auto inv = e.attributes.find("invincible");
        if (inv != e.attributes.end() && inv->second != 0) continue;
        if (handle == playerPed && me.invincible) continue;
        e.dead = true;
        e.attributes["health"] = 0;
    }
}

void World::RegisterFireNatives() {
    host_.OnNative(0xD84A917A64D4D016, [this](NativeCall& c) {  // ADD_OWNED_EXPLOSION
        const Vec3 at{c.Float(1), c.Float(2), c.Float(3)};
        Note(explosions, {host_.Frame(), c.Int(0), at, c.Int(4)});
        KillPedsNear(at, kExplosionKillRadius);
    });
    host_.OnNative(0x6B83617E04503888, [this](NativeCall& c) {  // START_SCRIPT_FIRE
        Note(fires, {host_.Frame(), {c.Float(0), c.Float(1), c.Float(2)}, 0});
        c.ReturnInt(++firesStarted_);
    });
    host_.OnNative(0xC4DC7418A44D6822, [this](NativeCall& c) {  // START_ENTITY_FIRE
        const Entity* e = Find(c.Int(0));
        if (e == nullptr) return;
        Note(fires, {host_.Frame(), e->position, e->handle});
        ++firesStarted_;
    });
    host_.OnNative(0x67943537D179597C, [this](NativeCall& c) {  // _FORCE_LIGHTNING_FLASH_AT_COORDS
        Note(lightning, {host_.Frame(), {c.Float(0), c.Float(1), c.Float(2)}});
    });
    host_.OnNative(0x867654CBC7606F2C, [this](NativeCall& c) {  // SHOOT_SINGLE_BULLET_BETWEEN_COORDS
        Note(bullets, {host_.Frame(), {c.Float(0), c.Float(1), c.Float(2)}, {c.Float(3), c.Float(4), c.Float(5)},
                       c.U32(8), c.Int(9)});
    });
}

}  // namespace sim
