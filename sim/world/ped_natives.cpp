// PED: what a ped rides or drives, how the player moves, and looks.
#include <string>

#include "sim_host.h"
#include "world.h"

namespace sim {

namespace {
// Answers script calls about peds by reading and writing the world's entities and the player's
// state. Apart from creation, a call names its ped by the handle in argument 0, which is looked up
// afresh each time, so setters aimed at an unknown handle change nothing. Gait, cores and worn
// gear of the player's ped live in me, while other peds keep gait on their entity and cores as
// named attributes. Small local lambdas register families of natives that differ only in hash, key
// or test. A ped made by the creation call is found by later calls through the handle it returned.
constexpr int kStartingCore = 50;  // the cores of a ped nothing has set yet, as the player's start
}  // namespace

void World::RegisterPedNatives() {
    // Handlers capture this lookup by copy, not by reference, because they are called after the
    // local variable has gone out of scope.
    const auto ped = [this](const NativeCall& c) { return Find(c.Int(0)); };
    host_.OnNative(0x01FEE67DB37F59B2, [this, ped](NativeCall& c) {  // IS_PED_ON_FOOT
        const Entity* p = ped(c);
        // Both links must be 0. A missing ped is neither on foot, mounted nor in a vehicle, so a
        // false here does not prove that the ped is riding.
        c.ReturnBool(p != nullptr && p->mount == 0 && p->vehicle == 0);
    });
    host_.OnNative(0x460BC76A0E10655E, [ped](NativeCall& c) {  // IS_PED_ON_MOUNT
        const Entity* p = ped(c);
        c.ReturnBool(p != nullptr && p->mount != 0);
    });
    host_.OnNative(0xE7E11B8DCBED1058, [ped](NativeCall& c) {  // GET_MOUNT
        const Entity* p = ped(c);
        c.ReturnInt(p != nullptr ? p->mount : 0);
    });
    host_.OnNative(0x997ABD671D25CA0B, [ped](NativeCall& c) {  // IS_PED_IN_ANY_VEHICLE
        const Entity* p = ped(c);
        c.ReturnBool(p != nullptr && p->vehicle != 0);
    });
    host_.OnNative(0x6094AD011A2EA87D, [ped](NativeCall& c) {  // GET_VEHICLE_PED_IS_USING
        const Entity* p = ped(c);
        c.ReturnInt(p != nullptr ? p->vehicle : 0);
    });

    // How peds move: the player as his state says, any other ped as its own.
    const auto motion = [this](std::uint64_t hash, bool (*test)(Gait gait, bool jumping, bool falling), bool player) {
        // The test is a plain function pointer and is copied into the handler along with the
        // player flag, so one handler body serves all five motion natives.
        host_.OnNative(hash, [this, test, player](NativeCall& c) {
            if (c.Int(0) == playerPed) {
                // The player's gait and jump come from me, not from his entity. Falling is passed
                // as false and registered with the player flag off, so IS_PED_FALLING answers
                // false for the player's ped even if his entity is marked as falling.
                c.ReturnBool(player && test(me.gait, me.jumping, false));
                return;
            }
            const Entity* e = Find(c.Int(0));
            c.ReturnBool(e != nullptr && test(e->gait, e->jumping, e->falling));
        });
    };
    motion(0xDE4C184B2B9B071A, [](Gait g, bool, bool) { return g == Gait::Walking; }, true);    // IS_PED_WALKING
    motion(0xC5286FFC176F28A2, [](Gait g, bool, bool) { return g == Gait::Running; }, true);    // IS_PED_RUNNING
    motion(0x57E457CD2C0FC168, [](Gait g, bool, bool) { return g == Gait::Sprinting; }, true);  // IS_PED_SPRINTING
    motion(0xCEDABC5900A0BF97, [](Gait, bool jumping, bool) { return jumping; }, true);         // IS_PED_JUMPING
    motion(0xFB92A102F1C4DFA3, [](Gait, bool, bool falling) { return falling; }, false);        // IS_PED_FALLING

    // Per-ped values kept as attributes.
    const auto set = [this](std::uint64_t hash, const char* name) {
        // Only the pointer to the name is captured. That works because the names passed in are
        // string literals, which live as long as the program; a temporary string's buffer would
        // not.
        host_.OnNative(hash, [this, name](NativeCall& c) {
            if (Entity* e = Find(c.Int(0))) e->attributes[name] = c.Int(1);
        });
    };
    set(0xB128377056A54E2A, "can ragdoll");  // SET_PED_CAN_RAGDOLL
    set(0x77FF8D35EEC6BBC4, "outfit");       // _EQUIP_META_PED_OUTFIT_PRESET
    set(0x7528720101A807A5, "cleanliness");  // _SET_PED_DAMAGE_CLEANLINESS: with the quality, the pelt
    set(0xCE6B874286D640BB, "quality");      // _SET_PED_QUALITY
    // Reads a whole number back from an attribute. The value in absent answers for a ped without
    // that attribute and also for a handle that finds no ped, so GET_PED_TYPE gives 4 and
    // IS_PED_HUMAN gives 1 in both cases.
    const auto get = [this](std::uint64_t hash, const char* name, double absent) {
        host_.OnNative(hash, [this, name, absent](NativeCall& c) {
            const Entity* e = Find(c.Int(0));
            // With no entity there is no map to search, so an empty iterator stands in. The next
            // line tests e first and therefore never compares or reads that iterator.
            const auto it = e != nullptr ? e->attributes.find(name) : std::map<std::string, double>::const_iterator{};
            c.ReturnInt(static_cast<std::int32_t>(e != nullptr && it != e->attributes.end() ? it->second : absent));
        });
    };
    get(0xFF059E1E4C01E63C, "ped type", 4);  // GET_PED_TYPE
    get(0xB980061DA992779D, "human", 1);     // IS_PED_HUMAN
    const auto count = [this](std::uint64_t hash, const char* name) {
        host_.OnNative(hash, [this, name](NativeCall& c) {
            // Indexing the map creates a missing entry as 0, so the first call leaves 1 and the
            // second 2. The number tells how often the native was called, not what it did to the
            // ped.
            if (Entity* e = Find(c.Int(0))) e->attributes[name] += 1;
        });
    };
    count(0xCC8CA3E88256E58F, "variation updates");  // _UPDATE_PED_VARIATION
    count(0x6FD7816A36615F48, "hats knocked off");   // KNOCK_OFF_PED_PROP
    count(0x56E3B78C5408D9F4, "blood cleared");      // CLEAR_PED_BLOOD_DAMAGE_BY_ZONE
    count(0x6585D955A68452A5, "dirt cleared");       // CLEAR_PED_ENV_DIRT
    count(0x7F5D88333EE8A86F, "face cleared");       // _CLEAR_PED_BLOOD_DAMAGE_FACIAL
    const auto text = [this](std::uint64_t hash, const char* name) {
        host_.OnNative(hash, [this, name](NativeCall& c) {
            Entity* e = Find(c.Int(0));
            // Both the ped and the text are tested before the assignment, since building a string
            // from a null pointer is undefined behaviour.
            if (e != nullptr && c.Text(1) != nullptr) e->texts[name] = c.Text(1);
        });
    };
    text(0x923583741DC87BCE, "stance");          // _SET_PED_DESIRED_LOCO_FOR_MODEL
    text(0x89F5E7ADECCCB49C, "movement style");  // _SET_PED_DESIRED_LOCO_MOTION_TYPE
    host_.OnNative(0x25ACFC650B65C538, [this](NativeCall& c) {  // _SET_PED_SCALE
        if (Entity* e = Find(c.Int(0))) e->scale = c.Float(1);
    });

    // Cores, overpowers and ranks: the player's in his state (indices 0 to 2),
    // any other ped's as attributes ("core N", "overpower N" in seconds, "rank N").
    const auto attribute = [this](std::uint64_t hash, void (*mine)(PlayerState&, const NativeCall&),
                                  void (*other)(Entity&, const NativeCall&)) {
        // The two callbacks capture nothing and get their target as an argument, so plain function
        // pointers are enough. The range test guards only the player's side, where argument 1
        // indexes fixed slots; for other peds the number becomes part of a key and may be
        // anything.
        host_.OnNative(hash, [this, mine, other](NativeCall& c) {
            if (c.Int(0) != playerPed) {
                if (Entity* e = Find(c.Int(0))) other(*e, c);
            } else if (c.Int(1) >= 0 && c.Int(1) < 3) {
                mine(me, c);
            }
        });
    };
    // Setting core 1 of another ped to 80 stores "core 1" = 80, which _GET_ATTRIBUTE_CORE_VALUE
    // finds under the same key. Change the key text in both places or not at all.
    attribute(
        0xC6258F41D86676E0,  // _SET_ATTRIBUTE_CORE_VALUE
        [](PlayerState& s, const NativeCall& c) { s.cores[c.Int(1)] = c.Int(2); },
        [](Entity& e, const NativeCall& c) { e.attributes["core " + std::to_string(c.Int(1))] = c.Int(2); });
    attribute(
        0xF6A7C08DF2E28B28,  // ENABLE_ATTRIBUTE_OVERPOWER
        [](PlayerState& s, const NativeCall& c) { s.overpowerSeconds[c.Int(1)] = c.Float(2); },
        [](Entity& e, const NativeCall& c) { e.attributes["overpower " + std::to_string(c.Int(1))] = c.Float(2); });
    // Switching off writes 0 seconds over the old value and keeps the key, so an overpower that
    // was ended reads 0 while one never set has no attribute.
    attribute(
        0xF8DAC3D85636C241,  // DISABLE_ATTRIBUTE_OVERPOWER
        [](PlayerState& s, const NativeCall& c) { s.overpowerSeconds[c.Int(1)] = 0.0f; },
        [](Entity& e, const NativeCall& c) { e.attributes["overpower " + std::to_string(c.Int(1))] = 0; });
    attribute(
        0x5DA12E025D47D4E5,  // SET_ATTRIBUTE_BASE_RANK
        [](PlayerState& s, const NativeCall& c) { s.attributeRanks[c.Int(1)] = c.Int(2); },
        [](Entity& e, const NativeCall& c) { e.attributes["rank " + std::to_string(c.Int(1))] = c.Int(2); });
    host_.OnNative(0x36731AC041289BB1, [this](NativeCall& c) {  // _GET_ATTRIBUTE_CORE_VALUE
        const int core = c.Int(1);
        if (c.Int(0) == playerPed) {
            // The range is tested before the slot is read, so core 3 of the player answers 0
            // instead of reading past the slots.
            c.ReturnInt(core >= 0 && core < 3 ? me.cores[core] : 0);
            return;
        }
        const Entity* e = Find(c.Int(0));
        if (e == nullptr) return;  // 0
        const auto it = e->attributes.find("core " + std::to_string(core));
        // An existing ped whose core was never set answers 50, while an unknown handle has already
        // left with 0. A core set to 0 has its attribute and so answers 0, not 50.
        c.ReturnInt(it != e->attributes.end() ? static_cast<std::int32_t>(it->second) : kStartingCore);
    });
    host_.OnNative(0x675680D089BFA21F, [this](NativeCall& c) {  // _RESTORE_PED_STAMINA
        if (Entity* e = Find(c.Int(0))) e->attributes["stamina"] = c.Float(1);
    });
    host_.OnNative(0x5653AB26C82938CF, [this](NativeCall& c) {  // _SET_CHAR_EXPRESSION: 0xA28B is a horse's sex
        Entity* e = Find(c.Int(0));
        // Other expression indices are ignored, so they cannot overwrite the stored sex.
        if (e != nullptr && c.Int(1) == 0xA28B) e->attributes["sex"] = c.Float(2);
    });
    host_.OnNative(0x283978A15512B2FE, [this](NativeCall& c) {  // _SET_RANDOM_OUTFIT_VARIATION
        // How often, and with what the last call asked.
        if (Entity* e = Find(c.Int(0))) {
            e->attributes["random outfits"] += 1;
            e->attributes["random outfit"] = c.Int(1);
        }
    });
    host_.OnNative(0xBB9CE077274F6A1B, [this](NativeCall& c) {  // TASK_WANDER_STANDARD
        if (Entity* e = Find(c.Int(0))) {
            // The attribute outlasts the task: CLEAR_PED_TASKS empties the task text but leaves
            // this mark, which therefore says that the ped was once told to wander.
            e->attributes["wandering"] = 1;
            e->task = "wander";
        }
    });

    // Gear the player wears, by category; the two shop items put their category back on.
    host_.OnNative(0xD710A5007C2AC539, [this](NativeCall& c) {  // REMOVE_TAG_FROM_META_PED
        // The category is kept with the value false, not erased. Calls for any other ped are
        // dropped, because gear is tracked for the player alone.
        if (c.Int(0) == playerPed) me.gearWorn[c.U32(1)] = false;
    });
    host_.OnNative(0xFB4891BD7578CDC1, [this](NativeCall& c) {  // _IS_META_PED_USING_COMPONENT
        // The handle is compared first, so a question about another ped answers false without
        // touching the gear table.
        c.ReturnBool(c.Int(0) == playerPed && me.gearWorn[c.U32(1)]);
    });
    host_.OnNative(0xD3A7B003ED343FD9, [this](NativeCall& c) {  // _APPLY_SHOP_ITEM_TO_PED
        if (c.Int(0) != playerPed) return;
        // The first hash is the shop item, the second the category it fills.
        // REMOVE_TAG_FROM_META_PED and _IS_META_PED_USING_COMPONENT use the category, so removing
        // it and then applying the item makes the category read as worn again.
        if (c.U32(1) == 0x3EC38679) me.gearWorn[0x94504D26] = true;  // a satchel
        if (c.U32(1) == 0x359EFAD0) me.gearWorn[0xB6B6122D] = true;  // an off-hand holster
    });

    host_.OnNative(0xD49F9B0955C367DE, [this](NativeCall& c) {  // CREATE_PED
        const std::uint32_t model = c.U32(0);
        // The model has to be loaded before this call, so a script requests it and waits first.
        // Setting failCreations makes the call fail even then, which lets a caller's failure path
        // be exercised.
        if (failCreations || !ModelLoaded(model)) return;  // handle 0
        c.ReturnInt(Spawn(EntityKind::Ped, model, {c.Float(1), c.Float(2), c.Float(3)}, c.Float(4)));
    });
}

}  // namespace sim
