#pragma once
// Teleporting: to the map waypoint (by row, hotkey or automatically), to the
// built-in locations, to a random one of them and short jumps; and no-clip
// flight, which shares the per-frame work and the hotkey poll.
#include <array>
#include <cstdint>

#include "features/teleport/saved_locations.h"
#include "host/area.h"
#include "host/natives.h"

extern bool AutoTeleportToWaypoint;
extern float JumpDistance;
extern std::uint32_t TeleportHotkey;  // virtual-key code, 0 for none
extern std::uint32_t NoClipHotkey;
extern bool NoClipActive;

// Heights at which the waypoint teleport looks for the ground, in order.
inline constexpr std::array<float, 17> WaypointSearchHeights = {
    100.0f, 150.0f, 50.0f, 0.0f, 200.0f, 250.0f, 300.0f, 350.0f, 400.0f,
    450.0f, 500.0f, 550.0f, 600.0f, 650.0f, 700.0f, 750.0f, 800.0f,
};
// Lift over a ground found by the search, so the entity lands rather than sinks.
inline constexpr float kGroundLift = 3.0f;

inline constexpr Binding StoredTeleportAutoWaypoint{settings::TeleportAutoWaypoint, AutoTeleportToWaypoint};
inline constexpr Binding TeleportHotkeyBinding{settings::TeleportToWaypoint, TeleportHotkey};
inline constexpr Binding NoClipHotkeyBinding{settings::NoClip, NoClipHotkey};

void ReadTeleportHotkeys();
void TeleportTick();
void TeleportHotkeyTick();

void TeleportOptionsPage();
void LocationsPage();
// The "No Clip" row of "Teleport Options", where the flight's exit leads.
inline constexpr std::uint32_t kNoClipRow = 8;

inline constexpr PageEntry TeleportPages[] = {
    {TeleportOptions, "Teleport Options", TeleportOptionsPage},
    {Locations, "Locations", LocationsPage},
    {SavedLocations, "Saved Locations", SavedLocationsPage},
    {DeleteSavedLocation, "Delete Saved Location", DeleteSavedLocationPage},
};
inline constexpr const Binding* TeleportLoaded[] = {&StoredTeleportAutoWaypoint};
inline constexpr const Binding* TeleportPolled[] = {&TeleportHotkeyBinding, &NoClipHotkeyBinding};
inline constexpr FeatureArea TeleportArea{"teleport", TeleportPages, TeleportLoaded, TeleportPolled};

// Row actions
void TeleportToWaypoint();
void MoveToWaypoint();
void TeleportToRandom();
void JumpForward();
void JumpBackward();
void JumpDistanceChanged();
void AutoTeleportChanged();

// No clip
void NoClipStep();
void NoClipHotkeyStep();
void NoClipRowAction();
// The unit vector the flight moves along: where the camera looks, up and down included.
Vector3 NoClipDirection();
