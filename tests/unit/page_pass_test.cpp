// The page pass: every page run with drawing, sounds, input and actions off,
// to count its rows, note its headings and find a row by its label.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/animations/scenario_list.h"
#include "features/peds/peds.h"
#include "features/teleport/teleport.h"
#include "host/composition.h"
#include "host/keys.h"
#include "menu/page_pass.h"
#include "menu/pages.h"
#include "menu/rows.h"
#include "menu_reset.h"
#include "page_driver.h"

namespace {

struct PagePass : ::testing::Test, PageDriver {
    void SetUp() override {
        ResetMenu(MainMenu);
        EditedColour = nullptr;
        PedPageRebuilt = false;
    }
    static void Release(std::uint32_t key) { KeyboardHandler(key, 1, 0, 0, 0, 1, 1); }
    // The rows a page declares in a live run with no key, drawing and all.
    static std::uint32_t LiveRows(SubmenuId page) {
        CurrentSubmenu = page;
        RowCounter = 0;
        RunCurrentPage();
        const std::uint32_t rows = RowCounter;
        RowCounter = 0;
        return rows;
    }
};

// State a page's live run uses up or sets, armed before the pass and looked
// at after it: the pass must leave each as it was.
struct OneShot {
    const char* name;
    SubmenuId page;
    void (*arm)();
    bool (*untouched)();
};

const OneShot kOneShots[] = {
    {"the ped page's rebuild flag", PedOptions, [] { PedPageRebuilt = true; }, [] { return PedPageRebuilt; }},
    {"the colour the colour rows choose", MenuColours, [] { EditedColour = nullptr; },
     [] { return EditedColour == nullptr; }},
    {"the pressed flag the rows share", Settings, [] { OptionPressed = true; }, [] { return OptionPressed; }},
    {"the no-clip row's own switch", TeleportOptions, [] { NoClipActive = false; }, [] { return !NoClipActive; }},
};

// Counting runs no action, plays no sound, calls no native, takes no key and
// uses up nothing, on every page and with the cursor on any of its first rows.
TEST_F(PagePass, CountingActsOnNothingOnEveryPage) {
    for (const PageEntry& entry : Pages()) {
        if (entry.id == Closed) continue;
        const std::uint32_t live = LiveRows(entry.id);
        for (std::uint32_t row = 1; row <= std::min<std::uint32_t>(live, 14); ++row) {
            SCOPED_TRACE(testing::Message() << entry.subtitle << ", row " << row);
            CurrentSubmenu = entry.id;
            CurrentOption = row;
            LastMove = 0;
            for (std::uint32_t key : {kNum5, kNum4, kNum6}) Release(key);
            host.ClearCalls();
            const std::size_t sounds = hud.Sounds().size();

            EXPECT_EQ(CountPageRows(), live);

            EXPECT_TRUE(host.Calls().empty()) << "first native: " << host.Calls().front().hash;
            EXPECT_EQ(hud.Sounds().size(), sounds);
            EXPECT_EQ(PendingSubmenu, Closed);
            EXPECT_EQ(CurrentSubmenu, entry.id);
            EXPECT_EQ(CurrentOption, row) << "a pass moves no cursor, not even off a heading";
            EXPECT_EQ(RowCounter, 0u);
            for (std::uint32_t key : {kNum5, kNum4, kNum6})
                EXPECT_TRUE(HotkeyJustReleased(key)) << "key " << key << " is still the live run's";
        }
    }
}

TEST_F(PagePass, CountingUsesUpNoOneShotState) {
    for (const OneShot& shot : kOneShots) {
        SCOPED_TRACE(shot.name);
        SetUp();
        CurrentSubmenu = shot.page;
        for (std::uint32_t row = 1; row <= 6; ++row) {
            CurrentOption = row;
            shot.arm();
            Release(kNum5);
            CountPageRows();
            FindPageRow("Save Settings");
            EXPECT_TRUE(shot.untouched()) << "row " << row;
            EXPECT_TRUE(HotkeyJustReleased(kNum5));
        }
    }
    // And the live run does use the rebuild flag up: it is a one-shot indeed.
    PedPageRebuilt = true;
    CurrentSubmenu = PedOptions;
    CurrentOption = 1;
    RowCounter = 0;
    RunCurrentPage();
    EXPECT_FALSE(PedPageRebuilt);
    EXPECT_EQ(RowCounter, 2u) << "the rest of the page waits for the next frame";
}

struct Sought {
    SubmenuId page;
    std::string label;
    std::uint32_t row;  // 0: not on the page
};

TEST_F(PagePass, FindsARowByItsLabelAndNotesTheHeadings) {
    const Sought cases[] = {
        {MainMenu, "Player Options", 2},
        {MainMenu, "Menu Settings", 10},
        {MainMenu, "Super Jump", 0},
        {PlayerOptions, "Wanted Options", 1},
        {PlayerOptions, "Super Jump", 0},  // worked out below from the headings
        {Scenarios, "Play Scenario From Keyboard", 4},
        // Deep in the long run that only its window's rows are made of, in a live run.
        {Scenarios, ScenarioList[0], 6},
        {Scenarios, ScenarioList[ScenarioCount - 1], static_cast<std::uint32_t>(5 + ScenarioCount)},
        {Scenarios, "Not A Scenario", 0},
        {Locations, "Not A Place", 0},
    };
    for (const Sought& c : cases) {
        if (c.page == PlayerOptions && c.label == "Super Jump") continue;
        SCOPED_TRACE(c.label);
        CurrentSubmenu = c.page;
        CurrentOption = 1;
        EXPECT_EQ(FindPageRow(c.label.c_str()), c.row);
    }

    // "Player Options": its headings, and the row after "Movement Options" is "Super Jump".
    CurrentSubmenu = PlayerOptions;
    const std::uint32_t rows = CountPageRows();
    std::vector<std::uint32_t> headings;
    for (std::uint32_t row = 1; row <= rows; ++row)
        if (IsHeadingRow(row)) headings.push_back(row);
    ASSERT_EQ(headings.size(), 6u);
    EXPECT_EQ(headings.front(), 2u);
    EXPECT_EQ(FindPageRow("Movement Options"), headings[2]);
    EXPECT_EQ(FindPageRow("Super Jump"), headings[2] + 1);
    EXPECT_FALSE(IsHeadingRow(FindPageRow("Super Jump")));

    // "Locations" opens on a heading: every region is one.
    CurrentSubmenu = Locations;
    CountPageRows();
    EXPECT_TRUE(IsHeadingRow(1));
    EXPECT_FALSE(IsHeadingRow(2));
}

}  // namespace
