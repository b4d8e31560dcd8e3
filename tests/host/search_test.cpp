// Finding things in long lists: the search key on a catalogue page.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "game_hash.h"
#include "menu_view.h"
#include "trainer_session.h"
#include "world.h"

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

// Leaving a filter, by Back or by an empty text, keeps the cursor on the
// entry it was on, wherever the whole list puts it.
TEST(SearchLeft, KeepsTheCursorOnItsEntry) {
    const struct {
        const char* what;
        int mainRow;        // the main page's row, then the rows that open the page
        int pageRow;
        const char* text;
        int downs;          // from the first match
        bool back;          // Back, or else an empty search
        const char* entry;  // the row then, filtered
        const char* after;  // and once the filter is left
        const char* above;     // the row above it then, nullptr when not checked
        const char* category;  // the category row's value after, "" on a page without one
    } cases[] = {
        {"scenarios, back", 0, 0, "SMOKE", 2, true, nullptr, nullptr, nullptr, ""},
        {"scenarios, empty text", 0, 0, "SMOKE", 9, false, nullptr, nullptr, nullptr, ""},
        {"a ped in another category, back", 5, 0, "dutch", 1, true, "Dutch (Van De Linde)", "Dutch", nullptr,
         "[ Van De Linde ]"},
        // The second of the two, not the first: the first is the row above it.
        {"the second of a repeated label, empty text", 5, 0, "dutch", 3, false, "Dutch Males (RCSP)",
         "Dutch Males", "Dutch Males", "[ RCSP ]"},
        {"the category row itself", 5, 0, "dutch", -1, true, "Ped Catagory", "Ped Catagory", nullptr,
         "[ Animals ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrainerSession s;
        s.Start();
        s.OpenMenu();
        s.Taps(vk::Num2, c.mainRow);
        s.Tap(vk::Num5);
        s.Taps(vk::Num2, c.pageRow);
        s.Tap(vk::Num5);
        s.host.RunFrames(1);
        s.hud.QueueKeyboardAnswer(c.text);
        s.Tap(kNumMultiply);
        s.host.RunFrames(2);
        if (c.downs >= 0) s.Taps(vk::Num2, c.downs);
        else s.Taps(vk::Num8, -c.downs);
        const std::string filteredRow = s.CurrentRow();
        if (c.entry != nullptr) {
            EXPECT_EQ(filteredRow, c.entry);
        }
        if (c.back) {
            s.Tap(vk::Num0);
        } else {
            s.hud.QueueKeyboardAnswer("");
            s.Tap(kNumMultiply);
            s.host.RunFrames(2);
        }
        s.host.RunFrames(1);
        EXPECT_EQ(s.CurrentRow(), c.after != nullptr ? c.after : filteredRow);
        EXPECT_EQ(s.SubtitleShown().find(" : "), std::string::npos) << "the filter is gone";
        if (c.above != nullptr) {
            s.Tap(vk::Num8);
            EXPECT_EQ(s.CurrentRow(), c.above);
        }
        if (c.category[0] != '\0') {
            // Up to the category row, which a long category scrolls out of the window.
            for (int i = 0; i < 200 && s.CurrentRow() != "Ped Catagory"; ++i) s.Tap(vk::Num8);
            EXPECT_TRUE(s.hud.FindText(c.category).has_value()) << c.category;
        }
    }
}

// A search on one category of "Spawn Bodyguard" looks through all of them:
// "dutch" on Dogs finds it in three others, and each match hires the model of
// its own row, the two "Dutch Males" included.
TEST(WholeCatalogueSearch, MatchesOfEveryCategoryEachSpawnTheirOwnModel) {
    const struct {
        int row;
        const char* label;
        const char* model;
    } matches[] = {
        {2, "Dutch Van De Linde (Story)", "CS_dutch"},
        {3, "Dutch (Van De Linde)", "CS_dutch"},
        {4, "Dutch Males (RCSP)", "RCSP_DUTCH1_MALES_01"},
        {5, "Dutch Males (RCSP)", "RCSP_DUTCH3_MALES_01"},
    };
    for (const auto& m : matches) {
        SCOPED_TRACE(m.row);
        TrainerSession s;
        sim::World world{s.host};
        s.Start();
        s.OpenMenu();
        s.Taps(vk::Num2, 6);
        s.Tap(vk::Num5);  // "Bodyguard Options"
        s.Tap(vk::Num5);  // "Select Bodyguard", on "Dogs"
        s.hud.QueueKeyboardAnswer("dutch");
        s.Tap(kNumMultiply);
        s.host.RunFrames(2);
        EXPECT_EQ(s.SubtitleShown(), "Spawn Bodyguard : dutch");
        EXPECT_EQ(s.Counter(), "2 of 5");
        EXPECT_TRUE(s.hud.FindText("[ All ]").has_value()) << "the category row while the filter is on";
        s.Taps(vk::Num2, m.row - 2);
        EXPECT_EQ(s.CurrentRow(), m.label);
        s.Tap(vk::Num5);
        s.host.RunFrames(30);
        std::vector<std::uint32_t> hired;
        for (const sim::Entity* e : world.All(sim::EntityKind::Ped))
            if (e->handle != world.playerPed) hired.push_back(e->model);
        EXPECT_EQ(hired, std::vector<std::uint32_t>{sim::GameHash(m.model)});
    }
}

struct WholeCatalogue : Search {
    // The game's world, so that a chosen ped stands as a preview.
    sim::World world{host};
    // "Select ped", on "Animals", searched.
    void SearchSelectPed(const std::string& text) {
        Start();
        OpenMenu();
        Taps(vk::Num2, 5);
        Tap(vk::Num5);
        Tap(vk::Num5);
        host.RunFrames(1);
        ASSERT_TRUE(hud.FindText("[ Animals ]").has_value());
        Find(text);
    }
};

TEST(WholeCatalogueSearch, LeftOrRightOnAllLeavesTheFilterForTheCategory) {
    for (const std::uint32_t key : {vk::Num4, vk::Num6}) {
        SCOPED_TRACE(key);
        TrainerSession s;
        s.Start();
        s.OpenMenu();
        s.Taps(vk::Num2, 5);
        s.Tap(vk::Num5);
        s.Tap(vk::Num5);
        s.host.RunFrames(1);
        const std::string animals = s.Counter();
        s.hud.QueueKeyboardAnswer("arthur");
        s.Tap(kNumMultiply);
        s.host.RunFrames(2);
        EXPECT_EQ(s.CurrentRow(), "Arthur Morgan (Players)") << "the one match, in another category";
        EXPECT_EQ(s.Counter(), "2 of 2");
        s.Tap(vk::Num8);
        EXPECT_EQ(s.CurrentRow(), "Ped Catagory");
        EXPECT_TRUE(s.hud.FindText("[ All ]").has_value());
        s.Tap(key);
        s.host.RunFrames(1);
        EXPECT_EQ(s.SubtitleShown(), "Select ped");
        EXPECT_TRUE(s.hud.FindText("[ Animals ]").has_value()) << "the category chosen before the search";
        EXPECT_EQ(s.Counter(), animals);
    }
}

TEST_F(WholeCatalogue, AChosenMatchIsStillChosenOnComingBack) {
    SearchSelectPed("arthur");
    ASSERT_EQ(CurrentRow(), "Arthur Morgan (Players)");
    Tap(vk::Num5);
    host.RunFrames(1);
    ASSERT_EQ(SubtitleShown(), "Ped Options");
    EXPECT_EQ(RowLabels().at(0), "Outfit Variance") << "the preview of the chosen ped";
    Tap(vk::Num0);
    host.RunFrames(1);
    EXPECT_EQ(SubtitleShown(), "Select ped : arthur");
    EXPECT_EQ(CurrentRow(), "Arthur Morgan (Players)");
}

TEST_F(WholeCatalogue, NoMatchSaysSo) {
    SearchSelectPed("xyz");
    EXPECT_EQ(SubtitleShown(), "Select ped : xyz");
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Ped Catagory", "No match for 'xyz'"}));
    EXPECT_EQ(CurrentRow(), "No match for 'xyz'");
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "Select ped");
    EXPECT_TRUE(hud.FindText("[ Animals ]").has_value());
}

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
    EXPECT_EQ(Rows(), 6) << "the fixed rows and one that says so";
    EXPECT_EQ(Row(), 6);
    EXPECT_EQ(CurrentRow(), "No match for 'NOTHING_HOLDS_THIS'");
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
