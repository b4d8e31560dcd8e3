// The fixed lists of the ped and bodyguard pages: what each category position
// lists, and what each "Weapon" position gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "catalogue/peds.h"
#include "catalogue/weapons.h"
#include "features/peds/peds.h"
#include "game_hash.h"

namespace {

// Counts catalogue rows through whichever page predicate is passed in, so the spawning and
// bodyguard lists are measured the same way. count_if returns a signed type; the cast lets the
// result compare with CategoryCase::rows without mixing signs.
std::size_t RowsUnder(bool (*in)(const PedEntry&, int), int position) {
    return static_cast<std::size_t>(
        std::count_if(PedCatalogue.begin(), PedCatalogue.end(), [&](const PedEntry& p) { return in(p, position); }));
}

// Spawning position, its name, the record's flag that it lists and how many rows;
// the bodyguard list is the same without animals and fish, one position lower.
struct CategoryCase {
    int spawn;
    const char* spawnName;
    // A pointer to a member, read as p.*c.flag, so one loop can check a different bool of PedEntry
    // for each category.
    bool PedEntry::*flag;
    std::size_t rows;
    const char* bodyguardName;  // null: not on the bodyguard list
};
// Keep the rows in list order: the test below derives the bodyguard position by counting the rows
// that have a bodyguardName, so moving a row shifts the positions after it.
const CategoryCase kCategories[] = {
    {0, "Animals", &PedEntry::animals, 98, nullptr},
    {1, "Dogs", &PedEntry::dogs, 14, "Dogs"},
    {2, "Players", &PedEntry::players, 2, "Players"},
    {3, "AMB FEM", &PedEntry::ambientFemales, 59, "Ambient Female"},
    {4, "AMB MAL", &PedEntry::ambientMales, 132, "Ambient Male"},
    {5, "Story", &PedEntry::story, 290, "Story"},
    {6, "Van De Linde", &PedEntry::vanDeLinde, 24, "Van De Linde"},
    {7, "Gang", &PedEntry::gang, 28, "Gang"},
    {8, "Loan", &PedEntry::loan, 4, "Loan"},
    {9, "MBH", &PedEntry::mbh, 3, "MBH"},
    {10, "MES", &PedEntry::mes, 12, "MES"},
    {11, "MSP", &PedEntry::msp, 37, "MSP"},
    {12, "RCES", &PedEntry::rces, 4, "RCES"},
    {13, "RCSP", &PedEntry::rcsp, 30, "RCSP"},
    {14, "RE", &PedEntry::randomEncounter, 117, "Random Encounter"},
    {15, "Shack", &PedEntry::shack, 2, "Shack"},
    {16, "SERV FEM", &PedEntry::serviceFemales, 3, "Service Female"},
    {17, "SERV MAL", &PedEntry::serviceMales, 59, "Service Male"},
    {18, "UNIQ FEM", &PedEntry::uniqueFemales, 20, "Unique Female"},
    {19, "UNIQ MAL", &PedEntry::uniqueMales, 214, "Unique Male"},
    {20, "Fish", &PedEntry::fish, 27, nullptr},
};

// The count and the flag check need each other. The count alone would accept the right number of
// wrong peds, and the flag check alone would accept an empty list.
TEST(PedPageLists, EachCategoryPositionListsItsFlagOnBothPages) {
    // Advances only for categories that the bodyguard list has. Dogs is spawning position 1 and
    // bodyguard position 0; Unique Male is 19 and 18.
    int bodyguard = 0;
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE(c.spawnName);
        EXPECT_STREQ(PedSpawnCategoryNames[static_cast<std::size_t>(c.spawn)], c.spawnName);
        EXPECT_EQ(RowsUnder(PedInSpawnCategory, c.spawn), c.rows);
        for (const PedEntry& p : PedCatalogue)
            if (PedInSpawnCategory(p, c.spawn)) {
                // An assertion that ends the test at the first wrong record and prints its model,
                // instead of one failure for each of up to 290 rows.
                ASSERT_TRUE(p.*c.flag) << p.model;
            }
        // Leaves before the increment at the end of the loop, so Animals and Fish use up no
        // bodyguard position.
        if (c.bodyguardName == nullptr) continue;
        EXPECT_STREQ(BodyguardCategoryNames[static_cast<std::size_t>(bodyguard)], c.bodyguardName);
        EXPECT_EQ(RowsUnder(PedInBodyguardCategory, bodyguard), c.rows);
        for (const PedEntry& p : PedCatalogue)
            if (PedInBodyguardCategory(p, bodyguard)) {
                ASSERT_TRUE(p.*c.flag) << p.model;
            }
        ++bodyguard;
    }
    // 21 spawning categories less the two without a bodyguard name. The last valid bodyguard
    // position is therefore 18.
    EXPECT_EQ(bodyguard, 19);
    // One past the end of each list must match no ped, rather than fall through to some other
    // category.
    EXPECT_EQ(RowsUnder(PedInSpawnCategory, 21), 0u);
    EXPECT_EQ(RowsUnder(PedInBodyguardCategory, 19), 0u);
}

