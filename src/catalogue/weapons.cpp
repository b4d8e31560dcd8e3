/*
 * Builds the weapon and ammunition tables at compile time and refuses to compile if they break the
 * rules the pages depend on. Small factories turn a name and a label into an entry with its
 * category flag set, and a Table function for each kind gathers the rows into an array. The row
 * counts are checked against the header's constants, the arrays become the two catalogues, and
 * WellFormed then goes over the finished catalogues with the FlagCount overload for their entry
 * type. Nothing here runs at startup.
 */
#include "catalogue/weapons.h"

namespace {

// One factory per category, so each row reads name, label, category and sets
// exactly one flag.
namespace weapon_rows {
// The flags are given by position and must follow the field order of WeaponEntry. Reordering the
// fields without changing these factories would still compile and still pass the one-flag check,
// yet list weapons under the wrong category.
constexpr WeaponEntry Revolvers(const char* n, const char* l) { return {n, l, true, false, false, false, false, false, false}; }
constexpr WeaponEntry Pistols(const char* n, const char* l) { return {n, l, false, true, false, false, false, false, false}; }
// The factory decides the category, not the game name: WEAPON_RIFLE_VARMINT is built with this
// one, so it is listed at position 2 with the repeaters.
constexpr WeaponEntry Repeaters(const char* n, const char* l) { return {n, l, false, false, true, false, false, false, false}; }
constexpr WeaponEntry Shotguns(const char* n, const char* l) { return {n, l, false, false, false, true, false, false, false}; }
constexpr WeaponEntry Rifles(const char* n, const char* l) { return {n, l, false, false, false, false, true, false, false}; }
constexpr WeaponEntry Melee(const char* n, const char* l) { return {n, l, false, false, false, false, false, true, false}; }
// Also takes the lanterns and the torch, although their names begin with WEAPON_MELEE.
constexpr WeaponEntry Misc(const char* n, const char* l) { return {n, l, false, false, false, false, false, false, true}; }

// to_array sizes the result from the rows, so a missing or extra row fails to
// build instead of leaving a blank entry at the end of the table.
constexpr auto Table() {
    // Row order is screen order within a category. Labels may repeat, as "Rare" does for a shotgun
    // and a rifle; the name tells them apart.
    return std::to_array<WeaponEntry>({
        Misc("WEAPON_BOW", "Bow"),
        Misc("WEAPON_KIT_BINOCULARS", "Binoculars"),
        Misc("WEAPON_KIT_CAMERA", "Camera"),
        Misc("WEAPON_FISHINGROD", "Fishing Rod"),
        Misc("WEAPON_LASSO", "Lasso"),
        Melee("WEAPON_MELEE_ANCIENT_HATCHET", "Stone"),
        Melee("WEAPON_MELEE_BROKEN_SWORD", "Sword"),
        Melee("WEAPON_MELEE_CLEAVER", "Cleaver"),
        Misc("WEAPON_MELEE_DAVY_LANTERN", "Davy Lantern"),
        Misc("WEAPON_MELEE_LANTERN_ELECTRIC", "Electric Lantern"),
        Melee("WEAPON_MELEE_HATCHET", "Hatchet"),
        Melee("WEAPON_MELEE_HATCHET_DOUBLE_BIT", "Double Bit"),
        Melee("WEAPON_MELEE_HATCHET_DOUBLE_BIT_RUSTED", "Double Bit Rusted"),
        Melee("WEAPON_MELEE_HATCHET_HEWING", "Hewing"),
        Melee("WEAPON_MELEE_HATCHET_HUNTER", "Hunter"),
        Melee("WEAPON_MELEE_HATCHET_HUNTER_RUSTED", "Hunter Rusted"),
        Melee("WEAPON_MELEE_HATCHET_VIKING", "Viking"),
        Melee("WEAPON_MELEE_KNIFE", "Hunting"),
        Melee("WEAPON_MELEE_KNIFE_BEAR", "Antler"),
        Melee("WEAPON_MELEE_KNIFE_CIVIL_WAR", "Civil War"),
        Melee("WEAPON_MELEE_KNIFE_JAWBONE", "Jawbone"),
        Melee("WEAPON_MELEE_KNIFE_JOHN", "John's Knife"),
        Melee("WEAPON_MELEE_KNIFE_VAMPIRE", "Dagger"),
        Misc("WEAPON_MELEE_LANTERN", "Lantern"),
        Melee("WEAPON_MELEE_MACHETE", "Machete"),
        Misc("WEAPON_MELEE_TORCH", "Torch"),
        Misc("WEAPON_MOONSHINEJUG", "Moonshine"),
        Pistols("WEAPON_PISTOL_M1899", "M1899"),
        Pistols("WEAPON_PISTOL_MAUSER", "Mauser"),
        Pistols("WEAPON_PISTOL_MAUSER_DRUNK", "Midnights"),
        Pistols("WEAPON_PISTOL_SEMIAUTO", "Semi Auto"),
        Pistols("WEAPON_PISTOL_VOLCANIC", "Volcanic"),
        Repeaters("WEAPON_REPEATER_CARBINE", "Carbine"),
        Repeaters("WEAPON_REPEATER_EVANS", "Evans"),
        Repeaters("WEAPON_REPEATER_HENRY", "Litchfield"),
        Repeaters("WEAPON_REPEATER_WINCHESTER", "Lancaster"),
        Revolvers("WEAPON_REVOLVER_CATTLEMAN", "Cattleman"),
        Revolvers("WEAPON_REVOLVER_CATTLEMAN_JOHN", "John's Cattleman"),
        Revolvers("WEAPON_REVOLVER_CATTLEMAN_MEXICAN", "Flaco's"),
        Revolvers("WEAPON_REVOLVER_DOUBLEACTION", "Double-Action"),
        Revolvers("WEAPON_REVOLVER_DOUBLEACTION_EXOTIC", "Algernon's"),
        Revolvers("WEAPON_REVOLVER_DOUBLEACTION_GAMBLER", "High Roller"),
        Revolvers("WEAPON_REVOLVER_CATTLEMAN_PIG", "Granger's"),
        Revolvers("WEAPON_REVOLVER_DOUBLEACTION_MICAH", "Micah's"),
        Revolvers("WEAPON_REVOLVER_LEMAT", "Lemat"),
        Revolvers("WEAPON_REVOLVER_SCHOFIELD", "Schofield"),
        Revolvers("WEAPON_REVOLVER_SCHOFIELD_CALLOWAY", "Calloway's"),
        Revolvers("WEAPON_REVOLVER_SCHOFIELD_GOLDEN", "Otis Miller's"),
        Rifles("WEAPON_RIFLE_SPRINGFIELD", "Springfield"),
        Repeaters("WEAPON_RIFLE_VARMINT", "Varmint"),
        Shotguns("WEAPON_SHOTGUN_DOUBLEBARREL", "Double Barrel"),
        Shotguns("WEAPON_SHOTGUN_DOUBLEBARREL_EXOTIC", "Rare"),
        Shotguns("WEAPON_SHOTGUN_PUMP", "Pump"),
        Shotguns("WEAPON_SHOTGUN_REPEATING", "Repeating"),
        Shotguns("WEAPON_SHOTGUN_SAWEDOFF", "Sawedoff"),
        Shotguns("WEAPON_SHOTGUN_SEMIAUTO", "Semi Auto"),
        Rifles("WEAPON_SNIPERRIFLE_CARCANO", "Carcano"),
        Rifles("WEAPON_SNIPERRIFLE_ROLLINGBLOCK", "Rollingblock"),
        Rifles("WEAPON_SNIPERRIFLE_ROLLINGBLOCK_EXOTIC", "Rare"),
        Rifles("WEAPON_RIFLE_BOLTACTION", "Bolt-Action"),
        Misc("WEAPON_THROWN_DYNAMITE", "Dynamite"),
        Misc("WEAPON_THROWN_MOLOTOV", "Molotov"),
        Misc("WEAPON_THROWN_THROWING_KNIVES", "Throwing Knives"),
        Misc("WEAPON_THROWN_TOMAHAWK", "Tomahawk"),
    });
}
}  // namespace weapon_rows

namespace ammo_rows {
constexpr AmmoEntry Revolver(const char* n, const char* l) { return {n, l, true, false, false, false, false, false}; }
constexpr AmmoEntry Pistol(const char* n, const char* l) { return {n, l, false, true, false, false, false, false}; }
constexpr AmmoEntry Repeater(const char* n, const char* l) { return {n, l, false, false, true, false, false, false}; }
// Rifle sets the fourth flag and Shotgun the fifth, the reverse of the weapon factories, because
// AmmoEntry orders its fields that way. AmmoInCategory turns it round for the list: a rifle row
// matches position 4, a shotgun row position 3.
constexpr AmmoEntry Rifle(const char* n, const char* l) { return {n, l, false, false, false, true, false, false}; }
constexpr AmmoEntry Shotgun(const char* n, const char* l) { return {n, l, false, false, false, false, true, false}; }
// Both row namespaces have a Misc with the same parameters. Functions cannot be overloaded on
// return type alone, so the namespaces are what keep the two apart, and the two Table functions as
// well.
constexpr AmmoEntry Misc(const char* n, const char* l) { return {n, l, false, false, false, false, false, true}; }

constexpr auto Table() {
    return std::to_array<AmmoEntry>({
        Revolver("AMMO_REVOLVER", "Regular"),
        Revolver("AMMO_REVOLVER_EXPRESS", "Express"),
        Revolver("AMMO_REVOLVER_EXPRESS_EXPLOSIVE", "Explosive"),
        Revolver("AMMO_REVOLVER_HIGH_VELOCITY", "High Velocity"),
        Revolver("AMMO_REVOLVER_SPLIT_POINT", "Split Point"),
        Pistol("AMMO_PISTOL", "Regular"),
        Pistol("AMMO_PISTOL_EXPRESS", "Express"),
        Pistol("AMMO_PISTOL_EXPRESS_EXPLOSIVE", "Explosive"),
        Pistol("AMMO_PISTOL_HIGH_VELOCITY", "High Velocity"),
        Pistol("AMMO_PISTOL_SPLIT_POINT", "Split Point"),
        Repeater("AMMO_REPEATER", "Regular"),
        Repeater("AMMO_REPEATER_EXPRESS", "Express"),
        Repeater("AMMO_REPEATER_EXPRESS_EXPLOSIVE", "Explosive"),
        Repeater("AMMO_REPEATER_HIGH_VELOCITY", "High Velocity"),
        Repeater("AMMO_REPEATER_SPLIT_POINT", "Split Point"),
        Rifle("AMMO_RIFLE", "Regular"),
        Rifle("AMMO_RIFLE_EXPRESS", "Express"),
        Rifle("AMMO_RIFLE_EXPRESS_EXPLOSIVE", "Explosive"),
        Rifle("AMMO_RIFLE_HIGH_VELOCITY", "High Velocity"),
        Rifle("AMMO_RIFLE_SPLIT_POINT", "Split Point"),
        Shotgun("AMMO_SHOTGUN", "Shells"),
        Shotgun("AMMO_SHOTGUN_BUCKSHOT_INCENDIARY", "Incendiary"),
        Shotgun("AMMO_SHOTGUN_SLUG", "Slug"),
        Shotgun("AMMO_SHOTGUN_SLUG_EXPLOSIVE", "Explosive"),
        Misc("AMMO_ARROW", "Arrows"),
        Misc("AMMO_ARROW_IMPROVED", "Improved Arrows"),
        Misc("AMMO_ARROW_SMALL_GAME", "Small Game Arrows"),
        Misc("AMMO_ARROW_POISON", "Poison Arrows"),
        Misc("AMMO_ARROW_FIRE", "Fire Arrows"),
        Misc("AMMO_ARROW_DYNAMITE", "Dynamite Arrows"),
        Misc("AMMO_DYNAMITE", "Dynamite"),
        Misc("AMMO_DYNAMITE_VOLATILE", "Dynamite Volatile"),
        Misc("AMMO_MOLOTOV", "Fire Bottle"),
        Misc("AMMO_MOLOTOV_VOLATILE", "Fire Bottle Volatile"),
        Misc("AMMO_THROWING_KNIVES", "Throwing Knives"),
        Misc("AMMO_THROWING_KNIVES_IMPROVED", "Throwing Knives Improved"),
        Misc("AMMO_THROWING_KNIVES_POISON", "Throwing Knives Poison"),
        Misc("AMMO_TOMAHAWK", "Tomahawk"),
        Misc("AMMO_TOMAHAWK_IMPROVED", "Tomahawk Improved"),
        Misc("AMMO_TOMAHAWK_HOMING", "Tomahawk Homing"),
    });
}
}  // namespace ammo_rows

}  // namespace

