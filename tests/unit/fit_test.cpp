// Cutting text to the menu's box: the estimate, where a cut falls, UTF-8
// characters kept whole, and the dots.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "menu/fit.h"

namespace {

// Text scale at which one em is exactly this many screen units, so widths read in ems.
constexpr float kScale = 1.0f / fit::kEmPerScale;

// Ems that hold `text` (regular face) with the estimate's margin, a hair over.
float Ems(const char* text) { return fit::TextWidth(text, kScale) + 1e-4f; }

struct FitCase {
    const char* name;
    std::string text;
    float space;           // in ems
    std::size_t size;      // the buffer
    std::string expected;  // what is drawn
    bool cut;
};

class FitCut : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitCut, DrawsTheWholeTextOrACutEndingInDots) {
    const FitCase& c = GetParam();
    char out[128];
    std::memset(out, '#', sizeof out);
    ASSERT_LE(c.size, sizeof out);
    EXPECT_EQ(fit::FitText(out, c.size, c.text.c_str(), kScale, c.space), c.cut);
    EXPECT_EQ(std::string(out), c.expected);
    // Whatever was drawn is estimated within the space.
    if (!c.expected.empty()) {
        EXPECT_LE(fit::TextWidth(out, kScale), c.space + 1e-3f) << out;
    }
}

// "é" is two bytes, "€" three, "𝄞" four.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitCut,
    ::testing::Values(
        FitCase{"fits", "Super Jump", Ems("Super Jump"), 64, "Super Jump", false},
        FitCase{"empty", "", 0.0f, 64, "", false},
        FitCase{"one_over", "Super Jumps", Ems("Super Jump"), 64, "Super Ju...", true},
        FitCase{"one_over_by_a_hair", "Super Jump", Ems("Super Jump") - 2e-3f, 64, "Super Ju...", true},
        FitCase{"long_name", "WORLD_HUMAN_SMOKE_CIGAR_LEANING", Ems("WORLD_HUMAN..."), 64, "WORLD_HUMAN...", true},
        FitCase{"no_room_but_the_dots", "Horses", Ems("..."), 64, "...", true},
        FitCase{"not_even_the_dots", "Horses", Ems(".."), 64, "", true},
        FitCase{"buffer_too_small_for_a_text_that_fits", "Super Jump", 100.0f, 8, "Supe...", true},
        FitCase{"two_byte_character_kept_whole", "Caf\xC3\xA9s and bars", Ems("Caf\xC3\xA9..."), 64,
                "Caf\xC3\xA9...", true},
        FitCase{"two_byte_character_dropped_whole", "Caf\xC3\xA9s and bars", Ems("Caf\xC3\xA9...") - 2e-3f, 64,
                "Caf...", true},
        FitCase{"three_byte_character_at_the_buffer_end", "ab\xE2\x82\xAC" "cd", 100.0f, 7, "ab...", true},
        FitCase{"four_byte_character_fits_the_buffer", "a\xF0\x9D\x84\x9E" "bcdef", 100.0f, 9,
                "a\xF0\x9D\x84\x9E...", true},
        FitCase{"multibyte_text_that_fits", "\xC3\x84\xC3\x96\xC3\x9C", Ems("\xC3\x84\xC3\x96\xC3\x9C"), 64,
                "\xC3\x84\xC3\x96\xC3\x9C", false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(FitWidth, WidensWithTheTextTheScaleAndTheBoldFace) {
    EXPECT_EQ(fit::TextWidth("", 0.3f), 0.0f);
    EXPECT_EQ(fit::TextWidth(nullptr, 0.3f), 0.0f);
    EXPECT_LT(fit::TextWidth("iii", 0.3f), fit::TextWidth("WWW", 0.3f));
    EXPECT_LT(fit::TextWidth("Super Jump", 0.3f), fit::TextWidth("Super Jumps", 0.3f));
    EXPECT_NEAR(fit::TextWidth("Super Jump", 0.6f), 2.0f * fit::TextWidth("Super Jump", 0.3f), 1e-6f);
    EXPECT_LT(fit::TextWidth("Heading", 0.3f), fit::TextWidth("Heading", 0.3f, fit::Face::Bold));
    // A character outside the table is taken as wider than any within it.
    EXPECT_GT(fit::TextWidth("\xC3\xA9", 0.3f), fit::TextWidth("W", 0.3f));
    // Two bytes, one character: as wide as one unknown byte.
    EXPECT_EQ(fit::TextWidth("\xC3\xA9", 0.3f), fit::TextWidth("\x80", 0.3f));
}

struct LineCase {
    const char* name;
    std::string text;
    float space;  // in ems
    std::string first;
};

class FitLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(FitLine, BreaksAfterASeparatorWithinTheSpace) {
    const LineCase& c = GetParam();
    EXPECT_EQ(c.text.substr(0, fit::LineLength(c.text.c_str(), kScale, c.space)), c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitLine,
    ::testing::Values(LineCase{"all_fits", "Super Jump", Ems("Super Jump"), "Super Jump"},
                      LineCase{"after_a_space", "Disable New Austin", Ems("Disable New A"), "Disable New "},
                      LineCase{"after_an_underscore", "WORLD_HUMAN_SMOKE", Ems("WORLD_HUMAN_SM"), "WORLD_HUMAN_"},
                      LineCase{"no_separator_so_where_it_fills", "ABCDEFGHIJ", Ems("ABCDE"), "ABCDE"},
                      LineCase{"at_least_one_character", "WWW", 0.1f, "W"},
                      LineCase{"never_inside_a_character", "\xC3\xA9\xC3\xA9\xC3\xA9", Ems("\xC3\xA9\xC3\xA9"),
                               "\xC3\xA9\xC3\xA9"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
