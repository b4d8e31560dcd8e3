// The menu as a player meets it: keys and gamepad controls in, pictures and
// sounds out, through the simulated game.
#include <algorithm>

#include "trainer_session.h"
#include "world.h"

namespace {

using Menu = TrainerTest;

// Both ways in must end in the same state: main page, first row, and the same opening sound. Only
// the input differs.
TEST(MenuOpen, OpensWithF3OrTheGamepadCombination) {
    const struct {
        const char* name;
        bool gamepad;
    } cases[] = {{"F3", false}, {"gamepad", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrainerSession s;
        s.Start();
        EXPECT_FALSE(s.MenuShown());
        if (c.gamepad) {
            s.hud.PressControl(control::OpenHold, 2);
            s.hud.PressControl(control::Down, 1);
            s.host.RunFrames(3);
        } else {
            s.OpenMenu();
        }
        ASSERT_TRUE(s.MenuShown());
        EXPECT_EQ(s.SubtitleShown(), "By Quennick");
        EXPECT_EQ(s.Counter(), "1 of 10") << "opening does not also move the cursor";
        EXPECT_EQ(s.CurrentRow(), "Animation Options");
        // The first sound of the session, so nothing may have sounded before the menu opened. The
        // at() call throws if there was no sound, where an index would read past the end.
        EXPECT_EQ(s.hud.Sounds().at(0).name, "MENU_ENTER");
        EXPECT_EQ(s.hud.Sounds().at(0).set, "HUD_PLAYER_MENU");
    }
}

// Other tests here steer by this order and count: one step up from row 1 wraps to "Menu Settings",
// and five steps down reach "Ped Options". A row added or moved changes their key presses too.
TEST_F(Menu, MainPageListsItsTenRows) {
    Start();
    OpenMenu();
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Animation Options", "Player Options", "Horse Options",
                                                      "Weapon options", "Teleport options", "Ped Options",
                                                      "Bodyguard Options", "Vehicle Options", "World Options",
                                                      "Menu Settings"}));
}

TEST_F(Menu, CursorWrapsBothWaysWithItsSounds) {
    Start();
    OpenMenu();
    // The steps run on from one another: 1 + 9 = 10, wrap to 1, wrap back to 10, then 10 - 2 = 8.
    // The sound follows the way the cursor moves on the page, not the key, so Num2 on the last row
    // jumps up and plays NAV_UP.
    const struct {
        std::uint32_t key;
        int times;
        const char* counter;
        const char* sound;
    } steps[] = {
        {vk::Num2, 9, "10 of 10", "NAV_DOWN"},
        {vk::Num2, 1, "1 of 10", "NAV_UP"},     // wrapped to the first row
        {vk::Num8, 1, "10 of 10", "NAV_DOWN"},  // wrapped to the last row
        {vk::Num8, 2, "8 of 10", "NAV_UP"},
    };
    for (const auto& step : steps) {
        // Marks where this step's sounds begin; the check then takes the last of them, the one
        // made by the final tap.
        const std::size_t before = hud.Sounds().size();
        Taps(step.key, step.times);
        EXPECT_EQ(Counter(), step.counter);
        EXPECT_EQ(SoundsSince(before).back(), step.sound) << step.counter;
    }
}

TEST_F(Menu, BackReturnsToTheRowThatOpenedThePage) {
    Start();
    OpenMenu();
    Taps(vk::Num8, 1);  // to "Menu Settings"
    Tap(vk::Num5);
    EXPECT_EQ(SubtitleShown(), "Settings");
    EXPECT_EQ(CurrentRow(), "Fix No Mission Markers");
    EXPECT_EQ(hud.Sounds().back().name, "SELECT");
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "By Quennick");
    EXPECT_EQ(CurrentRow(), "Menu Settings");
    EXPECT_EQ(hud.Sounds().back().name, "BACK");
}

// The place the menu keeps while it is closed: Scenarios, three pages down
// (main page, "Animation Options", "Play Scenarios"), filtered, on row 7.
struct MenuPlace : TrainerTest {
    // The game's world, so that a chosen ped stands as a preview.
    sim::World world{host};
    // Leaves the menu open on a page with a filter and the cursor away from its first row, so that
    // losing the page, the filter or the row can each be told apart.
    void ToFilteredScenarios() {
        OpenMenu();
        Tap(vk::Num5);
        Tap(vk::Num5);
        // The answer has to be queued before the key that opens the keyboard.
        hud.QueueKeyboardAnswer("SMOKE");
        Tap(0x6A);  // keypad *
        host.RunFrames(2);
        Taps(vk::Num2, 1);  // the first match is row 6
        ASSERT_EQ(SubtitleShown(), "Scenarios : SMOKE");
        // Only the row number is fixed. The total after "of" depends on how many entries match the
        // filter.
        ASSERT_EQ(Counter().substr(0, 5), "7 of ");
    }
    // The open key let go: closing or opening, and a frame to show it.
    void OpenKey() {
        Tap(vk::F3);
        host.RunFrames(1);
    }
};

