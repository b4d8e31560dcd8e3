// The scenario names as the "Scenarios" page lists them: row labels that are
// also hashed to start the scenario, so every character and the order count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "features/animations/scenario_list.h"

namespace {

using Positions = std::vector<std::size_t>;

std::string Lowered(const char* name) {
    std::string s(name);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool HasLowerCase(const char* name) {
    return std::any_of(name, name + std::strlen(name), [](unsigned char c) { return std::islower(c) != 0; });
}

TEST(ScenarioListTable, SizeAndEnds) {
    ASSERT_EQ(ScenarioList.size(), 1186u);
    EXPECT_STREQ(ScenarioList.front(), "CC_PROP_CAMP_FIRE_SEATED_DRINKING");
    EXPECT_STREQ(ScenarioList.back(), "WORLD_VEHICLE_MINECART_COAL_SHOVEL_MALE");
}

// The names come in runs sharing their first two words. A dropped, doubled or
// moved row shifts a boundary, so each run must start and end where the page has it.
TEST(ScenarioListTable, RunBoundaries) {
    const struct {
        const char* prefix;
        std::size_t first, last;
    } runs[] = {
        {"CC_PROP_", 0, 0},           {"CC_WORLD_", 1, 1},          {"GENERIC_SEAT_", 2, 4},
        {"GENERIC_SIT_", 5, 5},       {"GENERIC_STANDING_", 6, 6},  {"MP_LOBBY_", 7, 15},
        {"PROP_CAMP_", 16, 132},      {"PROP_HUMAN_", 133, 368},    {"PROP_PLAYER_", 369, 386},
        {"PROP_VEHICLE_", 387, 469},  {"WORLD_CAMP_", 470, 570},    {"WORLD_FLOURISH_", 571, 573},
        {"WORLD_HUMAN_", 574, 1078},  {"WORLD_PLAYER_", 1079, 1181}, {"WORLD_VEHICLE_", 1182, 1185},
    };
    std::size_t next = 0;
    for (const auto& run : runs) {
        ASSERT_EQ(run.first, next) << run.prefix << " does not follow the run before it";
        for (std::size_t i = run.first; i <= run.last; ++i)
            EXPECT_EQ(std::string(ScenarioList[i]).rfind(run.prefix, 0), 0u) << i << ' ' << ScenarioList[i];
        if (run.last + 1 < ScenarioList.size()) {
            EXPECT_NE(std::string(ScenarioList[run.last + 1]).rfind(run.prefix, 0), 0u)
                << run.prefix << " runs past " << run.last;
        }
        next = run.last + 1;
    }
    EXPECT_EQ(next, ScenarioList.size());
}

// The page keeps the game menu's order, not a sorted one. Exactly these
// neighbours are out of byte order; sorting the table, even in part, changes the set.
TEST(ScenarioListTable, UnsortedNeighbours) {
    const Positions expected = {1104, 1114, 1130, 1133, 1134, 1136, 1145, 1149, 1150, 1155, 1158, 1173};
    Positions actual;
    for (std::size_t i = 0; i + 1 < ScenarioList.size(); ++i)
        if (std::strcmp(ScenarioList[i], ScenarioList[i + 1]) > 0) actual.push_back(i);
    EXPECT_EQ(actual, expected);

    const struct {
        std::size_t position;
        const char* name;
        const char* next;
    } pairs[] = {
        {1104, "WORLD_PLAYER_CHORES_FEED_CHICKENS", "WORLD_PLAYER_CHORES_FEEDBAG_PICKUP"},
        {1114, "WORLD_PLAYER_CHORES_PUT_DOWN_CHICKEN_EGGS_CRATE", "WORLD_PLAYER_CHORES_PUTDOWN_CHICKEN_EGGS_CRATE"},
        {1155, "WORLD_PLAYER_PICK_LOCK", "WORLD_PLAYER_PICKUP_BROKEN_RCSC_PISTOL"},
        {1158, "WORLD_PLAYER_PICKUP_MONEY_STACK_80CM", "WORLD_PLAYER_PICKUP_MONEY_STACK_105CM"},
        {1173, "WORLD_PLAYER_RIFLE_PICKUP_LEAN", "WORLD_PLAYER_RHO_GUN_BSMT_PEEK"},
    };
    for (const auto& p : pairs) {
        EXPECT_STREQ(ScenarioList[p.position], p.name) << p.position;
        EXPECT_STREQ(ScenarioList[p.position + 1], p.next) << p.position + 1;
    }
}

// Lower case appears only in the carcass, letter, pamphlet, photo and poster
// names; an upper-cased copy would hash the same but show the wrong label.
TEST(ScenarioListTable, MixedCaseKept) {
    Positions expected = {1092, 1093, 1094};
    for (std::size_t i = 1123; i <= 1151; ++i) expected.push_back(i);
    Positions actual;
    for (std::size_t i = 0; i < ScenarioList.size(); ++i)
        if (HasLowerCase(ScenarioList[i])) actual.push_back(i);
    EXPECT_EQ(actual, expected);

    const struct {
        std::size_t position;
        const char* name;
    } cases[] = {
        {1092, "WORLD_PLAYER_CARCASS_CUT_1m80"},
        {1134, "WORLD_PLAYER_INSPECT_LETTER_80CM_Paper_w18_9_h28_2_FoldVerticalx2_P_CS_rt_letterL_Dbl"},
        {1135, "WORLD_PLAYER_INSPECT_LETTER_80CM_PAPER_w24_h15_1_FoldHorizontal_p_cs_letter03x"},
        {1136, "WORLD_PLAYER_INSPECT_LETTER_80CM_Paper_W48_8_H32_2_FoldVerticalHorizontal_s_twofoldmap01x"},
        {1143, "WORLD_PLAYER_INSPECT_PAMPHLET_80CM_Paper_W11_5_H20_5_S_INV_PAMPPOTHORSE01X"},
        {1145, "WORLD_PLAYER_INSPECT_PHOTO_80CM_Paper_W17_78_h12_7_p_cs_photoR_5x7"},
        {1147, "WORLD_PLAYER_INSPECT_PHOTO_150CM_WALL_PAPER_W17_78_h12_7_p_cs_photoR_5X7"},
        {1149, "WORLD_PLAYER_INSPECT_POSTER_144CM_w32_2_h48_2_Fold_vh_p_cs_wantedalive01x"},
        {1150, "WORLD_PLAYER_INSPECT_POSTER_144CM_w32_2_h48_2_Fold_vh_p_cs_wantedAlive01x_SCT"},
    };
    for (const auto& c : cases) EXPECT_STREQ(ScenarioList[c.position], c.name) << c.position;
}

// The game's hash ignores case, so names must differ by more than case; and a
// stray space, quote or dash from copying would make a name the game never knows.
TEST(ScenarioListTable, DistinctWellFormedNames) {
    std::set<std::string> seen;
    for (const char* name : ScenarioList) {
        EXPECT_TRUE(seen.insert(Lowered(name)).second) << name << " repeats, ignoring case";
        const std::size_t length = std::strlen(name);
        EXPECT_EQ(std::strspn(name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"), length)
            << name;
    }
}

// Labels are drawn whole, not cut like a 63-character value. The longest still
// fits the 100 characters of the typed-name entry.
TEST(ScenarioListTable, LongNamesKeptWhole) {
    const char* longest = *std::max_element(ScenarioList.begin(), ScenarioList.end(),
                                            [](const char* a, const char* b) { return std::strlen(a) < std::strlen(b); });
    EXPECT_EQ(std::strlen(longest), 89u);
    EXPECT_STREQ(longest, "WORLD_PLAYER_INSPECT_LETTER_80CM_Paper_W48_8_H32_2_FoldVerticalHorizontal_s_twofoldmap01x");
    const auto overLong = std::count_if(ScenarioList.begin(), ScenarioList.end(),
                                        [](const char* name) { return std::strlen(name) > 63; });
    EXPECT_EQ(overLong, 51);
}

}  // namespace
