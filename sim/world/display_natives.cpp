// HUD, MAP and GRAPHICS: parts of the display hidden, the map's fog, and the
// full-screen effects playing.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterDisplayNatives() {
    // The trainer hides a part through the first of these and shows it through the second.
    host_.OnNative(0x4CC5F2FC1332577F, [this](NativeCall& c) { hiddenHud.insert(c.U32(0)); });  // _ENABLE_HUD_CONTEXT
    host_.OnNative(0x8BC7C1F929D07BF3, [this](NativeCall& c) { hiddenHud.erase(c.U32(0)); });   // _DISABLE_HUD_CONTEXT
    host_.OnNative(0x4B8F743A4A6D2FF8, [this](NativeCall& c) { mapFogHidden = c.Bool(0); });    // SET_MINIMAP_HIDE_FOW
    host_.OnNative(0xF8096DF9B87246E3, [this](NativeCall&) {  // _REVEAL_MINIMAP_FOW: reveals only with the fog hidden
        if (mapFogHidden) mapRevealed = true;
    });
    host_.OnNative(0x4102732DF6B4005F, [this](NativeCall& c) {  // ANIMPOSTFX_PLAY
        if (c.Text(0) != nullptr) screenEffects.insert(c.Text(0));
    });
    host_.OnNative(0xB4FD7446BAB2F394, [this](NativeCall& c) {  // ANIMPOSTFX_STOP
        if (c.Text(0) != nullptr) screenEffects.erase(c.Text(0));
    });
    host_.OnNative(0x66560A0D4C64FD21, [this](NativeCall&) { screenEffects.clear(); });  // ANIMPOSTFX_STOP_ALL
}

}  // namespace sim
