// Row hotkeys as a player makes and uses them: "Menu Bind" on a row asks for a
// key, and with the menu closed that key does what selecting the row does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_hash.h"
#include "trainer_session.h"
#include "world.h"

namespace {

namespace key {
constexpr std::uint32_t Bind = 0x6B;  // keypad +, "Menu Bind" by default
constexpr std::uint32_t F5 = 0x74, F6 = 0x75, F7 = 0x76, F8 = 0x77, F9 = 0x78, F10 = 0x79, F12 = 0x7B;
}  // namespace key

struct RowHotkeySession : ::testing::Test, TrainerSession {
    sim::World world{host};

    void GoTo(const std::string& label) {
        for (int i = 0; i < 130 && CurrentRow() != label; ++i) Tap(vk::Num2);
        ASSERT_EQ(CurrentRow(), label);
    }
    // The menu opened and the rows of `path` selected from the main page on.
    void OpenOn(const std::vector<std::string>& path) {
        OpenMenu();
        for (const std::string& label : path) {
            GoTo(label);
            Tap(vk::Num5);
            host.RunFrames(1);
        }
    }
    std::string LastNotice() const {
        const auto notices = FeatureNotifications();
        return notices.empty() ? "" : notices.back();
    }
    std::string File() const { return game.Read("Dustveil.ini"); }
    bool FileHas(const std::string& line) const { return File().find(line) != std::string::npos; }
    // A key tapped with the menu closed, and the frames for its row to act.
    void Press(std::uint32_t code) {
        Tap(code);
        host.RunFrames(1);
    }
};

TEST_F(RowHotkeySession, GodModeOnF5FlipsWithTheMenuClosedAndTheFileFollows) {
    Start();
    OpenOn({"Player Options"});
    GoTo("God Mode");
    Tap(key::Bind);
    EXPECT_EQ(LastNotice(), "Press a key for God Mode. Back cancels.");
    Tap(key::F5);
    EXPECT_EQ(LastNotice(), "God Mode : F5");
    EXPECT_TRUE(FileHas("[Row Hotkeys]"));
    EXPECT_TRUE(FileHas("Player Options : God Mode=F5"));
    EXPECT_EQ(CurrentRow(), "God Mode") << "the menu stays where it was";
    Tap(vk::F3);
    ASSERT_FALSE(MenuShown());

    Press(key::F5);
    EXPECT_TRUE(FileHas("Player : God Mode=True"));
    EXPECT_FALSE(MenuShown()) << "nothing of the page is drawn";
    Press(key::F5);
    EXPECT_TRUE(FileHas("Player : God Mode=False"));
    // The menu reopens where the player left it: the row's page was only passed through.
    Tap(vk::F3);
    EXPECT_EQ(SubtitleShown(), "Player Options");
    EXPECT_EQ(CurrentRow(), "God Mode");
}

TEST_F(RowHotkeySession, AVehicleRowOnF6SpawnsItsVehicle) {
    Start();
    OpenOn({"Vehicle Options"});
    GoTo("armoredCar01x");
    Tap(key::Bind);
    Tap(key::F6);
    EXPECT_TRUE(FileHas("Vehicle Options : armoredCar01x=F6"));
    Tap(vk::F3);
    EXPECT_EQ(world.All(sim::EntityKind::Vehicle).size(), 0u);
    Press(key::F6);
    const auto vehicles = world.All(sim::EntityKind::Vehicle);
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_EQ(vehicles[0]->model, sim::GameHash("armoredCar01x"));
}

// The category is part of the row's name, set for the row's run and put back after.
TEST_F(RowHotkeySession, APedOfACategoryPageOnF8ChangesTheModelAndTheCategoryIsLeftAsItWas) {
    Start();
    OpenOn({"Player Options", "Change Model"});
    Taps(vk::Num6, 2);
    ASSERT_TRUE(hud.FindText("[ Players ]").has_value());
    GoTo("John Marston");
    Tap(key::Bind);
    Tap(key::F8);
    EXPECT_TRUE(FileHas("Change Model : Players : John Marston=F8"));
    for (int i = 0; i < 40 && CurrentRow() != "Model Category"; ++i) Tap(vk::Num8);
    Taps(vk::Num4, 2);
    ASSERT_TRUE(hud.FindText("[ Animals ]").has_value());
    Tap(vk::F3);

    Press(key::F8);
    host.RunFrames(5);  // the model loads
    EXPECT_EQ(world.Find(world.playerPed)->model, sim::GameHash("player_three"));
    EXPECT_FALSE(MenuShown());
    OpenMenu();  // where it was left: "Change Model"
    EXPECT_EQ(SubtitleShown(), "Change Model");
    EXPECT_TRUE(hud.FindText("[ Animals ]").has_value()) << "the category the player left";
}

TEST_F(RowHotkeySession, APageLinkOnF7OpensTheMenuOnItsPageWithBackLeadingHome) {
    Start();
    OpenOn({});
    GoTo("Teleport options");
    Tap(key::Bind);
    Tap(key::F7);
    EXPECT_TRUE(FileHas("By Quennick : Teleport options=F7"));
    Tap(vk::F3);
    Press(key::F7);
    EXPECT_EQ(SubtitleShown(), "Teleport Options");
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "By Quennick");
    EXPECT_EQ(CurrentRow(), "Animation Options");
}

