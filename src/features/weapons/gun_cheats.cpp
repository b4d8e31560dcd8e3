// The special guns: what a shot, an aimed-at ped or a held trigger turns into.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "features/peds/spawning.h"
#include "host/natives/entity.h"
#include "host/natives/fire.h"
#include "host/natives/misc.h"
#include "host/natives/pad.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/weapon.h"
#include "features/weapons/weapons.h"
#include "menu/text.h"

bool LightningAmmo = false;
bool FireAmmo = false;
bool ExplosiveAmmo = false;
std::int32_t ExplosionType = 0;
bool TeleportGun = false;
bool ShrinkRay = false;
bool EnlargeRay = false;
bool RapidFire = false;
bool KnockOffHatGun = false;
// Filled by the game through FreeAimedEntity and shared by the fire, ray and hat guns. It keeps
// its last value between ticks, so each of them uses it only after a lookup that succeeded in the
// same step.
Entity AimedEntity = 0;
std::int32_t RapidFireNextShot = 0;

namespace {

constexpr Hash kAttackControl = 0x07CE1E61;
constexpr Hash kRestoreControl = 0x5B48F938;  // shown as ~INPUT_FRONTEND_RRIGHT~
constexpr Hash kRapidFireControl = 0x6FED71BC;
constexpr int kAimControlGroup = 2;
constexpr int kRapidFireControlGroup = 0;
constexpr int kBulletStartBone = 51082;
constexpr float kBulletRange = 75.0f;

void StrikeLightning(Vector3 p) { ForceLightningFlashAt(p.x, p.y, p.z, 0.0f); }

void StartFireAt(Vector3 p) { StartScriptFire(p.x, p.y, p.z, 0, 1.0f, 1, nullptr, 1.0f, 0); }

void ExplodeAt(Vector3 p) {
    // Read at the shot, so a change between shots shows in the next one.
    AddOwnedExplosion(PlayerPed(), p.x, p.y, p.z, GameExplosionType(ExplosionType), 1.0f, 1, 0, 1.0f);
}

void TeleportTo(Vector3 p) { SetEntityCoords(PlayerPed(), p.x, p.y, p.z, 0, 0, 0, 0); }

void SetAimedPedAlight() {
    // The lookup has to come before the ped test, because it fills the handle being tested. Aiming
    // at something other than a ped starts no entity fire.
    if (IsPedShooting(PlayerPed()) && FreeAimedEntity(PlayerIndex(), &AimedEntity) && IsEntityAPed(AimedEntity))
        StartEntityFire(AimedEntity, 1.0f, 0, 0);
}

// Shrink or enlarge the aimed-at ped; the restore control brings it back to normal.
void RayStep(float scale) {
    // Comes before the aim check, so firing is off even with nothing in the sights. The presses
    // below are therefore read through the disabled-control call.
    DisablePlayerFiring(PlayerIndex(), 1);
    if (!FreeAimedEntity(PlayerIndex(), &AimedEntity)) return;
    // The scale is absolute, not a factor on the current one: a second press at 0.5 leaves 0.5,
    // and 1.0 undoes either ray.
    if (IsDisabledControlJustPressed(kAimControlGroup, kAttackControl)) SetPedScale(AimedEntity, scale);
    if (IsDisabledControlJustPressed(kAimControlGroup, kRestoreControl)) SetPedScale(AimedEntity, 1.0f);
}

void FireRapidShot() {
    const Ped ped = PlayerPed();
    const Vector3 start = PedBoneCoords(ped, kBulletStartBone, 0.0f, 0.0f, 0.0f);
    const Vector3 end = PointAheadOfCamera(kBulletRange);
    Hash weapon = 0;
    CurrentPedWeapon(ped, &weapon, 0, 0, 0);  // no weapon reported: the bullet goes with hash 0
    ShootSingleBulletBetweenCoords(start.x, start.y, start.z, end.x, end.y, end.z, 10, 1, weapon, ped, 1, 0, 1.0f, 1);
    RapidFireNextShot = RapidFireNextShotAfter(GameTimer());
}

void RapidFireStep() {
    // This control fires on every tick it is held, without asking the timer, while the attack
    // control waits for the interval. The else keeps a tick to one bullet when both are held, and
    // either shot moves the next due time.
    if (IsControlPressed(kRapidFireControlGroup, kRapidFireControl)) {
        FireRapidShot();
    } else if (IsControlPressed(kRapidFireControlGroup, kAttackControl) &&
               RapidFireShotDue(GameTimer(), RapidFireNextShot)) {
        FireRapidShot();
    }
}

void KnockOffHatStep() {
    DisablePlayerFiring(PlayerIndex(), 1);
    if (FreeAimedEntity(PlayerIndex(), &AimedEntity) && IsDisabledControlJustPressed(kAimControlGroup, kAttackControl))
        KnockOffPedProp(AimedEntity, 1, 1, 1, 1);
}

}  // namespace

