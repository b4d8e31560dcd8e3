// TASK: what a ped does. Scenarios started by name or at the nearest scenario
// point, clips from animation dictionaries, emotes, and clearing them all.
#include <cmath>

#include "sim_host.h"
#include "world.h"

namespace sim {

namespace {
float Distance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }
}  // namespace

void World::RegisterTaskNatives() {
    // A task acts only on a ped that exists; the trainer may well pass handle 0.
    const auto activity = [this](const NativeCall& c) -> PedActivity* {
        return Exists(c.Int(0)) ? &ActivityOf(c.Int(0)) : nullptr;
    };
    host_.OnNative(0x524B54361229154F, [activity](NativeCall& c) {  // TASK_START_SCENARIO_IN_PLACE_HASH
        PedActivity* a = activity(c);
        if (a == nullptr || c.U32(1) == 0) return;  // hash 0 (an empty name) is no scenario
        *a = PedActivity{};
        a->scenario = c.U32(1);
    });
    host_.OnNative(0x9FDA1B3D7E7028B3, [this, activity](NativeCall& c) {  // TASK_USE_NEAREST_SCENARIO_CHAIN_TO_COORD
        PedActivity* a = activity(c);
        if (a == nullptr) return;
        const Vec3 from{c.Float(1), c.Float(2), c.Float(3)};
        const ScenarioPoint* nearest = nullptr;
        for (const ScenarioPoint& p : scenarioPoints) {
            if (Distance(p.at, from) > c.Float(4)) continue;
            if (nearest == nullptr || Distance(p.at, from) < Distance(nearest->at, from)) nearest = &p;
        }
        if (nearest == nullptr) return;
        *a = PedActivity{};
        a->scenario = nearest->scenario;
    });
    host_.OnNative(0xAA135F9482C82CC3, [activity](NativeCall& c) {  // IS_PED_ACTIVE_IN_SCENARIO
        const PedActivity* a = activity(c);
        c.ReturnBool(a != nullptr && a->scenario != 0);
    });
    host_.OnNative(0xEA47FE3719165B94, [this, activity](NativeCall& c) {  // TASK_PLAY_ANIM
        PedActivity* a = activity(c);
        // A clip plays only from a dictionary the game has loaded.
        if (a == nullptr || c.Text(1) == nullptr || c.Text(2) == nullptr || !AnimDictLoaded(c.Text(1))) return;
        *a = PedActivity{};
        a->dictionary = c.Text(1);
        a->clip = c.Text(2);
        Find(c.Int(0))->task = std::string("anim ") + c.Text(1) + " " + c.Text(2);
    });
    host_.OnNative(0xB31A277C1AC7B7FF, [activity](NativeCall& c) {  // TASK_PLAY_EMOTE_WITH_HASH
        PedActivity* a = activity(c);
        if (a == nullptr || c.U32(3) == 0) return;
        *a = PedActivity{};
        a->emote = c.U32(3);
    });
    host_.OnNative(0xE1EF3C1216AFF2CD, [this, activity](NativeCall& c) {  // CLEAR_PED_TASKS
        if (PedActivity* a = activity(c)) *a = PedActivity{};
        if (Entity* e = Find(c.Int(0))) e->task.clear();
    });
    host_.OnNative(0xAAA34F8A7CB32098, [this, activity](NativeCall& c) {  // CLEAR_PED_TASKS_IMMEDIATELY
        if (PedActivity* a = activity(c)) *a = PedActivity{};
        if (Entity* e = Find(c.Int(0))) {
            e->attributes["tasks cleared"] += 1;
            // Cleared at once, a rider is off his horse in the same frame.
            e->mount = 0;
        }
    });
}

}  // namespace sim
