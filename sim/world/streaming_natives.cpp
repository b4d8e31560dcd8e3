// STREAMING: models that are valid or not and load over frames.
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
}

}  // namespace sim