TEST_F(MenuPlace, ReopensOnThePageRowFilterAndBackPathItWasClosedOn) {
    Start();
    ToFilteredScenarios();
    // Counter and entry are remembered from the page, not written out, so the test holds whatever
    // the seventh entry is.
    const std::string counter = Counter();
    const std::string entry = CurrentRow();
    OpenKey();
    ASSERT_FALSE(MenuShown());
    OpenKey();
    EXPECT_EQ(SubtitleShown(), "Scenarios : SMOKE");
    EXPECT_EQ(Counter(), counter);
    EXPECT_EQ(CurrentRow(), entry);
    // Back leads up the same way: the filter first, the entry kept, then each page.
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "Scenarios");
    EXPECT_EQ(CurrentRow(), entry);
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "Animation Options");
    EXPECT_EQ(CurrentRow(), "Play Scenarios");
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "By Quennick");
    EXPECT_EQ(CurrentRow(), "Animation Options");
    Tap(vk::Num0);
    EXPECT_FALSE(MenuShown()) << "Back on the main page still closes the menu";
    // Back closed the menu on the main page, so that is now the place kept, and the filtered page
    // must not come back.
    OpenKey();
    EXPECT_EQ(SubtitleShown(), "By Quennick");
    EXPECT_EQ(CurrentRow(), "Animation Options");
}

TEST_F(MenuPlace, TheStoredSwitchOpensOnTheMainPageRowOne) {
    Start("[Toggles]\nMenu : Always Open On Main Page=True\n");
    ToFilteredScenarios();
    OpenKey();
    OpenKey();
    EXPECT_EQ(SubtitleShown(), "By Quennick");
    EXPECT_EQ(Counter(), "1 of 10");
    // Takes the same two selects as before to the same page; a filter that had survived would show
    // as "Scenarios : SMOKE".
    Tap(vk::Num5);
    Tap(vk::Num5);
    EXPECT_EQ(SubtitleShown(), "Scenarios") << "the filter went with the place";
    // Three steps for three levels: Scenarios to "Animation Options", to the main page, to closed.
    // A page left over from before would use up one of them and keep the menu open.
    Tap(vk::Num0);
    Tap(vk::Num0);
    Tap(vk::Num0);
    EXPECT_FALSE(MenuShown()) << "nothing was left on the page stack";
}

TEST_F(MenuPlace, APageThatLostRowsOpensOnItsLastRow) {
    Start();
    OpenMenu();
    // Row 1 plus five steps is row 6, "Ped Options".
    Taps(vk::Num2, 5);
    Tap(vk::Num5);  // "Ped Options"
    Tap(vk::Num5);  // "Select Ped"
    Taps(vk::Num6, 2);  // Players
    Tap(vk::Num2);
    Tap(vk::Num5);  // a preview, and "Ped Options" with its rows, three pages down
    host.RunFrames(1);
    ASSERT_EQ(Counter(), "1 of 9");
    // Moves to a row that exists only while the preview stands, beyond the five rows the page has
    // without it.
    Taps(vk::Num2, 6);
    ASSERT_EQ(CurrentRow(), "Delete last Spawned");
    OpenKey();  // closing the page takes its preview and its rows away
    OpenKey();
    EXPECT_EQ(SubtitleShown(), "Ped Options");
    // The kept row lies past the end of the shortened page, so the cursor falls to its last row,
    // 5. That is a heading, which cannot be selected, so it moves on up to 4.
    EXPECT_EQ(Counter(), "4 of 5") << "the heading below is passed upwards";
    EXPECT_EQ(CurrentRow(), "Delete All Spawned");
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "Select ped");
    EXPECT_EQ(CurrentRow(), "Arthur Morgan");
}

TEST_F(MenuPlace, UnloadingForgetsThePlace) {
    Start();
    ToFilteredScenarios();
    OpenKey();
    ASSERT_TRUE(host.Detach());
    host.Unload();
    // The fixture is the same but the library is loaded anew, so a kept place could only come from
    // something that outlived the unload.
    Start();
    OpenKey();
    EXPECT_EQ(SubtitleShown(), "By Quennick");
    EXPECT_EQ(Counter(), "1 of 10");
}

