/*
 * Creates, times and deletes objects and pickups, and keeps the memo from answering for a new
 * pickup with what it held under the same number.
 */
#pragma once
// The game's OBJECT natives (objects and pickups), one thin wrapper each.
#include "host/natives.h"

inline Object CreateAmbientPickup(Hash kind, float x, float y, float z, int flags, int amount, Hash model, int p7,
                                  int p8, int p9, float p10) {
    const Object pickup =
        NativeInvoke<Object>(0x673966A0C0FD7171, kind, x, y, z, flags, amount, model, p7, p8, p9, p10);
    // Needed by hand, since only void natives clear their first argument's answers.
    memo::Forget(pickup);
    return pickup;
}
inline void SetPickupRegenerationTime(Object pickup, int duration) {
    NativeInvoke<void>(0x78015C9B4B3ECC9D, pickup, duration);
}
inline void DeleteObject(Object* object) { NativeInvoke<void>(0x931914268722C263, object); }
