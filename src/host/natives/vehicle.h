#pragma once
// The game's VEHICLE natives (vehicles), one thin wrapper each.
#include <cstdint>

#include "host/natives.h"

inline void SetVehicleCanBreak(Vehicle vehicle, int on) { NativeInvoke<void>(0xC5ED9D59B4646611, vehicle, on); }
inline void SetVehicleOnGroundProperly(Vehicle vehicle, float p1) {
    NativeInvoke<void>(0x7263332501E07F52, vehicle, p1);
}
inline Vehicle CreateVehicle(Hash model, float x, float y, float z, float heading, int network, int scriptHost,
                             int noDraftAnimals, int p8) {
    const Vehicle vehicle = NativeInvoke<Vehicle>(0xAF35D0D2583051B0, model, x, y, z, heading, network, scriptHost, noDraftAnimals, p8);
    memo::Forget(vehicle);
    return vehicle;
}
inline void BlowUpVehicle(Vehicle vehicle, int audible, int invisible, std::int64_t p3, std::int64_t p4) {
    NativeInvoke<void>(0x75DCED9EEC5769D7, vehicle, audible, invisible, p3, p4);
}
// Takes the handle by address; the game clears it.
inline void DeleteVehicle(Vehicle* vehicle) {
    memo::ForgetPlayer();  // he may be in it
    NativeInvoke<void>(0xE20A909D8C4A70F8, vehicle);
}
