// The screen effect names as the "Screen FX" page lists them. They go to the
// game as text, not as hashes, so a change of case is a different effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "features/world/screen_effect_list.h"

namespace {

using Positions = std::vector<std::size_t>;

TEST(ScreenEffectTable, SizeAndEnds) {
    ASSERT_EQ(ScreenEffectNames.size(), 146u);
    EXPECT_STREQ(ScreenEffectNames.front(), "CameraTakePicture");
    EXPECT_STREQ(ScreenEffectNames.back(), "WheelHUDIn");
}

// Names whose case a tidy-up would "fix", each beside its differently cased
// neighbour.
TEST(ScreenEffectTable, NamesAsTheGameSpellsThem) {
    const struct {
        std::size_t position;
        const char* name;
    } cases[] = {
        {27, "deadeye"},
        {28, "DeadEyeEmpty"},
        {33, "killCam"},
        {34, "KillCamHonorChange"},
        {104, "POSTFX_CONSUMABLE_STAMINA"},
        {105, "POSTFX_CONSUMABLE_STAMINA_FORT"},
        {111, "SkyTimelapse_0600_01"},
        {112, "skytl_0000_01clear"},
        {120, "title_ch01_colter"},
        {121, "Title_Ch03_ClemensPoint"},
    };
    for (const auto& c : cases) EXPECT_STREQ(ScreenEffectNames[c.position], c.name) << c.position;
}

// Only the cutscene, "deadeye", "killCam", sky time-lapse and first chapter
// title names start in lower case; capitalising any of them breaks the effect.
TEST(ScreenEffectTable, LowerCaseStarts) {
    Positions expected;
    for (std::size_t i = 18; i <= 27; ++i) expected.push_back(i);
    expected.push_back(33);
    for (std::size_t i = 112; i <= 120; ++i) expected.push_back(i);
    Positions actual;
    for (std::size_t i = 0; i < ScreenEffectNames.size(); ++i)
        if (std::islower(static_cast<unsigned char>(ScreenEffectNames[i][0]))) actual.push_back(i);
    EXPECT_EQ(actual, expected);
}

// The page keeps the game's order, which is sorted neither by byte nor ignoring
// case. Exactly these neighbours are out of order; re-sorting either way changes them.
TEST(ScreenEffectTable, UnsortedNeighbours) {
    auto folded = [](const char* a, const char* b) {
        return std::lexicographical_compare(b, b + std::strlen(b), a, a + std::strlen(a), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    };
    const struct {
        const char* order;
        bool (*after)(const char*, const char*);
        Positions expected;
    } cases[] = {
        {"byte", [](const char* a, const char* b) { return std::strcmp(a, b) > 0; }, {5, 27, 33, 42, 103, 120, 130}},
        {"ignoring case", folded, {38}},
    };
    for (const auto& c : cases) {
        Positions actual;
        for (std::size_t i = 0; i + 1 < ScreenEffectNames.size(); ++i)
            if (c.after(ScreenEffectNames[i], ScreenEffectNames[i + 1])) actual.push_back(i);
        EXPECT_EQ(actual, c.expected) << c.order;
    }
}

// Every name is distinct even ignoring case, so no two rows look alike, and is
// made only of letters, digits and underscores, so nothing stray was copied in.
TEST(ScreenEffectTable, DistinctWellFormedNames) {
    std::set<std::string> seen;
    for (const char* name : ScreenEffectNames) {
        std::string lowered(name);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_TRUE(seen.insert(lowered).second) << name << " repeats, ignoring case";
        EXPECT_EQ(std::strspn(name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"),
                  std::strlen(name))
            << name;
    }
}

}  // namespace
