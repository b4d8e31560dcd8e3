#include "features/teleport/teleport.h"

#include <cmath>

#include "features/teleport/locations.h"
#include "host/natives/entity.h"
#include "host/natives/map.h"
#include "host/natives/misc.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/vehicle.h"
#include "host/transition.h"
#include "host/wait.h"
#include "host/keys.h"
#include "host/random.h"
#include "menu/menu_state.h"
#include "menu/rows.h"
#include "menu/text.h"

bool AutoTeleportToWaypoint = false;
float JumpDistance = 1.0f;
std::uint32_t TeleportHotkey = 0;
std::uint32_t NoClipHotkey = 0;

namespace {
// A typed distance above the row's range is kept, up to about the width of the
// map: anything larger would only throw the player off the world.
constexpr float kMaxJumpDistance = 10000.0f;
constexpr float kFirstProbeHeight = 100.0f;

void Jump(float distance) {
    const Ped ped = PlayerPed();
    const Vector3 to = OffsetFromEntityInWorldCoords(ped, 0.0f, distance, 0.0f);
    SetEntityCoords(ped, to.x, to.y, to.z, 0, 1, 0, 0);
}

// The game writes the probe's height only when it finds the ground, so each
// probe gets a height of its own that is used only on success.
bool ProbeGround(float x, float y, float fromZ, float* groundZ) {
    float probed = 0.0f;
    if (!GroundZFor3dCoord(x, y, fromZ, &probed, 0) || !std::isfinite(probed)) return false;
    *groundZ = probed;
    return true;
}
}  // namespace

void ReadTeleportHotkeys() {
    TeleportHotkeyBinding.Load();
    NoClipHotkeyBinding.Load();
}

void MoveToWaypoint() {
    Vector3 coords = WaypointCoords();
    const Ped ped = PlayerPed();
    Entity entity = ped;
    if (IsPedOnMount(ped)) entity = MountOf(ped);
    else if (IsPedInAnyVehicle(ped, 1)) entity = VehiclePedIsUsing(ped);

    // The ground may not be loaded yet: place the entity at each search height
    // in turn, so the game streams it in, until a probe finds it. When none
    // does, the waypoint's own height stands.
    if (!ProbeGround(coords.x, coords.y, kFirstProbeHeight, &coords.z)) {
        for (const float height : WaypointSearchHeights) {
            BeginScreenTransition("Teleporting To Waypoint");
            SetEntityCoordsNoOffset(entity, coords.x, coords.y, height, 0, 0, 1);
            if (ProbeGround(coords.x, coords.y, height, &coords.z)) {
                coords.z += kGroundLift;
                break;
            }
        }
    }
    SetVehicleCanBreak(VehiclePedIsUsing(ped), 0);
    SetEntityCoords(entity, coords.x, coords.y, coords.z, 0, 0, 1, 0);
    FrameWait(kTransitionMs);
    EndScreenTransition();
}

void TeleportToWaypoint() {
    if (IsWaypointActive()) MoveToWaypoint();
    else Notify("~italic~~t8~Waypoint Not Found!");
}

void TeleportToRandom() {
    const LocationEntry& place = LocationTable[RandomEngine() % kLocationCount];
    ScreenTransition("Random Location", [&] { SetEntityCoords(PlayerPed(), place.x, place.y, place.z, 0, 0, 0, 0); });
}

void JumpForward() { Jump(JumpDistance); }

void JumpBackward() { Jump(-JumpDistance); }

void JumpDistanceChanged() {
    if (JumpDistance <= 1.0f) JumpDistance = 1.0f;
    if (JumpDistance > kMaxJumpDistance) JumpDistance = kMaxJumpDistance;
}

void TeleportTick() {
    // Silent without a waypoint; while the game keeps reporting one after the
    // move, the teleport repeats once per run.
    if (AutoTeleportToWaypoint && IsWaypointActive()) MoveToWaypoint();
    NoClipStep();
}

void TeleportHotkeyTick() {
    if (HotkeyJustReleased(TeleportHotkey)) TeleportToWaypoint();
    if (HotkeyJustReleased(NoClipHotkey)) NoClipHotkeyStep();
}

void TeleportOptionsPage() {
    Subtitle("Teleport Options");
    SubmenuOption("Locations", Locations);
    ToggleOption("Auto Teleport To Waypoint", StoredTeleportAutoWaypoint);
    Option("Teleport To Waypoint", &OptionPressed, TeleportToWaypoint, kNoTarget);
    Option("Teleport To Random", &OptionPressed, TeleportToRandom, kNoTarget);
    FloatOption("Distance", &JumpDistance, 1.0f, 10.0f, 1.0f, JumpDistanceChanged);
    Option("Jump Forward", &OptionPressed, JumpForward, kNoTarget);
    Option("Jump Backward", &OptionPressed, JumpBackward, kNoTarget);
    // The row's chosen flag is the flight's own switch.
    Option("No Clip", &NoClipActive, NoClipRowAction, kNoTarget);
    SubmenuOption("Saved Locations", SavedLocations);
}

void LocationsPage() {
    Subtitle("Locations");
    for (std::size_t region = 0; region < kRegionCount; ++region) {
        BreakOption(RegionNames[region]);
        for (const LocationEntry& place : LocationTable)
            if (place.regions[region]) TeleportOption(place.name, place.x, place.y, place.z);
    }
}