// A key with an owner is refused, named with it, and the wait goes on; the
// hotkey itself does not act meanwhile.
TEST_F(RowHotkeySession, AKeyAnotherHotkeyOrRowHasIsRefusedNamingItsOwner) {
    Start("[Row Hotkeys]\nPlayer Options : Infinite Stamina=F9\n");
    OpenOn({"Player Options"});
    GoTo("God Mode");
    Tap(key::Bind);
    const struct {
        std::uint32_t code;
        const char* notice;
    } refused[] = {
        {key::F10, "F10 is No Clip's key"},
        {key::F12, "F12 is Teleport To Waypoint's key"},
        {vk::F3, "F3 is Open/Close Trainer's key"},
        {vk::Num8, "NUM8 is Menu Up's key"},
        {vk::Num5, "NUM5 is Menu Select's key"},
        {key::Bind, "NUM+ is Menu Bind's key"},
        {key::F9, "F9 is Infinite Stamina's key"},
    };
    for (const auto& c : refused) {
        Tap(c.code);
        EXPECT_EQ(LastNotice(), c.notice);
        EXPECT_EQ(SubtitleShown(), "Player Options");
        EXPECT_EQ(CurrentRow(), "God Mode");
    }
    EXPECT_FALSE(FileHas("God Mode=")) << File();
    Tap(key::F5);
    EXPECT_TRUE(FileHas("Player Options : God Mode=F5"));
    Tap(vk::Num2);
    EXPECT_EQ(CurrentRow(), "Health Recharge Multiplier") << "the menu keys move it again";
}

TEST_F(RowHotkeySession, BackCancelsTheWaitAndIsBackAgainAfter) {
    Start();
    OpenOn({"Player Options"});
    GoTo("God Mode");
    Tap(key::Bind);
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "Player Options") << "Back cancelled, and went nowhere";
    EXPECT_FALSE(FileHas("Row Hotkeys"));
    Tap(key::F5);
    EXPECT_FALSE(FileHas("Row Hotkeys")) << "no longer waiting";
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "By Quennick");
}

TEST_F(RowHotkeySession, OnlySwitchesActionsAndPageLinksTakeAKey) {
    Start();
    OpenOn({"Player Options"});
    GoTo("Health Recharge Multiplier");
    Tap(key::Bind);
    EXPECT_EQ(LastNotice(), "Only a switch, an action or a page link takes a key");
    Tap(key::F5);
    EXPECT_FALSE(FileHas("Row Hotkeys"));
}

TEST_F(RowHotkeySession, MenuBindOnABoundRowRemovesItsKey) {
    Start("[Row Hotkeys]\nPlayer Options : God Mode=F5\n");
    OpenOn({"Player Options"});
    GoTo("God Mode");
    Tap(key::Bind);
    EXPECT_EQ(LastNotice(), "God Mode no longer has a key (it was F5)");
    EXPECT_FALSE(FileHas("God Mode=F5"));
    Tap(vk::F3);
    Press(key::F5);
    EXPECT_FALSE(FileHas("Player : God Mode=True"));
}

TEST_F(RowHotkeySession, TheRowHotkeysPageListsEveryBindingAndSelectingOneRemovesIt) {
    Start("[Row Hotkeys]\nPlayer Options : God Mode=F5\nChange Model : Players : John Marston=0x77\n");
    OpenOn({"Menu Settings", "Row Hotkeys"});
    EXPECT_EQ(SubtitleShown(), "Row Hotkeys");
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"God Mode : F5", "John Marston : F8"}));
    Tap(vk::Num5);
    host.RunFrames(1);
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"John Marston : F8"}));
    EXPECT_EQ(LastNotice(), "God Mode no longer has a key (it was F5)");
    EXPECT_FALSE(FileHas("God Mode=F5"));
    EXPECT_TRUE(FileHas("John Marston=0x77"));
    Tap(vk::F3);
    Press(key::F5);
    EXPECT_FALSE(FileHas("Player : God Mode=True"));
}

