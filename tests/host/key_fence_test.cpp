// Keys that were not meant for the menu: those typed into the game's
// on-screen keyboard, and menu keys pressed while the menu was closed. Each
// acts only from its next press.
#include <algorithm>
#include <vector>

#include "trainer_session.h"

namespace {

constexpr std::uint32_t kNum1 = 0x61, kF10 = 0x79;
const char* const kLaptopKeys =
    "[Hotkeys]\nMenu Up=UP\nMenu Down=DOWN\nMenu Left=LEFT\nMenu Right=RIGHT\nMenu Select=ENTER\nMenu Back=BACKSPACE\n";

struct FenceSession : TrainerSession {
    // From the main page to "Red", the first row of the first colour's page.
    void OpenRedRow(std::uint32_t up, std::uint32_t down, std::uint32_t select) {
        OpenMenu();
        Tap(up);  // wraps to "Menu Settings"
        Tap(select);
        Tap(down);  // "Menu Colours"
        Tap(select);
        Tap(select);  // the first colour
        host.RunFrames(1);
    }
    bool Shown(const char* text) const {
        const auto texts = hud.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const sim::DrawnText& t) { return t.text == text; });
    }
};

// The answer "120" typed on keys: the keyboard takes them all, and the menu
// stays on the row that asked, with the value, whichever side of the
// keyboard's closing the last key's release falls.
TEST(KeyFence, KeysTypedIntoTheKeyboardDoNothingOnceItCloses) {
    const struct {
        const char* name;
        const char* settings;
        std::uint32_t up, down, select;
        std::vector<std::uint32_t> typed;
        bool lastUpAfterClose;  // the last key goes down while it is open and up once it closed
    } cases[] = {
        {"keypad digits ending in 0, then Enter", "", vk::Num8, vk::Num2, vk::Num5,
         {kNum1, vk::Num2, vk::Num0, vk::Enter}, false},
        {"keypad digits, the 0's release after it closed", "", vk::Num8, vk::Num2, vk::Num5,
         {kNum1, vk::Num2, vk::Num0}, true},
        {"laptop keys, Enter selects: the digit row, then Enter", kLaptopKeys, vk::Up, vk::Down, vk::Enter,
         {'1', '2', '0', vk::Enter}, false},
        {"laptop keys, Enter's release after it closed", kLaptopKeys, vk::Up, vk::Down, vk::Enter,
         {'1', '2', '0', vk::Enter}, true},
        {"a hotkey pressed into it (F10, no-clip flight)", "", vk::Num8, vk::Num2, vk::Num5,
         {kF10, kNum1, vk::Num2, vk::Num0, vk::Enter}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FenceSession s;
        s.Start(c.settings);
        s.OpenRedRow(c.up, c.down, c.select);
        ASSERT_EQ(s.CurrentRow(), "Red");
        std::vector<std::uint32_t> byKeyboard = c.typed;
        if (c.lastUpAfterClose) byKeyboard.pop_back();
        s.hud.QueueKeyboardAnswer("120", c.lastUpAfterClose ? 3 : 1, byKeyboard);
        s.Tap(c.select);
        if (c.lastUpAfterClose) {
            ASSERT_TRUE(s.hud.KeyboardOpen());
            s.host.KeyDown(c.typed.back());
            while (s.hud.KeyboardOpen()) s.host.RunFrames(1);
            s.host.RunFrames(1);  // the trainer takes the answer
            s.host.KeyUp(c.typed.back());
        }
        s.host.RunFrames(3);
        EXPECT_EQ(s.hud.KeyboardRequests().size(), 1u) << "no keyboard opened again";
        EXPECT_EQ(s.SubtitleShown(), "Colour Options : Title Box");
        EXPECT_EQ(s.CurrentRow(), "Red");
        EXPECT_TRUE(s.Shown("[ 120 ]"));
        EXPECT_TRUE(s.FeatureNotifications().empty()) << "no flight started";
        // The menu's keys act again from their next press.
        s.Tap(c.down);
        EXPECT_EQ(s.CurrentRow(), "Green");
    }
}

// "press NUM5; press F3": a menu key released just before the open key does
// nothing once the menu opens; pressed again, it acts.
TEST(KeyFence, AMenuKeyReleasedWhileTheMenuWasClosedDoesNothingWhenItOpens) {
    const struct {
        const char* name;
        std::uint32_t key;
        const char* counterAfterNextPress;
    } cases[] = {
        {"select", vk::Num5, ""},  // opens "Animation Options": no counter of the main page
        {"back", vk::Num0, ""},    // closes the menu
        {"down", vk::Num2, "2 of 10"},
        {"up", vk::Num8, "10 of 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FenceSession s;
        s.Start();
        s.host.KeyDown(c.key);
        s.host.RunFrames(1);
        s.host.KeyUp(c.key);
        s.host.RunFrames(1);
        s.OpenMenu();
        ASSERT_TRUE(s.MenuShown());
        EXPECT_EQ(s.SubtitleShown(), "By Quennick");
        EXPECT_EQ(s.Counter(), "1 of 10");
        EXPECT_EQ(s.CurrentRow(), "Animation Options");
        const auto sounds = s.SoundsSince(0);
        EXPECT_EQ(sounds, std::vector<std::string>{"MENU_ENTER"});
        s.Tap(c.key);
        s.host.RunFrames(1);
        if (c.counterAfterNextPress[0] != '\0') EXPECT_EQ(s.Counter(), c.counterAfterNextPress);
        else EXPECT_NE(s.SubtitleShown(), "By Quennick");
    }
}

}  // namespace
