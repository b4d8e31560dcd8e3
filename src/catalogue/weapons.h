#pragma once
// The weapons and ammunition the menu can hand out, compiled in. A page lists
// one category at a time, walking the whole table in order: each row shows the
// label and hands the game name to its action.
#include <array>
#include <cstddef>

struct WeaponEntry {
    const char* name;   // the game's weapon name, e.g. "WEAPON_REVOLVER_CATTLEMAN"
    const char* label;  // what the row shows; not unique
    // Exactly one is set.
    bool revolvers;
    bool pistols;
    bool repeaters;
    bool shotguns;
    bool rifles;
    bool melee;
    bool misc;
};

struct AmmoEntry {
    const char* name;   // the game's ammunition name, e.g. "AMMO_PISTOL_EXPRESS"
    const char* label;  // what the row shows; each bullet calibre repeats the same five
    // Exactly one is set. Rifle comes before shotgun here, unlike the category list.
    bool revolver;
    bool pistol;
    bool repeater;
    bool rifle;
    bool shotgun;
    bool misc;
};

inline constexpr std::size_t WeaponCount = 64;
inline constexpr std::size_t AmmoCount = 40;

extern const std::array<WeaponEntry, WeaponCount> WeaponCatalogue;
extern const std::array<AmmoEntry, AmmoCount> AmmoCatalogue;

// What the category ListOption offers; a choice is a position in one of these.
inline constexpr std::array<const char*, 7> WeaponCategoryNames = {
    "Revolvers", "Pistols", "Repeaters", "Shotguns", "Rifles", "Melee", "Misc",
};
inline constexpr std::array<const char*, 6> AmmoCategoryNames = {
    "Revolvers", "Pistols", "Repeaters", "Shotguns", "Rifles", "Misc",
};

// Whether the entry is listed under the category at that position of
// WeaponCategoryNames. Positions outside the list match nothing.
constexpr bool WeaponInCategory(const WeaponEntry& weapon, int position) {
    switch (position) {
        case 0: return weapon.revolvers;
        case 1: return weapon.pistols;
        case 2: return weapon.repeaters;
        case 3: return weapon.shotguns;
        case 4: return weapon.rifles;
        case 5: return weapon.melee;
        case 6: return weapon.misc;
        default: return false;
    }
}

// Whether the entry is listed under the category at that position of
// AmmoCategoryNames. Positions outside the list match nothing.
constexpr bool AmmoInCategory(const AmmoEntry& ammo, int position) {
    switch (position) {
        case 0: return ammo.revolver;
        case 1: return ammo.pistol;
        case 2: return ammo.repeater;
        // The list shows shotguns before rifles; the record has them the other way round.
        case 3: return ammo.shotgun;
        case 4: return ammo.rifle;
        case 5: return ammo.misc;
        default: return false;
    }
}
