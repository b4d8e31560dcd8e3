#pragma once
// The game's VEHICLE natives (vehicles), one thin wrapper each.
#include "host/natives.h"

inline void SetVehicleCanBreak(Vehicle vehicle, int on) { NativeInvoke<void>(0xC5ED9D59B4646611, vehicle, on); }
inline void SetVehicleOnGroundProperly(Vehicle vehicle, float p1) {
    NativeInvoke<void>(0x7263332501E07F52, vehicle, p1);
}
