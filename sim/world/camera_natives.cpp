// CAM: the gameplay camera and the screen fades.
#include <string>

#include "sim_host.h"
#include "world.h"

namespace sim {

// Camera queries are answered from cameraPosition and cameraRotation at the moment of the call, so
// a change to either shows in the next query. Fades and loading screens only leave a note in
// screen, stamped with the host's frame, and the camera fields stay untouched.
void World::RegisterCameraNatives() {
    host_.OnNative(0x595320200B98596E, [this](NativeCall& c) {  // GET_GAMEPLAY_CAM_COORD
        c.ReturnVector(cameraPosition.x, cameraPosition.y, cameraPosition.z);
    });
    host_.OnNative(0x0252D2B5582957A6, [this](NativeCall& c) {  // GET_GAMEPLAY_CAM_ROT
        c.ReturnVector(cameraRotation.x, cameraRotation.y, cameraRotation.z);
    });
    host_.OnNative(0xC4ABF536048998AA, [this](NativeCall& c) {  // GET_GAMEPLAY_CAM_RELATIVE_HEADING
        c.ReturnFloat(CameraRelativeHeading());
    });
    // This is cameraRotation.x as it stands, the same x the rotation query returns.
    host_.OnNative(0x99AADEBBA803F827, [this](NativeCall& c) {  // GET_GAMEPLAY_CAM_RELATIVE_PITCH
        c.ReturnFloat(cameraRotation.x);
    });
    host_.OnNative(0x40C719A5E410B9E4, [this](NativeCall& c) {  // DO_SCREEN_FADE_OUT
        Note(screen, {host_.Frame(), "fade out " + std::to_string(c.Int(0))});
    });
    host_.OnNative(0x6A053CF596F67DF7, [this](NativeCall& c) {  // DO_SCREEN_FADE_IN
        Note(screen, {host_.Frame(), "fade in " + std::to_string(c.Int(0))});
    });
    // The text is the fourth argument; a null one becomes empty, since appending a null pointer to
    // a string is undefined.
    host_.OnNative(0x1E5B70E53DB661E5, [this](NativeCall& c) {  // _DISPLAY_LOADING_SCREENS
        Note(screen, {host_.Frame(), std::string("loading screen ") + (c.Text(3) ? c.Text(3) : "")});
    });
    host_.OnNative(0xFC179D7E8886DADF, [this](NativeCall&) {  // SHUTDOWN_LOADING_SCREEN
        Note(screen, {host_.Frame(), "loading screen off"});
    });
}

}  // namespace sim