TEST(MenuOpen, ClosesWithF3OrWithBackOnTheMainPage) {
    // Num0 closes the menu here only because the main page has no page above it; on a deeper page
    // it goes up one level.
    for (std::uint32_t key : {vk::F3, vk::Num0}) {
        SCOPED_TRACE(key);
        TrainerSession s;
        s.Start();
        s.OpenMenu();
        ASSERT_TRUE(s.MenuShown());
        s.Tap(key);
        EXPECT_FALSE(s.MenuShown());
        EXPECT_EQ(s.hud.Sounds().back().name, "MENU_CLOSE");
        EXPECT_TRUE(s.hud.DisabledControls().empty()) << "a closed menu holds back no control";
    }
}

TEST_F(Menu, OpenMenuHoldsBackTheGameControlsItUses) {
    Start();
    OpenMenu();
    std::vector<std::uint32_t> disabled;
    // Only calls made in the latest frame count, since those of earlier open frames would lengthen
    // the list. The control's hash is the second argument.
    for (const auto& call : host.CallsTo(0xFE99B66D079CF6BC))
        if (call.frame == host.Frame()) disabled.push_back(static_cast<std::uint32_t>(call.args.at(1)));
    // The comparison is exact and ordered, so a control added, dropped or moved in the trainer
    // needs the same change here.
    const std::vector<std::uint32_t> expected = {
        0x24978A28, 0xE7EB9185, 0x4CC0E2FE, 0x5966D52A, 0xF3830D8E, 0x734C6E39, 0xE2B557A3, 0x0F39B3D4, 0xCF0B11DE,
        0xCC510E59, 0x80F28E95, 0xCF8A4ECA, 0x8FFC75D6, 0x580C4473, 0xB2F377E8, 0x60C81CDE, 0xC904196D, 0x1A3EABBB};
    EXPECT_EQ(disabled, expected);
    EXPECT_EQ(hud.DisabledControls().size(), expected.size());
}

TEST_F(Menu, PauseMenuClosesIt) {
    Start();
    OpenMenu();
    // The game's own state is changed and no key is sent, so the menu has to notice the pause by
    // itself.
    hud.pauseMenuActive = true;
    host.RunFrames(2);
    EXPECT_FALSE(MenuShown());
}

TEST_F(Menu, HeldDirectionRepeatsEveryFrameAfter630Ms) {
    Start();
    OpenMenu();
    Taps(vk::Num8, 1);  // the last row, so the count is known: 10
    Taps(vk::Num2, 1);  // row 1
    // Keyboard auto-repeat sends a down event every frame.
    const std::uint64_t start = host.NowMs();
    // The loop ends a few frames past the 630 ms limit. With 16 ms frames it runs 43 times, to 688
    // ms, and the frames at 640, 656, 672 and 688 ms are the ones late enough to move the cursor.
    while (host.NowMs() - start <= 630 + 16 * 3) {
        host.KeyDown(vk::Num2);
        host.RunFrames(1);
    }
    host.KeyUp(vk::Num2);
    host.RunFrames(1);  // draws where holding left the cursor, then moves once more
    // Read before the next frame is drawn, which already shows the move made by the release.
    const std::string whileHeld = Counter();
    host.RunFrames(1);
    // 630 ms of holding move nothing; then one row a frame; the release moves once more.
    EXPECT_NE(whileHeld, "1 of 10");
    // Takes the row number from the counter: "4 of 10" gives 4.
    const int held = std::stoi(whileHeld.substr(0, whileHeld.find(' ')));
    // A range, because the exact count depends on which frame first passes 630 ms. From row 1,
    // three or four moves give row 4 or 5, with one to spare on either side.
    EXPECT_GE(held, 3);
    EXPECT_LE(held, 6);
    EXPECT_EQ(Counter(), std::to_string(held + 1) + " of 10");
}

