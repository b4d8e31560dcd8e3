/*
 * Wraps entity queries and actions, and decides for each what happens to the answers kept in the
 * memo. Existence, death, looted state and damage are asked through the memo; the other queries go
 * straight to the game. Actions through NativeInvoke hand their arguments to memo::ActsOn first,
 * while those through NativeInvokeKeeping skip that step. Where such an action changes a
 * remembered answer, its wrapper forgets that one answer itself. Coordinate moves, deletions and
 * releases also forget the player's answers before the call.
 */
#pragma once
// The game's ENTITY natives (existence, position, heading, forces, health, loot
// state), one thin wrapper each.
#include <cstdint>

#include "host/natives.h"

// The native is passed as a lambda, so it runs only when the memo calls it. The Exists tag keeps
// this answer apart from the Dead one for the same handle.
inline bool DoesEntityExist(Entity entity) {
    return memo::RememberedTruth(entity, memo::Exists,
                            [entity] { return NativeInvoke<bool>(0xD42BD6EB2E0F1677, entity); });
}
inline Vector3 EntityCoords(Entity entity, int alive, int realCoords) {
    return NativeInvoke<Vector3>(0xA86D5F069399F44D, entity, alive, realCoords);
}
inline void SetEntityVisible(Entity entity, int on) { NativeInvoke<void>(0x1794B4FCC84D812F, entity, on); }
inline float EntityHeading(Entity entity) { return NativeInvoke<float>(0xC230DD956E2F5507, entity); }
inline void SetEntityHeading(Entity entity, float heading) { NativeInvoke<void>(0xCF2B9C0645C4651B, entity, heading); }
// The world point at an offset in the entity's own frame (y ahead, x to its right, z up).
inline Vector3 OffsetFromEntityInWorldCoords(Entity entity, float x, float y, float z) {
    // For example, offset (0, 2, 0) gives the point two units ahead of the entity, whichever way
    // it faces.
    return NativeInvoke<Vector3>(0x1899F328B0E12848, entity, x, y, z);
}
inline void ApplyForceToEntity(Entity entity, int flags, float x, float y, float z, float offX, float offY, float offZ,
                               int bone, int directionRelative, int ignoreUp, int forceRelative, int p12, int p13) {
    NativeInvokeKeeping<void>(0xF15E8F5D333F09C4, entity, flags, x, y, z, offX, offY, offZ, bone, directionRelative, ignoreUp,
                       forceRelative, p12, p13);
}
inline void SetEntityCoords(Entity entity, float x, float y, float z, int keepX, int keepY, int keepZ, int clearArea) {
    memo::ForgetPlayer();  // a teleport: he may be carried, or leave his horse
    NativeInvoke<void>(0x06843DA7060A026B, entity, x, y, z, keepX, keepY, keepZ, clearArea);
}
inline std::uint64_t FullyLootedState(Entity entity) {
    // The whole slot: a value with only its upper half set still counts.
    return memo::Remembered(entity, memo::Looted, memo::Memo.looted, [entity] {
        // The cast sign-extends the handle to fill the slot: -1 is pushed as 0xFFFFFFFFFFFFFFFF,
        // where a plain Entity would give 0x00000000FFFFFFFF.
        return NativeInvoke<std::uint64_t>(0x8DE41E9902E85756, static_cast<std::int64_t>(entity));
    });
}
inline bool HasBeenDamagedBy(Entity entity, Entity by, std::int64_t p2, std::int64_t p3) {
    const auto ask = [=] {
        return NativeInvokeKeeping<bool>(0x7B6E7BEC1143AC86, static_cast<std::int64_t>(entity),
                                         static_cast<std::int64_t>(by), p2, p3);
    };
    // The answer depends on all four arguments, so all four go to the memo along with the
    // question; one victim can have different answers for different attackers.
    return memo::RememberedDamage(entity, by, p2, p3, ask);
}
inline void ClearLastDamageEntity(Entity entity) {
    // The native changes what HasBeenDamagedBy should answer, so that answer must go too, or a
    // later query could get the one from before the clear. The keeping call leaves the entity's
    // other answers alone.
    memo::Forget(entity, memo::Damaged);
    NativeInvokeKeeping<void>(0xBB19AC7D4DCEFD0F, entity);
}
inline void SetFullyLooted(Entity entity, std::int64_t looted) {
    // Drops the answer FullyLootedState keeps, which this call makes out of date; nothing else
    // remembered about the entity is touched.
    memo::Forget(entity, memo::Looted);
    NativeInvokeKeeping<void>(0x6BCF5F3D8FFE988D, static_cast<std::int64_t>(entity), looted);
}
inline void SetEntityHealth(Entity entity, int health, Entity killer) {
    NativeInvoke<void>(0xAC2767ED8BDFAB15, entity, health, killer);
}
inline void SetEntityCoordsNoOffset(Entity entity, float x, float y, float z, int keepX, int keepY, int keepZ) {
    // Moves the entity as SetEntityCoords does, so the player's answers are dropped for the same
    // reason.
    memo::ForgetPlayer();
    NativeInvoke<void>(0x239A3351AC1DA385, entity, x, y, z, keepX, keepY, keepZ);
}
inline void SetEntityVelocity(Entity entity, float x, float y, float z) {
    NativeInvoke<void>(0x1C99BB7B6E96D16F, entity, x, y, z);
}
inline bool IsEntityAPed(Entity entity) { return NativeInvoke<bool>(0xCF8176912DDA4EA5, entity); }
inline void SetEntityInvincible(Entity entity, int on) { NativeInvoke<void>(0xA5C38736C426FCB8, entity, on); }
inline int EntityMaxHealth(Entity entity, int p1) { return NativeInvoke<int>(0x15D757606D170C3C, entity, p1); }
inline void SetEntityAsMissionEntity(Entity entity, int scriptHost, int grabFromOtherScript) {
    NativeInvoke<void>(0xDC19C288082E586E, entity, scriptHost, grabFromOtherScript);
}
// These take the handle by address; the game sets it to 0.
// Deleting or releasing an entity may take the player's horse.
inline void DeleteEntity(Entity* entity) {
    // The slot carries the variable's address, not the handle, so the variable must outlive the
    // call. Copy the handle first if it is needed afterwards.
    memo::ForgetPlayer();
    NativeInvoke<void>(0x4CD38C78BD19A497, entity);
}
inline void SetEntityAsNoLongerNeeded(Entity* entity) {
    memo::ForgetPlayer();
    NativeInvoke<void>(0x4971D2F8162B9674, entity);
}
inline void ReleaseVehicle(Vehicle* vehicle) {
    memo::ForgetPlayer();
    NativeInvoke<void>(0x629BFA74418D6239, vehicle);
}
inline Hash EntityModel(Entity entity) { return NativeInvoke<Hash>(0xDA76A9F39210D365, entity); }
inline bool IsEntityDead(Entity entity) {
    return memo::RememberedTruth(entity, memo::Dead,
                            [entity] { return NativeInvoke<bool>(0x7D5B1F88E7504BBA, entity); });
}
inline void SetEntityCollision(Entity entity, int on, int keepPhysics) {
    // Collision changes leave the memo as it is, here and in the next wrapper, whereas
    // SetEntityDynamic goes through memo::ActsOn.
    NativeInvokeKeeping<void>(0xF66F820909453B8C, entity, on, keepPhysics);
}
inline void SetEntityCompletelyDisableCollision(Entity entity, int on, int keepPhysics) {
    NativeInvokeKeeping<void>(0xE0580EC84813875A, entity, on, keepPhysics);
}
inline void SetEntityDynamic(Entity entity, int on) { NativeInvoke<void>(0xFBFC4473F66CE344, entity, on); }
inline void SetEntityRotation(Entity entity, float pitch, float roll, float yaw, int order, int p5) {
    NativeInvoke<void>(0x9CC8314DFEDE441E, entity, pitch, roll, yaw, order, p5);
}
inline void SetEntityAlpha(Entity entity, int alpha, int skin) {
    NativeInvoke<void>(0x0DF7692B1D9E7BA7, entity, alpha, skin);
}
inline void SetEntityCanBeDamagedByRelationshipGroup(Entity entity, int canBeDamaged, Hash group) {
    NativeInvoke<void>(0x0EF1AFB18649E015, entity, canBeDamaged, group);
}
// Takes the handle by address; the game sets it to 0.
inline void SetPedAsNoLongerNeeded(Ped* ped) {
    memo::ForgetPlayer();
    NativeInvoke<void>(0x2595DD4236549CE3, ped);
}
