// Quick travel through long lists: Left and Right jump a window on a catalogue
// page's entry rows, and Up or Down held past a second moves two rows a frame.
// Also the line the trainer draws above the on-screen keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_view.h"
#include "trainer_session.h"
#include "world.h"

namespace {

constexpr std::uint32_t kNumMultiply = 0x6A;
constexpr int kScenarioRows = 1191;  // four actions, the heading, 1,186 scenarios
constexpr int kScenarioHeading = 5;

// Down until the current row is `label`: the tests name rows, not their places.
void GoTo(TrainerSession& s, const std::string& label) {
    for (int i = 0; i < 60 && s.CurrentRow() != label; ++i) s.Tap(vk::Num2);
    ASSERT_EQ(s.CurrentRow(), label);
}

// Starts a session with the menu open and selects rows by label from the main page on.
void Open(TrainerSession& s, const std::vector<const char*>& path) {
    s.Start();
    s.OpenMenu();
    for (const char* label : path) {
        GoTo(s, label);
        s.Tap(vk::Num5);
        s.host.RunFrames(1);
    }
}

struct QuickTravel : TrainerTest {
    // The cursor's row, read from the counter ("x of N").
    int Row() const { return std::stoi(Counter()); }
    int Rows() const {
        const std::string counter = Counter();
        return std::stoi(counter.substr(counter.find(" of ") + 4));
    }
    void OpenScenarios() {
        Open(*this, {"Animation Options", "Play Scenarios"});
        ASSERT_EQ(SubtitleShown(), "Scenarios");
        ASSERT_EQ(Rows(), kScenarioRows);
    }
};

TEST_F(QuickTravel, LeftAndRightJumpAWindowOnCatalogueEntryRowsAndWrapAtTheEnds) {
    OpenScenarios();
    const struct {
        std::uint32_t key;
        int row;
        std::vector<std::string> sounds;
    } walk[] = {
        {vk::Num6, 12, {"NAV_DOWN"}},
        {vk::Num6, 23, {"NAV_DOWN"}},
        {vk::Num4, 12, {"NAV_UP"}},
        {vk::Num4, 1, {"NAV_UP"}},
        {vk::Num4, kScenarioRows, {"NAV_DOWN"}},  // the wrap from the first row to the last, as Up's
        {vk::Num6, 1, {"NAV_UP"}},                // and from the last to the first, as Down's
        {vk::Num8, kScenarioRows, {"NAV_DOWN"}},
        {vk::Num4, kScenarioRows - 11, {"NAV_UP"}},
        {vk::Num2, kScenarioRows - 10, {"NAV_DOWN"}},
        {vk::Num6, kScenarioRows, {"NAV_DOWN"}},  // fewer than a window left: the last row first
        {vk::Num6, 1, {"NAV_UP"}},                // then the wrap
        {vk::Num2, 2, {"NAV_DOWN"}},
        {vk::Num4, 1, {"NAV_UP"}},  // fewer than a window above: the first row
        {vk::Num6, 12, {"NAV_DOWN"}},
        {vk::Num2, 13, {"NAV_DOWN"}},
        {vk::Num2, 14, {"NAV_DOWN"}},
        {vk::Num2, 15, {"NAV_DOWN"}},
        {vk::Num2, 16, {"NAV_DOWN"}},
        {vk::Num4, kScenarioHeading - 1, {"NAV_UP", "NAV_UP"}},  // onto the heading, and carried on past it
        {vk::Num6, kScenarioHeading + 10, {"NAV_DOWN"}},
    };
    for (const auto& step : walk) {
        SCOPED_TRACE(testing::Message() << "to row " << step.row);
        const std::size_t before = hud.Sounds().size();
        Tap(step.key);
        EXPECT_EQ(Row(), step.row);
        EXPECT_EQ(SoundsSince(before), step.sounds);
        EXPECT_NE(Row(), kScenarioHeading);
    }
    EXPECT_EQ(Rows(), kScenarioRows);
}

// Rows with a value of their own keep Left and Right, and pages that are not
// catalogues keep doing nothing with them on other rows.
TEST(QuickTravelSides, ValueRowsAndOtherPagesKeepTheirLeftAndRight) {
    const struct {
        const char* name;
        std::vector<const char*> path;
        const char* row;
        std::uint32_t key;
        std::vector<std::string> sounds;
        const char* value;  // the row's value after the key as the simulator reads it (">" for a page)
    } cases[] = {
        {"a list row on a catalogue page", {"Horse Options", "Spawn Horses"}, "Gender", vk::Num6, {"NAV_RIGHT"}, "[ Female ]"},
        {"a list row, Left", {"Horse Options", "Spawn Horses"}, "Gender", vk::Num4, {"NAV_LEFT"}, "[ Male ]"},
        {"an entry row of the main page", {}, "Horse Options", vk::Num6, {}, ">"},
        {"an action row of a page that is no catalogue", {"Menu Settings"}, "Fix No Mission Markers", vk::Num4, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrainerSession s;
        Open(s, c.path);
        GoTo(s, c.row);
        const std::string counter = s.Counter();
        const std::size_t before = s.hud.Sounds().size();
        s.Tap(c.key);
        EXPECT_EQ(s.Counter(), counter) << "the cursor stays";
        EXPECT_EQ(s.CurrentRow(), c.row);
        EXPECT_EQ(s.SoundsSince(before), c.sounds);
        for (const sim::MenuRow& row : sim::ReadMenu(s.hud.Drawn()).rows)
            if (row.current) {
                EXPECT_EQ(row.value, c.value);
            }
    }
}

// Down held for three seconds: nothing for 630 ms, then a row a frame, and
// past the first second two rows a frame, one sound a frame, round the end
// of the list and past its heading without ever resting on it.
TEST_F(QuickTravel, DownHeldPastASecondMovesTwoRowsAFrame) {
    OpenScenarios();
    Tap(vk::Num8);  // the last row
    for (int i = 0; i < 6; ++i) Tap(vk::Num4);
    const int from = Row();
    ASSERT_EQ(from, kScenarioRows - 66);
    const std::uint64_t start = host.NowMs();
    int last = from;
    int fastFrames = 0;
    bool wrapped = false;
    while (host.NowMs() - start < 3000) {
        host.KeyDown(vk::Num2);  // keyboard auto-repeat: a down event every frame
        const std::size_t before = hud.Sounds().size();
        host.RunFrames(1);
        // The frame acted on the key as the clock stood when it began.
        const std::uint64_t held = host.NowMs() - start;
        const int row = Row();
        const int moved = (row - last + kScenarioRows) % kScenarioRows;
        const bool pastHeading = last < kScenarioHeading && row > kScenarioHeading && row <= kScenarioHeading + 2;
        SCOPED_TRACE(testing::Message() << "held " << held << " ms, row " << last << " to " << row);
        ASSERT_NE(row, kScenarioHeading) << "never resting on the heading";
        for (const sim::MenuRow& shown : sim::ReadMenu(hud.Drawn()).rows)
            if (shown.current) {
                EXPECT_FALSE(shown.heading);
            }
        if (held > 1000 + 2 * 17) {
            EXPECT_EQ(moved, pastHeading ? 3 : 2);
            EXPECT_EQ(SoundsSince(before).size(), 1u) << "one sound a frame";
            fastFrames += 1;
        } else if (held > 630 + 2 * 17 && held < 1000) {
            EXPECT_EQ(moved, pastHeading ? 2 : 1);
        } else if (held < 630) {
            EXPECT_EQ(moved, 0);
        }
        wrapped = wrapped || row < last;
        last = row;
    }
    host.KeyUp(vk::Num2);
    host.RunFrames(2);
    EXPECT_GT(fastFrames, 100) << "two seconds of two rows a frame";
    EXPECT_TRUE(wrapped) << "round the end of the list";
    EXPECT_GT(Row(), kScenarioHeading) << "and on past the heading";
}

// While the game's keyboard is open the trainer draws what it asks for above
// it; the line goes when the keyboard closes.
TEST(KeyboardPrompt, TheKeyboardSaysWhatItAsksFor) {
    const struct {
        const char* name;
        std::vector<const char*> path;
        const char* row;       // "" for the search key
        std::string prompt;
    } cases[] = {
        {"a search", {"Animation Options", "Play Scenarios"}, "", "Search Scenarios"},
        {"a search of another page", {"Horse Options", "Spawn Horses"}, "", "Search Spawn Horses"},
        {"a typed decimal number", {"Player Options"}, "Player Scale", "Player Scale (0.5 to 2.0)"},
        {"a typed whole number", {"Menu Settings", "Menu Colours", "Title Box"}, "Red", "Red (0 to 255)"},
        {"a typed model name", {"Ped Options"}, "Select Ped From keyboard", "Model name"},
        {"a typed scenario name", {"Animation Options", "Play Scenarios"}, "Play Scenario From Keyboard",
         "Scenario name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrainerSession s;
        sim::World world{s.host};  // the player the typed names need
        Open(s, c.path);
        if (c.row[0] != '\0') GoTo(s, c.row);
        EXPECT_EQ(sim::ReadMenu(s.hud.Drawn()).prompt, "") << "no line before the keyboard";
        s.hud.QueueKeyboardAnswer("", 5);  // an empty answer, after five frames of typing
        s.host.KeyDown(c.row[0] != '\0' ? vk::Num5 : kNumMultiply);
        s.host.RunFrames(1);
        s.host.KeyUp(c.row[0] != '\0' ? vk::Num5 : kNumMultiply);
        std::vector<std::string> prompts;
        for (int frame = 0; frame < 12; ++frame) {
            s.host.RunFrames(1);
            if (s.hud.KeyboardOpen()) prompts.push_back(sim::ReadMenu(s.hud.Drawn()).prompt);
            else EXPECT_EQ(sim::ReadMenu(s.hud.Drawn()).prompt, "") << "the line goes with the keyboard";
        }
        ASSERT_GE(prompts.size(), 3u);
        for (const std::string& p : prompts) EXPECT_EQ(p, c.prompt);
        EXPECT_FALSE(s.hud.KeyboardOpen());
    }
}

}  // namespace
