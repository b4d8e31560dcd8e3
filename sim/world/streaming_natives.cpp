// STREAMING: models that are valid or not and load over frames, and animation
// dictionaries that load some frames after their request.
#include "game_hash.h"
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterStreamingNatives() {
    // The vehicle page asks this one as its second model test; the list's name for it is IS_MODEL_VALID.
    host_.OnNative(0x392C8D8E07B70EFC, [this](NativeCall& c) { c.ReturnBool(ModelOf(c.U32(0)).vehicle); });
    host_.OnNative(0xD6F3B6D7716CFF8E, [this](NativeCall& c) { c.ReturnBool(ModelOf(c.U32(0)).valid); });  // IS_MODEL_IN_CDIMAGE
    host_.OnNative(0xFA28FE3A6246FC30, [this](NativeCall& c) {  // REQUEST_MODEL
        Model& m = ModelOf(c.U32(0));
        if (!m.requestedAt) m.requestedAt = host_.Frame();
    });
    host_.OnNative(0x1283B8B89DD5D1B6, [this](NativeCall& c) { c.ReturnBool(ModelLoaded(c.U32(0))); });  // HAS_MODEL_LOADED
    host_.OnNative(0x4AD96EF928BD4F9A, [this](NativeCall& c) {  // SET_MODEL_AS_NO_LONGER_NEEDED
        ModelOf(c.U32(0)).requestedAt.reset();
    });
    host_.OnNative(0xA862A2AD321F94B4, [this](NativeCall& c) {  // REQUEST_ANIM_DICT
        if (c.Text(0) == nullptr) return;
        AnimDict& d = animDicts_[GameHash(c.Text(0))];
        if (!d.requestedAt) d.requestedAt = host_.Frame();
    });
    // Listed as DOES_ANIM_DICT_EXIST; the trainer asks it whether a requested dictionary has loaded.
    host_.OnNative(0x537F44CB0D7F150D, [this](NativeCall& c) {
        c.ReturnBool(c.Text(0) != nullptr && AnimDictLoaded(c.Text(0)));
    });
}

}  // namespace sim
