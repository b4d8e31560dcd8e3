// MISC: the game timer, the ground height, random numbers and decorators.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterMiscNatives() {
    host_.OnNative(0x4F67E8ECA7D3F667, [this](NativeCall& c) { c.ReturnInt(GameTimer()); });  // GET_GAME_TIMER
    // The low end of the range, so that runs repeat.
    host_.OnNative(0xD53343AA4FB7DD28, [](NativeCall& c) { c.ReturnInt(c.Int(0)); });  // GET_RANDOM_INT_IN_RANGE
    host_.OnNative(0xE88F4D7F52A6090F, [this](NativeCall& c) {  // DECOR_SET_INT
        Entity* e = Find(c.Int(0));
        if (e != nullptr && c.Text(1) != nullptr) e->attributes[c.Text(1)] = c.Int(2);
        c.ReturnBool(e != nullptr);
    });
    host_.OnNative(0x24FA4267BB8D2431, [this](NativeCall& c) {  // GET_GROUND_Z_FOR_3D_COORD
        // A probe that finds nothing still writes its answer: 0, as the game does.
        const std::optional<float> found = ground ? ground(c.Float(0), c.Float(1), c.Float(2)) : std::nullopt;
        if (auto* groundZ = c.Pointer<float>(3)) *groundZ = found.value_or(0.0f);
        c.ReturnBool(found.has_value());
    });
}

}  // namespace sim