TEST_F(Menu, ColourEditShowsAtOnceAndIsNotStoredUntilSaved) {
    Start();
    OpenMenu();
    Taps(vk::Num8, 1);
    Tap(vk::Num5);  // Settings
    Taps(vk::Num2, 1);
    Tap(vk::Num5);  // Menu Colours
    Taps(vk::Num2, 6);
    EXPECT_EQ(CurrentRow(), "Scroller");
    Tap(vk::Num5);
    EXPECT_EQ(SubtitleShown(), "Colour Options : Scroller") << "the subtitle names the colour edited";
    Tap(vk::Num4);  // Red 255 -> 254
    const auto texts = hud.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const sim::DrawnText& t) { return t.text == "[ 254 ]"; }));
    // The number on the row could change without the picture following, so the scroller's sprite
    // is checked as well. Only red may differ; the other three parts stay at 255.
    const auto sprites = hud.Sprites();
    const auto scroller = std::find_if(sprites.begin(), sprites.end(),
                                       [](const sim::DrawnSprite& s) { return s.name == "selection_box_bg_1d"; });
    ASSERT_NE(scroller, sprites.end());
    EXPECT_EQ(scroller->colour, (sim::Rgba{254, 255, 255, 255}));
    // Start was given no settings, so the file would exist only if the edit had written it.
    EXPECT_FALSE(game.Exists("Dustveil.ini"));
}

// Nine colours of four keys each make 36, and the two menu positions bring it to 38.
TEST_F(Menu, SaveSettingsWritesAll38KeysInOrder) {
    Start();
    OpenMenu();
    Taps(vk::Num8, 1);
    Tap(vk::Num5);      // Settings
    // The first step up wraps from the first row to the last, the second reaches the row above it.
    Taps(vk::Num8, 2);  // Save Settings, above "Row Hotkeys"
    EXPECT_EQ(CurrentRow(), "Save Settings");
    Tap(vk::Num5);
    std::string expected;
    // The default colours, as no settings were loaded, listed in the order in which the file must
    // hold their sections.
    const struct {
        const char* section;
        int r, g, b, a;
    } colours[] = {{"Title Box Background", 0, 0, 0, 255}, {"Background", 0, 0, 0, 150},
                   {"Main Text", 255, 255, 255, 255},     {"Selected Text", 0, 0, 0, 255},
                   {"Scroller", 255, 255, 255, 255},      {"Option Break", 255, 255, 255, 240},
                   {"Subtitle Text", 255, 255, 255, 255}, {"Subtitle Box", 255, 0, 0, 255},
                   {"Option Count Box", 0, 0, 0, 255}};
    for (const auto& c : colours) {
        expected += std::string("[") + c.section + "]\r\nRed=" + std::to_string(c.r) + "\r\nGreen=" +
                    std::to_string(c.g) + "\r\nBlue=" + std::to_string(c.b) + "\r\nOpacity=" + std::to_string(c.a) +
                    "\r\n";
    }
    // Positions are written with six decimals, colour parts as whole numbers. The whole text is
    // compared, so another order, an extra key or a different line ending fails.
    expected += "[Menu Position]\r\nPosition X=0.030000\r\nPosition Y=0.040000\r\n";
    EXPECT_EQ(game.Read("Dustveil.ini"), expected);
    ASSERT_FALSE(hud.Notifications().empty());
    EXPECT_EQ(hud.Notifications().back().text, "~italic~~t8~Menu Settings Saved!");
}

TEST_F(Menu, SavedLookIsReadAtTheNextLoad) {
    // Only one colour part and one coordinate are given. Whatever the file leaves out keeps its
    // default, which is why green, blue and opacity are still 255 below.
    Start("[Scroller]\nRed=10\n[Menu Position]\nPosition X=0.5\n");
    OpenMenu();
    const auto sprites = hud.Sprites();
    const auto scroller = std::find_if(sprites.begin(), sprites.end(),
                                       [](const sim::DrawnSprite& s) { return s.name == "selection_box_bg_1d"; });
    ASSERT_NE(scroller, sprites.end());
    EXPECT_EQ(scroller->colour, (sim::Rgba{10, 255, 255, 255}));
    // A sprite's x is its centre, which lies 0.1 to the right of the menu position: 0.5 + 0.1 =
    // 0.6.
    EXPECT_FLOAT_EQ(scroller->x, 0.6f);
}

