// The message the trainer shows once the game has loaded it: the version and
// the key that opens the menu, or why the keyboard cannot and how the gamepad does.
#include "trainer_session.h"

namespace {

// Built from the version macro, so a new version number does not break the expected texts.
const std::string kLoaded = std::string("Dustveil ") + DUSTVEIL_VERSION + " loaded";
const std::string kGamepad = "Gamepad: hold RB (R1), press d-pad down";

// Keeps the order of showing, so comparing the whole list checks the number of notices as well as
// their words.
std::vector<std::string> NotificationTexts(const TrainerSession& s) {
    std::vector<std::string> texts;
    for (const auto& n : s.hud.Notifications()) texts.push_back(n.text);
    return texts;
}

TEST(LoadNotice, ComesOnceOnTheFrameAfterTheFirstRead) {
    TrainerSession s;
    s.Start();
    // Start has already run frame 1. The settings are first read after it, so the notice, which
    // depends on them, can come on frame 2 at the earliest.
    EXPECT_TRUE(s.hud.Notifications().empty()) << "the first frame comes before the first read";
    s.host.RunFrames(1);
    ASSERT_EQ(s.hud.Notifications().size(), 1u);
    EXPECT_EQ(s.hud.Notifications()[0].frame, 2u);
    EXPECT_EQ(s.hud.Notifications()[0].text, kLoaded + ": F3 opens the menu");
    // At load this file would give a notice about a key that does not exist. Written after the
    // notice has been shown, it must add nothing, however often the file is read again.
    s.game.Write("Dustveil.ini", "[Hotkeys]\nOpen/Close Trainer=abc\n");
    s.host.RunFrames(60);
    EXPECT_EQ(s.hud.Notifications().size(), 1u) << "later reads and frames show nothing more";
}

// Each case fixes the whole notice and then tries out what it claims. Sharing a key does not by
// itself stop the menu: with NUM5 shared with Menu Select the tap still opens it, while with F12
// the teleport hotkey acts first and it stays closed. An empty value counts as a choice of no key
// and is reported only for the open key; a value that is not a key is reported for any of the
// hotkeys tried here. A long value is quoted up to 32 characters, so 200 letters x appear as 32.
TEST(LoadNotice, NamesTheOpenKeyOrWhatKeepsItFromOpeningTheMenu) {
    const struct {
        const char* name;
        std::string settings;
        std::string notice;  // empty: none
        std::uint32_t tap;   // the key the file gives, or F3 where it gives none
        bool opens;          // tapping it opens the menu
    } cases[] = {
        {"the default", "", kLoaded + ": F3 opens the menu", vk::F3, true},
        {"a name", "[Hotkeys]\nOpen/Close Trainer=f5\n", kLoaded + ": F5 opens the menu", 0x74, true},
        {"a code the names lack", "[Hotkeys]\nOpen/Close Trainer=145\n", kLoaded + ": key 145 opens the menu", 145,
         true},
        {"shared with a hotkey that acts first",
         "[Hotkeys]\nOpen/Close Trainer=F12\n",
         kLoaded + ", but Open/Close Trainer and Teleport To Waypoint share F12: change one in Dustveil.ini. " +
             kGamepad,
         0x7B, false},
        {"shared with a menu key", "[Hotkeys]\nOpen/Close Trainer=NUM5\n",
         kLoaded + ", but Open/Close Trainer and Menu Select share NUM5: change one in Dustveil.ini. " + kGamepad,
         vk::Num5, true},
        {"two other hotkeys shared", "[Hotkeys]\nMenu Up=0x79\n",
         kLoaded + ": F3 opens the menu, but Menu Up and No Clip share F10: change one in Dustveil.ini. " + kGamepad,
         vk::F3, true},
        {"no key", "[Hotkeys]\nOpen/Close Trainer=\n",
         kLoaded + ", but no key opens the menu: see Open/Close Trainer in Dustveil.ini. " + kGamepad,
         vk::F3, false},
        {"an open key the names lack", "[Hotkeys]\nOpen/Close Trainer=F25\n",
         kLoaded + ", but Open/Close Trainer=F25 is not a key, so no key opens the menu: change it in Dustveil.ini. " +
             kGamepad,
         vk::F3, false},
        {"an open key outside the codes", "[Hotkeys]\nOpen/Close Trainer=4294967295\n",
         kLoaded + ", but Open/Close Trainer=4294967295 is not a key, so no key opens the menu: change it in "
                   "Dustveil.ini. " + kGamepad,
         vk::F3, false},
        {"a menu key the names lack", "[Hotkeys]\nMenu Select=SPACEBAR\n",
         kLoaded + ": F3 opens the menu, but Menu Select=SPACEBAR is not a key: change it in Dustveil.ini. " +
             kGamepad,
         vk::F3, true},
        {"a hotkey outside the codes", "[Hotkeys]\nTeleport To Waypoint=255\n",
         kLoaded + ": F3 opens the menu, but Teleport To Waypoint=255 is not a key: change it in Dustveil.ini. " +
             kGamepad,
         vk::F3, true},
        {"a long text, cut", "[Hotkeys]\nNo Clip=" + std::string(200, 'x') + "\n",
         kLoaded + ": F3 opens the menu, but No Clip=" + std::string(32, 'x') +
             " is not a key: change it in Dustveil.ini. " + kGamepad,
         vk::F3, true},
        {"empty keys say nothing", "[Hotkeys]\nMenu Select=\nNo Clip=  \nWorld Changes=\n",
         kLoaded + ": F3 opens the menu", vk::F3, true},
        {"the new names", "[Hotkeys]\nOpen/Close Trainer=insert\nMenu Select=Space\nMenu Back=d0\n",
         kLoaded + ": INSERT opens the menu", 0x2D, true},
        {"hidden", "[Toggles]\nMenu : Hide Load Notice=True\n", "", vk::F3, true},
        {"hidden, with no key", "[Toggles]\nMenu : Hide Load Notice=true\n[Hotkeys]\nOpen/Close Trainer=\n", "",
         vk::F3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrainerSession s;
        s.Start(c.settings);
        // Together with the frame Start runs this reaches frame 4, past frame 2 where the notice
        // is due, so a second notice would be caught too.
        s.host.RunFrames(3);
        // A hidden notice expects an empty list, not a list holding an empty text.
        EXPECT_EQ(NotificationTexts(s), c.notice.empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.notice});
        // What the notice says holds: the key opens the menu, or the gamepad does.
        s.Tap(c.tap);
        // The tap changes the menu's state; one more frame lets it be drawn before MenuShown
        // looks.
        s.host.RunFrames(1);
        EXPECT_EQ(s.MenuShown(), c.opens);
        // Only the cases whose key does not open the menu go on to the gamepad.
        if (s.MenuShown()) continue;
        // Acts out the notice's own advice, RB held while d-pad down is pressed. It must work with
        // the notice hidden as well, which the last case covers.
        s.hud.PressControl(control::OpenHold, 2);
        s.hud.PressControl(control::Down, 1);
        s.host.RunFrames(3);
        EXPECT_TRUE(s.MenuShown()) << "the gamepad way in";
    }
}

}  // namespace