TEST_F(RowHotkeySession, BindingsSurviveAReloadAndFollowAHandEdit) {
    Start();
    OpenOn({"Player Options"});
    GoTo("God Mode");
    Tap(key::Bind);
    Tap(key::F5);
    Tap(vk::F3);

    // The game restarted: the library loaded again reads the binding from the file.
    ASSERT_TRUE(host.Detach());
    ASSERT_NO_THROW(host.Unload());
    host.Load(DUSTVEIL_TRAINER, game.Path());
    ASSERT_TRUE(host.Attach());
    host.RunFrames(2);
    Press(key::F5);
    EXPECT_TRUE(FileHas("Player : God Mode=True"));
    // Edited by hand while the game runs: the next frame follows.
    game.Write("Dustveil.ini", "[Row Hotkeys]\nPlayer Options : God Mode=f9\n[Toggles]\nPlayer : God Mode=True\n");
    host.RunFrames(1);
    Press(key::F5);
    EXPECT_TRUE(FileHas("Player : God Mode=True")) << "F5 is free now";
    Press(key::F9);
    EXPECT_TRUE(FileHas("Player : God Mode=False"));
}

TEST_F(RowHotkeySession, BindingsTheMenuCannotFindAreNamedAtLoadOrWhenPressed) {
    Start("[Row Hotkeys]\nPlayr Options : God Mode=F5\nChange Model : Nobody : Arthur Morgan=F6\n"
          "Ped Options : Spawn Ped=F7\nPlayer Options : God Mode=SPACEBAR\nPlayer Options : Never Wanted=F10\n"
          "Player Options : Fast Loot=F7\n");
    host.RunFrames(2);
    std::string notice;
    for (const auto& n : hud.Notifications())
        if (n.text.rfind("Dustveil ", 0) == 0) notice = n.text;
    EXPECT_NE(notice.find("F3 opens the menu"), std::string::npos) << notice;
    EXPECT_NE(notice.find("Check [Row Hotkeys]: Playr Options : God Mode (no such page); Change Model : Nobody : "
                          "Arthur Morgan (no such category); Player Options : God Mode=SPACEBAR is not a key; Player Options : "
                          "Never Wanted: F10 is No Clip's key; Player Options : Fast Loot: F7 is Spawn Ped's key."),
              std::string::npos)
        << notice;
    // "Spawn Ped" shows only while a ped is previewed.
    Press(key::F7);
    EXPECT_EQ(LastNotice(), "Spawn Ped is not on Ped Options now");
    Press(key::F5);
    EXPECT_EQ(LastNotice(), "Playr Options : God Mode: no such page in the menu");
    EXPECT_FALSE(MenuShown());
}

}  // namespace

namespace {

// A search stays on its page while the menu is closed: a bound row of that
// page is still found as the page shows it unfiltered, and a row of a filter
// spanning every category is refused a key rather than named after none.
TEST_F(RowHotkeySession, ASearchLeftOnItsPageNeitherHidesABoundRowNorNamesOne) {
    constexpr std::uint32_t kSearch = 0x6A;  // keypad *, "Menu Search"
    Start();
    OpenOn({"Player Options", "Change Model"});
    Taps(vk::Num6, 2);
    GoTo("John Marston");
    Tap(key::Bind);
    Tap(key::F8);
    ASSERT_TRUE(FileHas("Change Model : Players : John Marston=F8"));

    hud.QueueKeyboardAnswer("arthur");
    Tap(kSearch);
    host.RunFrames(2);
    ASSERT_EQ(SubtitleShown(), "Change Model : arthur");
    ASSERT_TRUE(hud.FindText("[ All ]").has_value());
    GoTo("Arthur Morgan (Players)");
    Tap(key::Bind);
    EXPECT_EQ(LastNotice(), "Leave the search to give this row a key");
    EXPECT_FALSE(FileHas("Arthur Morgan"));

    Tap(vk::F3);
    ASSERT_FALSE(MenuShown());
    Press(key::F8);
    host.RunFrames(5);  // the model loads
    EXPECT_EQ(world.Find(world.playerPed)->model, sim::GameHash("player_three"));
    OpenMenu();
    EXPECT_EQ(SubtitleShown(), "Change Model : arthur") << "the search is still there";
    EXPECT_EQ(CurrentRow(), "Arthur Morgan (Players)");
}

}  // namespace