// A layout of menu keys from the file, walked through the menu: open it, move
// both ways with a wrap, select, change a value both ways, go back and close.
TEST(MenuKeys, TheFileChoosesTheKeysThatWalkTheMenu) {
    const struct {
        const char* name;
        const char* settings;
        std::uint32_t up, down, left, right, select, back;
        std::uint32_t other;  // the other layout's down key, which must do nothing
    } layouts[] = {
        {"the keypad by default", "", vk::Num8, vk::Num2, vk::Num4, vk::Num6, vk::Num5, vk::Num0, vk::Down},
        {"a laptop's keys, by name in any letter case",
         "[Hotkeys]\nMenu Up=UP\nMenu Down=down\nMenu Left=Left\nMenu Right=RIGHT\nMenu Select=enter\n"
         "Menu Back=BACKSPACE\n",
         vk::Up, vk::Down, vk::Left, vk::Right, vk::Enter, vk::Backspace, vk::Num2},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        TrainerSession s;
        s.Start(l.settings);
        s.OpenMenu();
        // Tried while the cursor is on row 1, so the counter would show at once if the other
        // layout's key still moved it.
        s.Tap(l.other);
        EXPECT_EQ(s.Counter(), "1 of 10");
        s.Tap(l.down);
        EXPECT_EQ(s.Counter(), "2 of 10");
        // From row 2 the first tap goes to row 1 and the second wraps to the last row.
        s.Taps(l.up, 2);
        EXPECT_EQ(s.CurrentRow(), "Menu Settings") << "wrapped to the last row";
        s.Tap(l.select);
        EXPECT_EQ(s.SubtitleShown(), "Settings");
        s.Taps(l.down, 2);
        EXPECT_EQ(s.CurrentRow(), "Menu Position X");
        // Fetches the texts anew on each call, so it sees the frame drawn after the latest tap.
        const auto shown = [&](const char* value) {
            const auto texts = s.hud.Texts();
            return std::any_of(texts.begin(), texts.end(), [&](const sim::DrawnText& t) { return t.text == value; });
        };
        // The position starts at its default 0.03 and moves by 0.01 a tap: one to the right gives
        // 0.04, then two to the left give 0.02.
        s.Tap(l.right);
        EXPECT_TRUE(shown("[ 0.04 ]"));
        s.Taps(l.left, 2);
        EXPECT_TRUE(shown("[ 0.02 ]"));
        s.Tap(l.back);
        EXPECT_EQ(s.SubtitleShown(), "By Quennick");
        EXPECT_EQ(s.CurrentRow(), "Menu Settings");
        s.Tap(l.back);
        EXPECT_FALSE(s.MenuShown());
    }
}

TEST_F(Menu, EditedOpenKeyWorksFromTheNextFrame) {
    Start();
    // 0x71 is the code of F2, so codes in hexadecimal are accepted as well as names.
    game.Write("Dustveil.ini", "[Hotkeys]\nOpen/Close Trainer=0x71\n");
    host.RunFrames(1);
    // The old key is tried first, while the menu is closed. Had it still worked, the F2 tap after
    // it would close the menu and the last check would fail too.
    Tap(vk::F3);
    EXPECT_FALSE(MenuShown()) << "F3 no longer opens";
    Tap(vk::F2);
    EXPECT_TRUE(MenuShown());
}

}  // namespace

namespace {

TEST_F(Menu, FixMissionMarkersBlanksTheScreenForElevenSeconds) {
    Start();
    OpenMenu();
    Taps(vk::Num8, 1);
    Tap(vk::Num5);  // Settings, on "Fix No Mission Markers"
    // Drops the calls made while walking to this row, so the sequence below holds only what the
    // fix does.
    host.ClearCalls();
    const std::size_t waitsBefore = host.Waits().size();
    // Calls and waits are read straight after this tap, so the whole fix, its long wait included,
    // has to be over when Tap returns.
    Tap(vk::Num5);
    std::vector<std::string> sequence;
    for (const auto& call : host.Calls()) {
        // Keeps the screen natives in the order they were called and passes over all others. The
        // first argument of a fade is its length in ms, and the fourth of the loading screen is
        // the text shown.
        switch (call.hash) {
            case 0x40C719A5E410B9E4: sequence.push_back("fade out " + std::to_string(call.Int(0))); break;
            case 0x1E5B70E53DB661E5: sequence.push_back("loading screen " + call.Text(3)); break;
            case 0xFC179D7E8886DADF: sequence.push_back("shut down loading screen"); break;
            case 0x6A053CF596F67DF7: sequence.push_back("fade in " + std::to_string(call.Int(0))); break;
            default: break;
        }
    }
    EXPECT_EQ(sequence, (std::vector<std::string>{"fade out 200", "loading screen Fixing Mission Markers",
                                                   "fade out 2000", "shut down loading screen", "fade in 2000"}));
    // Only waits added since the tap are searched.
    const std::vector<std::uint32_t> waits(host.Waits().begin() + static_cast<long>(waitsBefore), host.Waits().end());
    // 11080 ms is the eleven seconds of the test's name. It is looked up by value, not by
    // position, because ordinary frame waits of 0 can stand around it.
    EXPECT_NE(std::find(waits.begin(), waits.end(), 11080u), waits.end());
}

}  // namespace