// A new row needs WeaponCount raised in the header too: 65 rows against a count of 64 stop here
// with a plain message.
static_assert(weapon_rows::Table().size() == WeaponCount, "weapon rows and WeaponCount disagree");
static_assert(ammo_rows::Table().size() == AmmoCount, "ammunition rows and AmmoCount disagree");

// The header's extern declaration gives this external linkage; without it a constexpr variable
// would be local to this file and other files could not link to it. Being constexpr also means the
// table is filled before any startup code runs, and lets the assertions below read it.
constexpr std::array<WeaponEntry, WeaponCount> WeaponCatalogue = weapon_rows::Table();
constexpr std::array<AmmoEntry, AmmoCount> AmmoCatalogue = ammo_rows::Table();

namespace {

// Each bool counts as 0 or 1, so the sum is the number of categories set. A flag added to
// WeaponEntry must be added here too, or an entry with only that flag would count 0 and be
// rejected.
constexpr int FlagCount(const WeaponEntry& w) {
    return w.revolvers + w.pistols + w.repeaters + w.shotguns + w.rifles + w.melee + w.misc;
}
// WellFormed picks between the overloads by entry type. Both must stand above that template:
// argument-dependent lookup for these global types does not search an unnamed namespace.
constexpr int FlagCount(const AmmoEntry& a) { return a.revolver + a.pistol + a.repeater + a.rifle + a.shotgun + a.misc; }

// A page walks the table by category, so an entry in no category never shows
// and one in two shows twice; a blank name would spawn nothing.
constexpr bool WellFormed(const auto& table) {
    for (const auto& entry : table) {
        // Testing for exactly 1 catches both slips at once: no flag gives 0, rifle and shotgun
        // together give 2.
        if (FlagCount(entry) != 1) return false;
        // The null tests must come before the [0] reads. Reading through a null pointer is not
        // allowed in a constant expression, so the build would stop with a different error from
        // the assertion's message.
        if (entry.name == nullptr || entry.name[0] == 0 || entry.label == nullptr || entry.label[0] == 0) return false;
    }
    return true;
}
static_assert(WellFormed(WeaponCatalogue), "every weapon needs a name, a label and exactly one category");
static_assert(WellFormed(AmmoCatalogue), "every ammunition type needs a name, a label and exactly one category");

}  // namespace