std::int32_t GameExplosionType(std::int32_t type) { return std::clamp(type, 0, kHighestExplosionType); }

bool RapidFireShotDue(std::int32_t timer, std::int32_t nextShot) {
    // Subtracted in 64 bits, as two 32-bit times can lie further apart than 32 bits hold. With
    // both at 5000 the result is 0 and the shot is due.
    const std::int64_t ahead = static_cast<std::int64_t>(nextShot) - timer;
    // Never more than one interval ahead unless the timer went back.
    return ahead <= 0 || ahead > kRapidFireIntervalMs;
}

std::int32_t RapidFireNextShotAfter(std::int32_t timer) {
    // Widened before the addition, then capped: a timer already at 2147483647 gives 2147483647
    // again, not a negative time.
    const std::int64_t next = static_cast<std::int64_t>(timer) + kRapidFireIntervalMs;
    return static_cast<std::int32_t>(std::min<std::int64_t>(next, std::numeric_limits<std::int32_t>::max()));
}

// Runs the action at most once a call, and only with an impact the game reported. Each ammo switch
// asks separately, so several can act on the same shot.
void OnPlayerShotImpact(ImpactAction action) {
    const Ped ped = PlayerPed();
    if (!IsPedShooting(ped)) return;
    Vector3 impact;
    if (LastWeaponImpactCoord(ped, &impact)) action(impact);
}

void SpecialGunsTick() {
    if (LightningAmmo) OnPlayerShotImpact(StrikeLightning);
    if (FireAmmo) {
        OnPlayerShotImpact(StartFireAt);
        SetAimedPedAlight();
    }
    if (ExplosiveAmmo) OnPlayerShotImpact(ExplodeAt);
    if (TeleportGun) OnPlayerShotImpact(TeleportTo);
    if (ShrinkRay) RayStep(0.5f);
    if (EnlargeRay) RayStep(2.0f);
    if (RapidFire) RapidFireStep();
    if (KnockOffHatGun) KnockOffHatStep();
}

void ShrinkRayChanged() {
    // Keeps the two rays exclusive. The flag is assigned directly, so the other ray's handler does
    // not run.
    if (EnlargeRay) EnlargeRay = false;
    if (ShrinkRay)
        Notify("~t8~~italic~Aim & Press ~INPUT_ATTACK~ : Shrink | ~INPUT_FRONTEND_RRIGHT~ : Return Normal");
}

void EnlargeRayChanged() {
    if (ShrinkRay) ShrinkRay = false;
    if (EnlargeRay)
        Notify("~t8~~italic~Aim & Press ~INPUT_ATTACK~ : Enlarge | ~INPUT_FRONTEND_RRIGHT~ : Return Normal");
}

void KnockOffHatChanged() {
    if (KnockOffHatGun) Notify("~t8~~italic~Aim & Press ~INPUT_ATTACK~ : To Knock Peds Hat Off");
}
