// No-clip flight: the player's ped hangs in the air and moves along the
// camera's line of sight while the move controls are held.
#include <cmath>

#include "features/teleport/teleport.h"
#include "host/natives/cam.h"
#include "host/natives/entity.h"
#include "host/natives/pad.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/wait.h"
#include "menu/menu_state.h"
#include "menu/pages.h"
#include "menu/text.h"

bool NoClipActive = false;

namespace {
constexpr int kPad = 0;
constexpr Hash kMoveForward = 0x8FD015D8;
constexpr Hash kMoveBackward = 0xD27782E3;
constexpr Hash kExit = 0x5B48F938;
constexpr float kStep = 1.0f;  // units per frame
constexpr const char* kHelp =
    "~italic~~t8~Move : ~INPUT_MOVE_UD~ | Direction : ~INPUT_LOOK_UD~ ~INPUT_LOOK_LR~ | Exit : ~INPUT_FRONTEND_RRIGHT~";

void ShowHelpWhenOnFoot() {
    if (IsPedOnFoot(PlayerPed())) Notify(kHelp);
}

// Back to the "No Clip" row, with Back leading to the main page. The page
// stack starts again from the main page, so flying again and again never
// deepens it.
void ExitNoClip() {
    SetEntityVisible(PlayerPed(), 1);
    NoClipActive = false;
    MenuLevel = 0;
    CurrentSubmenu = MainMenu;
    CurrentOption = kMainPageTeleportRow;
    // Let the exit press pass, so the page does not also read it as Back.
    FrameWait(2);
    // The flight held the menu closed: keys pressed meanwhile are not for it.
    FenceMenuKeys();
    ChangeSubmenu(TeleportOptions);
    CurrentOption = kNoClipRow;
}
}  // namespace

Vector3 NoClipDirection() {
    constexpr float kPi = 3.1415927f;
    const float heading = (EntityHeading(PlayerPedOf(0)) + GameplayCamRelativeHeading()) * kPi / 180.0f;
    const float pitch = GameplayCamRelativePitch() * kPi / 180.0f;
    Vector3 v;
    v.x = -std::sin(heading);
    v.y = std::cos(heading);
    v.z = std::sin(pitch);
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length != 0.0f) {
        v.x /= length;
        v.y /= length;
        v.z /= length;
    }
    return v;
}

void NoClipStep() {
    if (!NoClipActive) return;
    if (!IsPedOnFoot(PlayerPed())) {
        // Hidden every flying frame: shown again on this way out too.
        SetEntityVisible(PlayerPed(), 1);
        NoClipActive = false;
        return;
    }
    ForceFirstPersonCamThisFrame();
    const Entity flier = PlayerPedOf(0);
    SetEntityVisible(PlayerPed(), 0);
    CurrentSubmenu = Closed;  // every flying frame, without a sound

    Vector3 position = EntityCoords(flier, 0, 0);
    const Vector3 direction = NoClipDirection();
    SetEntityVelocity(flier, 0.0f, 0.0f, 0.0f);
    if (IsControlPressed(kPad, kMoveForward)) {
        position.x += kStep * direction.x;
        position.y += kStep * direction.y;
        position.z += kStep * direction.z;
    }
    if (IsControlPressed(kPad, kMoveBackward)) {
        position.x -= kStep * direction.x;
        position.y -= kStep * direction.y;
        position.z -= kStep * direction.z;
    }
    if (IsControlJustPressed(kPad, kExit)) ExitNoClip();
    SetEntityCoordsNoOffset(flier, position.x, position.y, position.z, 1, 1, 1);
}

void NoClipHotkeyStep() {
    NoClipActive = true;
    ShowHelpWhenOnFoot();
}

void NoClipRowAction() {
    if (NoClipActive) ShowHelpWhenOnFoot();
}
