// The weapon and ammunition tables as the weapon pages list them: one category
// at a time, in table order.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/weapons.h"

namespace {

using Names = std::vector<std::string>;

// What a page lists for a category position: game names, or labels, in table order.
Names WeaponNamesIn(int position) {
    Names names;
    for (const WeaponEntry& w : WeaponCatalogue)
        if (WeaponInCategory(w, position)) names.emplace_back(w.name);
    return names;
}
Names AmmoNamesIn(int position) {
    Names names;
    for (const AmmoEntry& a : AmmoCatalogue)
        if (AmmoInCategory(a, position)) names.emplace_back(a.name);
    return names;
}
Names AmmoLabelsIn(int position) {
    Names labels;
    for (const AmmoEntry& a : AmmoCatalogue)
        if (AmmoInCategory(a, position)) labels.emplace_back(a.label);
    return labels;
}

// ---- Weapons ----

TEST(WeaponCatalogueTable, SizeAndEnds) {
    ASSERT_EQ(WeaponCatalogue.size(), 64u);
    EXPECT_STREQ(WeaponCatalogue.front().name, "WEAPON_BOW");
    EXPECT_STREQ(WeaponCatalogue.front().label, "Bow");
    EXPECT_STREQ(WeaponCatalogue.back().name, "WEAPON_THROWN_TOMAHAWK");
    EXPECT_STREQ(WeaponCatalogue.back().label, "Tomahawk");
}

TEST(WeaponCatalogueTable, CategoryNamesAndCounts) {
    const struct {
        const char* category;
        std::size_t count;
    } cases[] = {{"Revolvers", 12}, {"Pistols", 5}, {"Repeaters", 5}, {"Shotguns", 6},
                 {"Rifles", 5},     {"Melee", 17},  {"Misc", 14}};
    ASSERT_EQ(WeaponCategoryNames.size(), std::size(cases));
    for (int position = 0; position < static_cast<int>(std::size(cases)); ++position) {
        const auto& c = cases[position];
        EXPECT_STREQ(WeaponCategoryNames[position], c.category) << "position " << position;
        EXPECT_EQ(WeaponNamesIn(position).size(), c.count) << c.category;
    }
}

// Pages list whole categories, so order and membership matter, not just counts.
TEST(WeaponCatalogueTable, CategoryListings) {
    const struct {
        int position;
        Names names;
    } cases[] = {
        // The varmint rifle is filed with the repeaters, after the four that say so.
        {2,
         {"WEAPON_REPEATER_CARBINE", "WEAPON_REPEATER_EVANS", "WEAPON_REPEATER_HENRY", "WEAPON_REPEATER_WINCHESTER",
          "WEAPON_RIFLE_VARMINT"}},
        {4,
         {"WEAPON_RIFLE_SPRINGFIELD", "WEAPON_SNIPERRIFLE_CARCANO", "WEAPON_SNIPERRIFLE_ROLLINGBLOCK",
          "WEAPON_SNIPERRIFLE_ROLLINGBLOCK_EXOTIC", "WEAPON_RIFLE_BOLTACTION"}},
        // Granger's revolver sits after the gambler's, not with the other cattlemen.
        {0,
         {"WEAPON_REVOLVER_CATTLEMAN", "WEAPON_REVOLVER_CATTLEMAN_JOHN", "WEAPON_REVOLVER_CATTLEMAN_MEXICAN",
          "WEAPON_REVOLVER_DOUBLEACTION", "WEAPON_REVOLVER_DOUBLEACTION_EXOTIC",
          "WEAPON_REVOLVER_DOUBLEACTION_GAMBLER", "WEAPON_REVOLVER_CATTLEMAN_PIG",
          "WEAPON_REVOLVER_DOUBLEACTION_MICAH", "WEAPON_REVOLVER_LEMAT", "WEAPON_REVOLVER_SCHOFIELD",
          "WEAPON_REVOLVER_SCHOFIELD_CALLOWAY", "WEAPON_REVOLVER_SCHOFIELD_GOLDEN"}},
        // Bow, tools, lanterns and torch, moonshine, thrown weapons; the "MELEE_" lanterns are not melee.
        {6,
         {"WEAPON_BOW", "WEAPON_KIT_BINOCULARS", "WEAPON_KIT_CAMERA", "WEAPON_FISHINGROD", "WEAPON_LASSO",
          "WEAPON_MELEE_DAVY_LANTERN", "WEAPON_MELEE_LANTERN_ELECTRIC", "WEAPON_MELEE_LANTERN",
          "WEAPON_MELEE_TORCH", "WEAPON_MOONSHINEJUG", "WEAPON_THROWN_DYNAMITE", "WEAPON_THROWN_MOLOTOV",
          "WEAPON_THROWN_THROWING_KNIVES", "WEAPON_THROWN_TOMAHAWK"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WeaponNamesIn(c.position), c.names) << WeaponCategoryNames[c.position];
}

// Labels that cannot be guessed from the game name, spelled as the game menu shows them.
TEST(WeaponCatalogueTable, Labels) {
    const struct {
        const char* name;
        const char* label;
    } cases[] = {
        {"WEAPON_MELEE_ANCIENT_HATCHET", "Stone"},
        {"WEAPON_MELEE_KNIFE_BEAR", "Antler"},
        {"WEAPON_MELEE_KNIFE_JOHN", "John's Knife"},
        {"WEAPON_PISTOL_MAUSER_DRUNK", "Midnights"},
        {"WEAPON_REPEATER_HENRY", "Litchfield"},
        {"WEAPON_REPEATER_WINCHESTER", "Lancaster"},
        {"WEAPON_REVOLVER_CATTLEMAN_MEXICAN", "Flaco's"},
        {"WEAPON_REVOLVER_DOUBLEACTION", "Double-Action"},
        {"WEAPON_REVOLVER_LEMAT", "Lemat"},
        {"WEAPON_REVOLVER_SCHOFIELD_GOLDEN", "Otis Miller's"},
        {"WEAPON_SHOTGUN_SAWEDOFF", "Sawedoff"},
        {"WEAPON_SNIPERRIFLE_ROLLINGBLOCK", "Rollingblock"},
        {"WEAPON_RIFLE_BOLTACTION", "Bolt-Action"},
    };
    for (const auto& c : cases) {
        const WeaponEntry* found = nullptr;
        for (const WeaponEntry& w : WeaponCatalogue)
            if (std::strcmp(w.name, c.name) == 0) found = &w;
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_STREQ(found->label, c.label) << c.name;
    }
}

// Only "Semi Auto" and "Rare" are shared; the page cannot tell those rows apart by label alone.
TEST(WeaponCatalogueTable, RepeatedLabels) {
    std::map<std::string, Names> byLabel;
    for (const WeaponEntry& w : WeaponCatalogue) byLabel[w.label].emplace_back(w.name);
    const std::map<std::string, Names> expected = {
        {"Semi Auto", {"WEAPON_PISTOL_SEMIAUTO", "WEAPON_SHOTGUN_SEMIAUTO"}},
        {"Rare", {"WEAPON_SHOTGUN_DOUBLEBARREL_EXOTIC", "WEAPON_SNIPERRIFLE_ROLLINGBLOCK_EXOTIC"}},
    };
    for (const auto& [label, names] : byLabel) {
        const auto repeat = expected.find(label);
        if (repeat != expected.end())
            EXPECT_EQ(names, repeat->second) << label;
        else
            EXPECT_EQ(names.size(), 1u) << '"' << label << "\" repeats";
    }
    EXPECT_EQ(byLabel.size(), WeaponCatalogue.size() - expected.size());
}

// ---- Ammunition ----

TEST(AmmoCatalogueTable, SizeAndEnds) {
    ASSERT_EQ(AmmoCatalogue.size(), 40u);
    EXPECT_STREQ(AmmoCatalogue.front().name, "AMMO_REVOLVER");
    EXPECT_STREQ(AmmoCatalogue.front().label, "Regular");
    EXPECT_STREQ(AmmoCatalogue.back().name, "AMMO_TOMAHAWK_HOMING");
    EXPECT_STREQ(AmmoCatalogue.back().label, "Tomahawk Homing");
}

TEST(AmmoCatalogueTable, CategoryNamesAndCounts) {
    const struct {
        const char* category;
        std::size_t count;
    } cases[] = {{"Revolvers", 5}, {"Pistols", 5}, {"Repeaters", 5}, {"Shotguns", 4}, {"Rifles", 5}, {"Misc", 16}};
    ASSERT_EQ(AmmoCategoryNames.size(), std::size(cases));
    for (int position = 0; position < static_cast<int>(std::size(cases)); ++position) {
        const auto& c = cases[position];
        EXPECT_STREQ(AmmoCategoryNames[position], c.category) << "position " << position;
        EXPECT_EQ(AmmoNamesIn(position).size(), c.count) << c.category;
    }
}

// The list shows "Shotguns" before "Rifles" while the entry keeps its rifle flag
// first; each list position must still pick its own cartridges.
TEST(AmmoCatalogueTable, ShotgunAndRifleListings) {
    const struct {
        int position;
        Names names;
        Names labels;
    } cases[] = {
        {3,
         {"AMMO_SHOTGUN", "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY", "AMMO_SHOTGUN_SLUG", "AMMO_SHOTGUN_SLUG_EXPLOSIVE"},
         {"Shells", "Incendiary", "Slug", "Explosive"}},
        {4,
         {"AMMO_RIFLE", "AMMO_RIFLE_EXPRESS", "AMMO_RIFLE_EXPRESS_EXPLOSIVE", "AMMO_RIFLE_HIGH_VELOCITY",
          "AMMO_RIFLE_SPLIT_POINT"},
         {"Regular", "Express", "Explosive", "High Velocity", "Split Point"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmmoNamesIn(c.position), c.names) << AmmoCategoryNames[c.position];
        EXPECT_EQ(AmmoLabelsIn(c.position), c.labels) << AmmoCategoryNames[c.position];
    }
}

// Every bullet calibre repeats the same five labels; "Explosive" is also a shotgun slug.
TEST(AmmoCatalogueTable, RepeatedLabels) {
    std::map<std::string, std::size_t> uses;
    for (const AmmoEntry& a : AmmoCatalogue) ++uses[a.label];
    const struct {
        const char* label;
        std::size_t count;
    } cases[] = {{"Regular", 4}, {"Express", 4}, {"Explosive", 5}, {"High Velocity", 4}, {"Split Point", 4}};
    for (const auto& c : cases) EXPECT_EQ(uses[c.label], c.count) << c.label;
}

// ---- Both tables ----

// Every entry shows under exactly one category position, and positions outside
// the lists show nothing.
TEST(CatalogueIntegrity, OneCategoryEach) {
    for (const WeaponEntry& w : WeaponCatalogue) {
        int shown = 0;
        for (int position = 0; position < static_cast<int>(WeaponCategoryNames.size()); ++position)
            shown += WeaponInCategory(w, position);
        EXPECT_EQ(shown, 1) << w.name;
    }
    for (const AmmoEntry& a : AmmoCatalogue) {
        int shown = 0;
        for (int position = 0; position < static_cast<int>(AmmoCategoryNames.size()); ++position)
            shown += AmmoInCategory(a, position);
        EXPECT_EQ(shown, 1) << a.name;
    }
    const int outside[] = {-1, static_cast<int>(WeaponCategoryNames.size()), 100};
    for (int position : outside) EXPECT_TRUE(WeaponNamesIn(position).empty()) << position;
    const int ammoOutside[] = {-1, static_cast<int>(AmmoCategoryNames.size()), 100};
    for (int position : ammoOutside) EXPECT_TRUE(AmmoNamesIn(position).empty()) << position;
}

// Names carry the game's prefix (a swapped name and label would not), are
// unique, and labels are never blank.
TEST(CatalogueIntegrity, NamesAndLabels) {
    std::set<std::string> weaponNames;
    for (const WeaponEntry& w : WeaponCatalogue) {
        ASSERT_NE(w.name, nullptr);
        ASSERT_NE(w.label, nullptr);
        EXPECT_EQ(std::string(w.name).rfind("WEAPON_", 0), 0u) << w.name;
        EXPECT_GT(std::strlen(w.name), std::strlen("WEAPON_")) << w.name;
        EXPECT_GT(std::strlen(w.label), 0u) << w.name;
        EXPECT_TRUE(weaponNames.insert(w.name).second) << w.name << " twice";
    }
    std::set<std::string> ammoNames;
    for (const AmmoEntry& a : AmmoCatalogue) {
        ASSERT_NE(a.name, nullptr);
        ASSERT_NE(a.label, nullptr);
        EXPECT_EQ(std::string(a.name).rfind("AMMO_", 0), 0u) << a.name;
        EXPECT_GT(std::strlen(a.name), std::strlen("AMMO_")) << a.name;
        EXPECT_GT(std::strlen(a.label), 0u) << a.name;
        EXPECT_TRUE(ammoNames.insert(a.name).second) << a.name << " twice";
    }
}

}  // namespace