// Entries are matched by position and not by label, because "Semi-Auto" stands twice: the pistol
// at 8 and the shotgun at 17.
TEST(PedPageLists, WeaponPositionsGiveTheirGameHashes) {
    const struct {
        const char* label;
        const char* name;  // the catalogue name hashing to the constant; null for none
    } expected[] = {
        {"None", nullptr},
        {"Unarmed", "WEAPON_UNARMED"},
        {"Cattleman", "WEAPON_REVOLVER_CATTLEMAN"},
        {"Double-Action", "WEAPON_REVOLVER_DOUBLEACTION"},
        {"Schofield", "WEAPON_REVOLVER_SCHOFIELD"},
        {"Lemat", "WEAPON_REVOLVER_LEMAT"},
        {"Volcanic", "WEAPON_PISTOL_VOLCANIC"},
        {"Mauser", "WEAPON_PISTOL_MAUSER"},
        {"Semi-Auto", "WEAPON_PISTOL_SEMIAUTO"},
        {"M1899", "WEAPON_PISTOL_M1899"},
        {"Carbine", "WEAPON_REPEATER_CARBINE"},
        {"Lancaster", nullptr},
        {"Litchfield", "WEAPON_REPEATER_HENRY"},
        {"Double-Barreled", "WEAPON_SHOTGUN_DOUBLEBARREL"},
        {"Pump-Action", "WEAPON_SHOTGUN_PUMP"},
        {"Repeating", "WEAPON_SHOTGUN_REPEATING"},
        {"Sawed-Off", "WEAPON_SHOTGUN_SAWEDOFF"},
        {"Semi-Auto", "WEAPON_SHOTGUN_SEMIAUTO"},
        {"Bolt-Action", "WEAPON_RIFLE_BOLTACTION"},
        {"Carcano", "WEAPON_SNIPERRIFLE_CARCANO"},
        {"Rolling Block", "WEAPON_SNIPERRIFLE_ROLLINGBLOCK"},
        {"Springfield", "WEAPON_RIFLE_SPRINGFIELD"},
        {"Bow", "WEAPON_BOW"},
        {"Knife", "WEAPON_MELEE_KNIFE"},
    };
    // Must stop the test on a mismatch: the loop runs to PedWeaponList.size() and would read past
    // the end of expected if the list were longer.
    ASSERT_EQ(std::size(expected), PedWeaponList.size());
    for (std::size_t i = 0; i < PedWeaponList.size(); ++i) {
        SCOPED_TRACE(i);
        const PedWeaponChoiceEntry& w = PedWeaponList[i];
        EXPECT_STREQ(w.label, expected[i].label);
        // Positions 0 and 11 have only their label checked here; their constants are checked after
        // the loop.
        if (expected[i].name == nullptr) continue;
        EXPECT_EQ(w.weapon, sim::GameHash(expected[i].name));
        // Unarmed, at position 1, is given without ammunition.
        EXPECT_EQ(w.ammo, i == 1 ? 0 : 9999);
        // From position 2 on, the name must also be in the weapon catalogue. Unarmed is exempt
        // from that.
        if (i > 1) {
            EXPECT_TRUE(std::any_of(WeaponCatalogue.begin(), WeaponCatalogue.end(),
                                    [&](const WeaponEntry& e) { return std::strcmp(e.name, expected[i].name) == 0; }));
        }
    }
    EXPECT_EQ(PedWeaponList[0].weapon, 0u) << "None gives nothing";
    // Lancaster keeps its own constant, which is not the hash of the catalogue's repeater name.
    EXPECT_EQ(PedWeaponList[11].weapon, 0xD3AAC487u);
    // Repeated here because the loop skips position 11 before it reaches the ammunition check.
    EXPECT_EQ(PedWeaponList[11].ammo, 9999);
    // If the two values were equal, Lancaster would need no exception and could be named in the
    // table like its neighbours.
    EXPECT_NE(sim::GameHash("WEAPON_REPEATER_WINCHESTER"), 0xD3AAC487u);
}

// Equality fails in both directions: when a longer model name joins the catalogue and when the
// limit is larger than needed. strlen leaves out the terminator, so the limit counts characters
// only.
TEST(PedPageLists, KeyboardTakesTheLongestCatalogueName) {
    std::size_t longest = 0;
    for (const PedEntry& p : PedCatalogue) longest = std::max(longest, std::strlen(p.model));
    EXPECT_EQ(static_cast<std::size_t>(kPedNameMaxLength), longest);
}

}  // namespace
