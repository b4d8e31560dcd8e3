// WEAPON: weapons given to peds, the one in hand and its ammunition.
#include <string>

#include "sim_host.h"
#include "world.h"

namespace sim {

// Records which weapons a ped has been given, their ammunition and the one in hand. Everything is
// an attribute on the ped's entity, keyed by the weapon hash in decimal, as in "weapon 5" and
// "ammo 5". The weapon in hand is also copied to the player's state, which answers for his ped.
void World::RegisterWeaponNatives() {
    const auto equip = [this](int ped, std::uint32_t weapon) {
        if (Entity* e = Find(ped)) e->attributes["weapon in hand"] = weapon;
        if (ped == playerPed) me.weaponInHand = weapon;
    };
    host_.OnNative(0x5E3BDDBCB83F3D84, [this, equip](NativeCall& c) {  // GIVE_WEAPON_TO_PED
        Entity* e = Find(c.Int(0));
        if (e == nullptr) return;
        e->attributes["weapon " + std::to_string(c.U32(1))] = 1;
        e->attributes["ammo " + std::to_string(c.U32(1))] = c.Int(2);
        if (c.Bool(3)) equip(c.Int(0), c.U32(1));
    });
    host_.OnNative(0xADF692B254977C0C, [equip](NativeCall& c) {  // SET_CURRENT_PED_WEAPON
        if (c.Bool(2)) equip(c.Int(0), c.U32(1));
    });
    host_.OnNative(0x14E56BC5B5DB6A19, [this](NativeCall& c) {  // SET_PED_AMMO
        if (Entity* e = Find(c.Int(0))) e->attributes["ammo " + std::to_string(c.U32(1))] = c.Int(2);
    });
    host_.OnNative(0x8425C5F057012DAB, [this](NativeCall& c) {  // _GET_PED_CURRENT_HELD_WEAPON
        if (c.Int(0) == playerPed) return c.ReturnU32(me.weaponInHand);
        const Entity* e = Find(c.Int(0));
        const auto it = e != nullptr ? e->attributes.find("weapon in hand") : std::map<std::string, double>::const_iterator{};
        // A double holds every 32-bit hash exactly, so the cast returns the stored hash unchanged.
        // Peds with no recorded weapon, and unknown handles, answer with the bare-hands hash.
        c.ReturnU32(e != nullptr && it != e->attributes.end() ? static_cast<std::uint32_t>(it->second) : 0xA2719263u);
    });
}

}  // namespace sim
