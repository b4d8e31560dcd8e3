/*
 * Gives, drops, deletes and cleans weapons, hands out ammunition, and draws the three pages that
 * offer this. The pages mostly change plain global switches and numbers; WeaponTick carries them
 * into the game, so it has to run regularly for a change to take effect. It ends with
 * SpecialGunsTick, which acts on the gun switches set from the same options page. Single rows and
 * the "give all" actions share the same two helpers, so both give the same amounts.
 */
#include "features/weapons/weapons.h"

#include <algorithm>
#include <cmath>

#include "catalogue/weapons.h"
#include "host/natives/entity.h"
#include "host/natives/misc.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/unlock.h"
#include "host/natives/weapon.h"
#include "menu/category_rows.h"
#include "menu/rows.h"
#include "menu/text.h"

bool InfiniteAmmo = false;
bool NoReload = false;
bool DisableDualWield = false;
bool InfiniteCondition = false;
// 1.0 leaves damage unchanged. The value is fitted to its range when WeaponTick uses it, not here.
float WeaponDamageModifier = 1.0f;
float MeleeDamageModifier = 1.0f;
std::int32_t WeaponCategoryChoice = 0;
std::int32_t AmmoCategoryChoice = 0;

namespace {

// Drop and delete refuse these. The names are compared by hash, so each must be spelled exactly as
// the game names it.
constexpr const char* kProtectedWeapons[] = {"WEAPON_UNARMED", "WEAPON_LASSO", "WEAPON_MELEE_KNIFE",
                                             "WEAPON_MELEE_KNIFE_JOHN"};
constexpr int kGivenAmmo = 100;
constexpr std::uint64_t kGiveReason = 0x2CD419DC;
constexpr int kAmmoByType = 9999;
constexpr Hash kDualWieldGear = 0xB6B6122D;


void GiveWeapon(const char* name) {
    const Hash weapon = NameHash(name);
    GiveDelayedWeaponToPed(PlayerPed(), weapon, kGivenAmmo, 1, kGiveReason);
}

void GiveAmmo(const char* name) {
    const Hash ammo = NameHash(name);
    SetPedAmmoByType(PlayerPed(), ammo, kAmmoByType);
}

// The weapon in hand, when drop and delete may act on it.
bool ActionableWeaponInHand(Ped ped, Hash* weapon) {
    Hash protectedHashes[std::size(kProtectedWeapons)];
    for (std::size_t i = 0; i < std::size(kProtectedWeapons); ++i) protectedHashes[i] = NameHash(kProtectedWeapons[i]);
    // The hash is written through the caller's pointer even when a later test refuses the weapon,
    // so callers may use it only after a true result. With WEAPON_UNARMED in hand, the search
    // below finds it and the answer is false.
    if (!CurrentPedWeapon(ped, weapon, 0, 0, 0)) return false;
    if (!IsWeaponValid(*weapon)) return false;
    return std::find(std::begin(protectedHashes), std::end(protectedHashes), *weapon) == std::end(protectedHashes);
}

// Leaves the weapon object in hand, if there is one, like new.
bool CleanWeaponInHand() {
    const Object object = WeaponObjectInHand(PlayerPed(), 0);
    // With empty hands there is no object to set, and the four calls below are skipped.
    if (!DoesEntityExist(object)) return false;
    SetWeaponDegradation(object, 0.0f);
    SetWeaponDirt(object, 0.0f, 1);
    SetWeaponSoot(object, 0.0f, 1);
    SetWeaponDamage(object, 0.0f, 1);
    return true;
}

}  // namespace

void WeaponTick() {
    // Nearest is applied on the way to the game, so a number outside the range, from the settings
    // for instance, is not passed on as it stands. The variable itself is not changed.
    SetPlayerWeaponDamageModifier(PlayerIndex(), kWeaponDamageRange.Nearest(WeaponDamageModifier));
    SetPlayerMeleeDamageModifier(PlayerIndex(), kMeleeDamageRange.Nearest(MeleeDamageModifier));
    const Ped ped = PlayerPed();
    // Sent when the switch is off too; otherwise turning it off would leave the game's last
    // setting in force.
    SetPedInfiniteAmmo(ped, InfiniteAmmo, 0);
    SetPedInfiniteAmmoClip(ped, NoReload);
    // Disabling wins over worn gear. With the switch off, the unlock is given back only while the
    // gear category is worn; with neither, it is left as it was.
    if (DisableDualWield) {
        SetUnlocked(NameHash("SP_WEAPON_DUALWIELD"), 0);
    } else if (IsGearCategoryWorn(PlayerPed(), kDualWieldGear)) {
        SetUnlocked(NameHash("SP_WEAPON_DUALWIELD"), 1);
    }
    // Repeated every tick, so wear and dirt gained since the last one are wiped again.
    if (InfiniteCondition) CleanWeaponInHand();
    SpecialGunsTick();
}

