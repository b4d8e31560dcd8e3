#pragma once
// The game's MAP natives (the map waypoint and its fog), one thin wrapper each.
#include "host/natives.h"

inline bool IsWaypointActive() { return NativeInvoke<bool>(0x202B1BBFC6AB5EE4); }
inline Vector3 WaypointCoords() { return NativeInvoke<Vector3>(0x29B30D07C3F7873B); }
// The two calls that reveal the whole map, in this order.
inline void SetMinimapHideFow(int on) { NativeInvokeKeeping<void>(0x4B8F743A4A6D2FF8, on); }
inline void RevealMinimapFow(Hash area) { NativeInvoke<void>(0xF8096DF9B87246E3, area); }
