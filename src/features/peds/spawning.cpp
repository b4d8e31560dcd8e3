/*
 * Waits for models, arms peds, finds a point in front of the camera and keeps the list of created
 * handles. LoadModel hands frames back to the game while it waits, so entity handles read before
 * the call may be stale after it. SpawnedList only forgets handles; it deletes nothing from the
 * world.
 */
#include "features/peds/spawning.h"

#include <algorithm>
#include <cmath>

#include "host/natives/cam.h"
#include "host/natives/entity.h"
#include "host/natives/streaming.h"
#include "host/natives/weapon.h"
#include "host/wait.h"
#include "host/platform.h"

bool LoadModel(Hash model, int requestFlag) {
    RequestModel(model, requestFlag);
    const std::uint64_t start = TickCount();
    // A model already in memory skips the loop, so the call then costs no frame.
    while (!HasModelLoaded(model)) {
        // A model the game never streams in would otherwise hold the script here for good.
        if (TickCount() - start >= kModelLoadTimeoutMs) return false;
        FrameWait(0);
    }
    return true;
}

void GiveWeaponToPed(Ped ped, Hash weapon, int ammo, bool inHand, bool last) {
    GiveWeapon(ped, weapon, ammo, inHand, 1, 1, 0, 1056964608.0f, 1065353216.0f, last, 100, 1.0f, 1);
    SetCurrentPedWeapon(ped, weapon, inHand, 0, 1, 1);
    SetPedAmmo(ped, weapon, ammo);
}

Vector3 PointAheadOfCamera(float distance) {
    const Vector3 rotation = GameplayCamRotation(2);
    const Vector3 camera = GameplayCamCoord();
    // Heading 0 looks along +y and grows counter-clockwise: with pitch 0, heading 90 and distance
    // 5, the point is the camera's position with x lowered by 5.
    constexpr double kDegrees = 3.1415927 / 180.0;
    const double pitch = static_cast<double>(rotation.x) * kDegrees;
    const double heading = static_cast<double>(rotation.z) * kDegrees;
    const double d = distance;
    const double flat = std::cos(pitch) * d;
    Vector3 point;
    point.x = static_cast<float>(camera.x + std::sin(-heading) * flat);
    point.y = static_cast<float>(camera.y + std::cos(-heading) * flat);
    point.z = static_cast<float>(camera.z + std::sin(pitch) * d);
    return point;
}

bool SpawnedList::Add(Entity handle) {
    if (handle == 0) return false;
    handles.push_back(handle);
    return true;
}

void SpawnedList::Prune() {
    handles.erase(std::remove_if(handles.begin(), handles.end(), [](Entity h) { return !DoesEntityExist(h); }),
                  handles.end());
}