void GiveAllWeapons() {
    for (const WeaponEntry& w : WeaponCatalogue) GiveWeapon(w.name);
}

void GiveAllAmmo() {
    for (const AmmoEntry& a : AmmoCatalogue) GiveAmmo(a.name);
}

void DropCurrentWeapon() {
    const Ped ped = PlayerPed();
    Hash weapon = 0;
    if (ActionableWeaponInHand(ped, &weapon)) DropInventoryWeapon(ped, weapon, 0.0f, 0.0f, 0.0f, 1);
}

void DeleteCurrentWeapon() {
    const Ped ped = PlayerPed();
    Hash weapon = 0;
    if (ActionableWeaponInHand(ped, &weapon)) RemoveWeaponFromPed(ped, weapon, 1, 0);
}

void CleanCurrentWeapon() {
    CleanWeaponInHand();
    Notify("~t8~~italic~Weapon Cleaned!");
}

void WeaponGiveRow(const char* label, const char* weaponName) {
    // The label is only what the row shows; the weapon name is what gets hashed. ChosenOption must
    // be reached on each pass, since it also puts the row on the page.
    if (ChosenOption(label)) GiveWeapon(weaponName);
}

void AmmoGiveRow(const char* label, const char* ammoName) {
    if (ChosenOption(label)) GiveAmmo(ammoName);
}

void WeaponOptionsPage() {
    Subtitle("Weapon Options");
    SubmenuOption("Give Weapons", Weapons);
    SubmenuOption("Give Ammo", Ammo);
    Option("Give All Weapons", &OptionPressed, GiveAllWeapons, kNoTarget);
    Option("Give All Ammo", &OptionPressed, GiveAllAmmo, kNoTarget);
    Option("Drop Current Weapon", &OptionPressed, DropCurrentWeapon, kNoTarget);
    Option("Delete Current Weapon", &OptionPressed, DeleteCurrentWeapon, kNoTarget);
    Option("Clean Current Weapon", &OptionPressed, CleanCurrentWeapon, kNoTarget);
    BreakOption("Weapon Modifications");
    ToggleOption("Infinite Ammo", StoredWeaponsInfiniteAmmo);
    ToggleOption("No Reload", StoredWeaponsNoReload);
    ToggleOption("Disable Duel Wield", StoredWeaponsDisableDuelWield);
    ToggleOption("Infinite Weapon Condition", StoredWeaponsInfiniteCondition);
    FloatOption("Weapon Damage Modifier", StoredWeaponsWeaponDamage, kWeaponDamageRange, 0.5f);
    FloatOption("Melee Damage Modifier", StoredWeaponsMeleeDamage, kMeleeDamageRange, 0.5f);
    // From here on the rows take the address of a flag, not a stored binding like those above. The
    // empty lambdas stand where no follow-up is needed, because the tick reads the flags itself.
    ToggleOption("Lightning Ammo", &LightningAmmo, [] {});
    ToggleOption("Explosive Ammo", &ExplosiveAmmo, [] {});
    // Present only while explosive ammo is on, so the rows below move by one position when it is
    // toggled. The chosen type is kept while the row is hidden.
    if (ExplosiveAmmo) IntOption("Explosion Type", &ExplosionType, 0, kHighestExplosionType, 1, [] {});
    ToggleOption("Fire Ammo", &FireAmmo, [] {});
    ToggleOption("Teleport Gun", &TeleportGun, [] {});
    ToggleOption("Rapid Fire", &RapidFire, [] {});
    ToggleOption("Shrink Ray", &ShrinkRay, ShrinkRayChanged);
    ToggleOption("Enlarge Ray", &EnlargeRay, EnlargeRayChanged);
    ToggleOption("Knock Of Hat Gun", &KnockOffHatGun, KnockOffHatChanged);
}

void WeaponsPage() {
    Subtitle("Weapons");
    // The category choice lives in a global, so it outlasts a single drawing of the page. The
    // lambda passes the entry's own name along with the label, which alone could not be hashed
    // into a weapon.
    CategoryListRows("Weapon Catagory", WeaponCategoryNames, WeaponCategoryChoice, WeaponCatalogue, WeaponInCategory,
                     [](const WeaponEntry& w, const char* label) { WeaponGiveRow(label, w.name); });
}

void AmmoPage() {
    Subtitle("Ammo");
    CategoryListRows("Ammo Catagory", AmmoCategoryNames, AmmoCategoryChoice, AmmoCatalogue, AmmoInCategory,
                     [](const AmmoEntry& a, const char* label) { AmmoGiveRow(label, a.name); });
}
