#pragma once
// The game's MAP natives (the map waypoint), one thin wrapper each.
#include "host/natives.h"

inline bool IsWaypointActive() { return NativeInvoke<bool>(0x202B1BBFC6AB5EE4); }
inline Vector3 WaypointCoords() { return NativeInvoke<Vector3>(0x29B30D07C3F7873B); }
