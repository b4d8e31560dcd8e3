// PED and TASK: what spawned peds and bodyguards are set up with, the task
// each was given last, and the player's group with its members and formation.
#include <string>

#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterPedTaskNatives() {
    // Values set on an entity: kept as attributes under the name given, or
    // under the name and the first integer argument ("combat attribute 46").
    const auto set = [this](std::uint64_t hash, const char* name) {
        host_.OnNative(hash, [this, name](NativeCall& c) {
            if (Entity* e = Find(c.Int(0))) e->attributes[name] = c.Int(1);
        });
    };
    const auto setNumbered = [this](std::uint64_t hash, const char* name) {
        host_.OnNative(hash, [this, name](NativeCall& c) {
            if (Entity* e = Find(c.Int(0))) e->attributes[std::string(name) + " " + std::to_string(c.Int(1))] = c.Int(2);
        });
    };
    set(0xFBFC4473F66CE344, "dynamic");                    // SET_ENTITY_DYNAMIC
    set(0x0DF7692B1D9E7BA7, "alpha");                      // SET_ENTITY_ALPHA
    set(0xC8A9481A01E63C28, "random components");          // SET_PED_RANDOM_COMPONENT_VARIATION
    set(0x9F8AA94D6D97DBF4, "blocks non-temporary events");  // SET_BLOCKING_OF_NON_TEMPORARY_EVENTS
    set(0xC7622C0D36B2FDA8, "combat ability");             // SET_PED_COMBAT_ABILITY
    set(0x4D9CA1009AFBD057, "combat movement");            // SET_PED_COMBAT_MOVEMENT
    setNumbered(0x1913FE4CBF41C463, "config flag");        // SET_PED_CONFIG_FLAG
    setNumbered(0x9F7794730795E019, "combat attribute");   // SET_PED_COMBAT_ATTRIBUTES
    setNumbered(0x70A2D1137C8ED7C9, "flee attributes");    // SET_PED_FLEE_ATTRIBUTES
    host_.OnNative(0x9CC8314DFEDE441E, [this](NativeCall& c) {  // SET_ENTITY_ROTATION
        if (Entity* e = Find(c.Int(0))) {
            e->attributes["rotation x"] = c.Float(1);
            e->attributes["rotation y"] = c.Float(2);
            e->attributes["rotation z"] = c.Float(3);
        }
    });
    host_.OnNative(0x0EF1AFB18649E015, [this](NativeCall& c) {  // SET_ENTITY_CAN_BE_DAMAGED_BY_RELATIONSHIP_GROUP
        if (Entity* e = Find(c.Int(0))) e->attributes["damaged by group " + std::to_string(c.U32(2))] = c.Int(1);
    });
    host_.OnNative(0x66B57B72E0836A76, [this](NativeCall& c) {  // SET_PED_CAN_BE_TARGETTED_BY_PLAYER
        if (Entity* e = Find(c.Int(0))) e->attributes["targetable"] = c.Int(2);
    });
    // Relationship groups are hashes: a new ped is in none (0).
    host_.OnNative(0xC80A74AC829DDD92, [this](NativeCall& c) {  // SET_PED_RELATIONSHIP_GROUP_HASH
        if (Entity* e = Find(c.Int(0))) e->relationshipGroup = c.U32(1);
    });
    host_.OnNative(0x7DBDD04862D95F04, [this](NativeCall& c) {  // GET_PED_RELATIONSHIP_GROUP_HASH
        const Entity* e = Find(c.Int(0));
        c.ReturnU32(e != nullptr ? e->relationshipGroup : 0);
    });
    host_.OnNative(0xF25DF915FA38C5F3, [this](NativeCall& c) {  // REMOVE_ALL_PED_WEAPONS
        Entity* e = Find(c.Int(0));
        if (e == nullptr) return;
        std::erase_if(e->attributes, [](const auto& a) {
            return a.first.rfind("weapon ", 0) == 0 || a.first.rfind("ammo ", 0) == 0;
        });
        e->attributes["weapons removed"] += 1;
    });

    // Tasks: the last one given, by name. Clearing, wandering and clips are
    // answered with the other activities (task_natives.cpp, ped_natives.cpp).
    const auto task = [this](std::uint64_t hash, const char* name) {
        host_.OnNative(hash, [this, name](NativeCall& c) {
            if (Entity* e = Find(c.Int(0))) e->task = name;
        });
    };
    task(0x176CECF6F920D707, "");            // CLEAR_PED_SECONDARY_TASK
    task(0x322BFDEA666E2B0E, "scenario");    // _TASK_USE_NEAREST_SCENARIO_TO_COORD
    task(0xF2EAB31979A7F910, "hands up");    // TASK_HANDS_UP
    host_.OnNative(0xF166E48407BAC484, [this](NativeCall& c) {  // TASK_COMBAT_PED
        if (Entity* e = Find(c.Int(0))) e->task = "combat " + std::to_string(c.Int(1));
    });

    // Groups: the player's ped leads playerGroup; other peds join and leave.
    host_.OnNative(0xF162E133B4E7A675, [this](NativeCall& c) {  // GET_PED_GROUP_INDEX
        const Entity* e = Find(c.Int(0));
        c.ReturnInt(c.Int(0) == playerPed ? playerGroup : e != nullptr ? e->group : 0);
    });
    host_.OnNative(0x9F3480FE65DB31B5, [this](NativeCall& c) {  // SET_PED_AS_GROUP_MEMBER
        if (Entity* e = Find(c.Int(0))) e->group = c.Int(1);
    });
    host_.OnNative(0x5891CAC5D4ACFF74, [this](NativeCall& c) {  // IS_PED_IN_GROUP
        const Entity* e = Find(c.Int(0));
        c.ReturnBool(e != nullptr && e->group != 0);
    });
    host_.OnNative(0xED74007FFB146BC2, [this](NativeCall& c) {  // REMOVE_PED_FROM_GROUP
        if (Entity* e = Find(c.Int(0))) e->group = 0;
    });
    host_.OnNative(0xCE2F5FC3AF7E8C1E, [this](NativeCall& c) {  // SET_GROUP_FORMATION
        formations[c.Int(0)] = c.Int(1);
    });
}

}  // namespace sim
