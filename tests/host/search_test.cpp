// Finding things in long lists: the search key on a catalogue page.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "menu_view.h"
#include "trainer_session.h"

namespace {

constexpr std::uint32_t kNumMultiply = 0x6A;

bool Holds(std::string text, std::string part) {
    for (auto* s : {&text, &part})
        for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find(part) != std::string::npos;
}

struct Search : TrainerTest {
    sim::MenuView View() const { return sim::ReadMenu(hud.Drawn()); }
    // "x of N" read as N.
    int Rows() const {
        const std::string counter = Counter();
        return std::stoi(counter.substr(counter.find(" of ") + 4));
    }
    int Row() const { return std::stoi(Counter()); }
    void Find(std::optional<std::string> text) {
        hud.QueueKeyboardAnswer(std::move(text));
        Tap(kNumMultiply);
        host.RunFrames(2);
    }
    // Animation Options, then "Play Scenarios".
    void OpenScenarios() {
        Start();
        OpenMenu();
        Tap(vk::Num5);
        Tap(vk::Num5);
        host.RunFrames(1);
        ASSERT_EQ(SubtitleShown(), "Scenarios");
    }
};

TEST_F(Search, ScenariosShowOnlyTheirMatchesBesideTheFixedRows) {
    OpenScenarios();
    const int unfiltered = Rows();
    Find("SMOKE");
    EXPECT_EQ(SubtitleShown(), "Scenarios : SMOKE");
    const int rows = Rows();
    ASSERT_GT(rows, 5) << "four actions and the heading, then the matches";
    ASSERT_LT(rows, unfiltered);
    EXPECT_EQ(Row(), 6) << "the cursor lands on the first match";

    // Down through every match and round to the top: each one holds the text.
    for (int row = 6; row <= rows; ++row) {
        EXPECT_EQ(Row(), row);
        EXPECT_TRUE(Holds(CurrentRow(), "smoke")) << CurrentRow();
        Tap(vk::Num2);
    }
    EXPECT_EQ(Row(), 1) << "down from the last match wraps to the first row";
    EXPECT_EQ(CurrentRow(), "Stop Playing");
    Tap(vk::Num8);
    EXPECT_EQ(Row(), rows) << "and up wraps to the last match";

    // Selecting a match plays that scenario: the row is the one it names.
    const std::string last = CurrentRow();
    Tap(vk::Num5);
    EXPECT_TRUE(Holds(last, "smoke"));

    // Letter case does not matter; a text nothing holds leaves the fixed rows.
    Find("smoke");
    EXPECT_EQ(Rows(), rows);
    Find("NOTHING_HOLDS_THIS");
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(Row(), 1);
}

TEST_F(Search, BackOrAnEmptySearchClearsCancelChangesNothing) {
    OpenScenarios();
    const int unfiltered = Rows();
    Find("SMOKE");
    const int filtered = Rows();
    const int row = Row();

    Find(std::nullopt);
    EXPECT_EQ(SubtitleShown(), "Scenarios : SMOKE") << "cancel keeps the filter";
    EXPECT_EQ(Rows(), filtered);
    EXPECT_EQ(Row(), row);

    Find("");
    EXPECT_EQ(SubtitleShown(), "Scenarios");
    EXPECT_EQ(Rows(), unfiltered);

    Find("SMOKE");
    Tap(vk::Num0);
    host.RunFrames(1);
    EXPECT_EQ(SubtitleShown(), "Scenarios") << "back clears the filter before it leaves the page";
    EXPECT_EQ(Rows(), unfiltered);
    Tap(vk::Num0);
    host.RunFrames(1);
    EXPECT_EQ(SubtitleShown(), "Animation Options");
    Tap(vk::Num5);
    host.RunFrames(1);
    EXPECT_EQ(SubtitleShown(), "Scenarios") << "a filter does not outlive its page";
    EXPECT_EQ(Rows(), unfiltered);
}

TEST_F(Search, GameNamesMatchAsWellAsLabels) {
    Start();
    OpenMenu();
    Taps(vk::Num2, 2);
    Tap(vk::Num5);  // "Horse Options"
    Tap(vk::Num5);  // "Spawn Horses"
    host.RunFrames(1);
    ASSERT_EQ(SubtitleShown(), "Spawn Horses");
    // The horses' model names begin so; no label holds it.
    Find("A_C_HORSE_");
    const int rows = Rows();
    ASSERT_GT(rows, 4) << "two actions, the gender and the heading, then the horses";
    for (int row = Row(); row <= rows; ++row) {
        EXPECT_FALSE(Holds(CurrentRow(), "a_c_horse_")) << CurrentRow();
        EXPECT_FALSE(CurrentRow().empty());
        Tap(vk::Num2);
    }
}

TEST_F(Search, OnlyCatalogueListsAndOnlyTheKeyFromTheFile) {
    Start("[Hotkeys]\nMenu Search=F5\n");
    OpenMenu();
    const std::size_t asked = hud.KeyboardRequests().size();
    Tap(0x74);  // F5 on the main page: no list to search
    Tap(vk::Num5);
    Tap(vk::Num5);
    host.RunFrames(1);
    ASSERT_EQ(SubtitleShown(), "Scenarios");
    Tap(kNumMultiply);  // the default key no longer searches
    EXPECT_EQ(hud.KeyboardRequests().size(), asked);
    hud.QueueKeyboardAnswer("CIGAR");
    Tap(0x74);
    host.RunFrames(2);
    EXPECT_EQ(SubtitleShown(), "Scenarios : CIGAR");
}

}  // namespace
