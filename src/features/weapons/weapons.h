#pragma once
// The player's weapons: the "Weapon Options", "Weapons" and "Ammo" pages, the
// ammunition and damage cheats, the special guns, and their per-frame work.
#include <cstdint>

#include "host/area.h"
#include "host/natives.h"
#include "menu/row_range.h"

// Stored in the settings file.
extern bool InfiniteAmmo;
extern bool NoReload;
extern bool DisableDualWield;
extern bool InfiniteCondition;
extern float WeaponDamageModifier;
extern float MeleeDamageModifier;
// Page choices, not stored.
extern std::int32_t WeaponCategoryChoice;
extern std::int32_t AmmoCategoryChoice;

// Special ammunition and guns: never stored, off at every load.
extern bool LightningAmmo;
extern bool FireAmmo;
extern bool ExplosiveAmmo;
extern std::int32_t ExplosionType;
extern bool TeleportGun;
extern bool ShrinkRay;
extern bool EnlargeRay;
extern bool RapidFire;
extern bool KnockOffHatGun;
extern Entity AimedEntity;
extern std::int32_t RapidFireNextShot;

inline constexpr std::int32_t kHighestExplosionType = 35;
inline constexpr std::int32_t kRapidFireIntervalMs = 50;

inline constexpr Binding StoredWeaponsInfiniteAmmo{settings::WeaponsInfiniteAmmo, InfiniteAmmo};
inline constexpr Binding StoredWeaponsNoReload{settings::WeaponsNoReload, NoReload};
inline constexpr Binding StoredWeaponsDisableDuelWield{settings::WeaponsDisableDuelWield, DisableDualWield};
inline constexpr Binding StoredWeaponsInfiniteCondition{settings::WeaponsInfiniteCondition, InfiniteCondition};
inline constexpr Binding StoredWeaponsWeaponDamage{settings::WeaponsWeaponDamage, WeaponDamageModifier};
inline constexpr Binding StoredWeaponsMeleeDamage{settings::WeaponsMeleeDamage, MeleeDamageModifier};
// The damage rows' range, which is also what the game is given every frame.
inline constexpr FloatRange kWeaponDamageRange{1.0f, 100.0f, settings::WeaponsWeaponDamage.floatDefault};
inline constexpr FloatRange kMeleeDamageRange{1.0f, 100.0f, settings::WeaponsMeleeDamage.floatDefault};

// Per frame: the cheats (steps 1 to 7), then the special guns.
void WeaponTick();
// The special guns' part of WeaponTick.
void SpecialGunsTick();

void WeaponOptionsPage();
void WeaponsPage();
void AmmoPage();

inline constexpr PageEntry WeaponPages[] = {
    {WeaponOptions, "Weapon Options", WeaponOptionsPage},
    {Weapons, "Weapons", WeaponsPage},
    {Ammo, "Ammo", AmmoPage},
};
inline constexpr const Binding* WeaponLoaded[] = {
    &StoredWeaponsInfiniteAmmo,      &StoredWeaponsNoReload,     &StoredWeaponsDisableDuelWield,
    &StoredWeaponsInfiniteCondition, &StoredWeaponsWeaponDamage, &StoredWeaponsMeleeDamage,
};
inline constexpr FeatureArea WeaponArea{"weapons", WeaponPages, WeaponLoaded, {}};
void WeaponGiveRow(const char* label, const char* weaponName);
void AmmoGiveRow(const char* label, const char* ammoName);

void GiveAllWeapons();
void GiveAllAmmo();
void DropCurrentWeapon();
void DeleteCurrentWeapon();
void CleanCurrentWeapon();

// Row actions of the rays and the hat gun.
void ShrinkRayChanged();
void EnlargeRayChanged();
void KnockOffHatChanged();

// Calls the action with the point the player's last bullet hit, in a frame
// where the player fired and the game reports an impact point.
using ImpactAction = void (*)(Vector3 impact);
void OnPlayerShotImpact(ImpactAction action);

// The explosion kind the game is given: the row's value within 0 to 35.
std::int32_t GameExplosionType(std::int32_t type);
// Whether a timed rapid-fire shot is due at this game timer. A timer that has
// gone back by more than one interval (a restarted timer) counts as due.
bool RapidFireShotDue(std::int32_t timer, std::int32_t nextShot);
// The earliest timer value of the next timed shot, saturating at the top.
std::int32_t RapidFireNextShotAfter(std::int32_t timer);
