// Every frame a player sees is whole: the every-page tour walked frame by
// frame, and the page changes, headings and flights that used to leave a
// broken frame behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "menu_view.h"
#include "script.h"
#include "session.h"
#include "trainer_session.h"
#include "world.h"

namespace {

constexpr float kRowHeight = 0.035f;
constexpr std::uint64_t kHasModelLoaded = 0x1283B8B89DD5D1B6;

struct CounterText {
    unsigned current = 0;
    unsigned of = 0;
    bool read = false;
};
CounterText ReadCounter(const std::string& text) {
    CounterText c;
    c.read = std::sscanf(text.c_str(), "%u of %u", &c.current, &c.of) == 2;
    return c;
}

// What is wrong with a frame of the open menu ("" when it is whole).
std::string FrameFault(const std::vector<sim::DrawItem>& frame) {
    const sim::MenuView view = sim::ReadMenu(frame);
    std::vector<sim::DrawnRect> rects;
    for (const auto& item : frame)
        if (const auto* r = std::get_if<sim::DrawnRect>(&item)) rects.push_back(*r);
    const CounterText counter = ReadCounter(view.counter);
    if (!counter.read) return "no counter";
    // Title, subtitle, background and counter boxes, and the box of the
    // current row's whole name when its row shows it cut.
    const std::size_t boxes = view.wholeName.empty() ? 4 : 5;
    if (rects.size() != boxes) return std::to_string(rects.size()) + " boxes";
    const float background = static_cast<float>(std::min(counter.of, 11u)) * kRowHeight;
    if (std::fabs(rects[2].height - background) > 1e-4f) return "a background for another row count";
    if (view.rows.empty()) return counter.of == 0 ? "" : "no rows on a page of " + std::to_string(counter.of);
    if (counter.of == 0) return "\"of 0\" on a page with rows";
    if (view.rows.size() > 11) return std::to_string(view.rows.size()) + " rows";
    int current = 0;
    for (const sim::MenuRow& row : view.rows) {
        if (!row.current) continue;
        ++current;
        if (row.heading) return "the heading \"" + row.label + "\" highlighted";
    }
    if (current != 1) return std::to_string(current) + " rows highlighted";
    return "";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tour through every page, one frame at a time: each frame that draws the
// menu, outside an on-screen keyboard, a model load and a dark-screen move
// (the frames that end in the trainer's own waits), is whole.
TEST(WholeFrames, EveryFrameOfTheEveryPageTour) {
    TempFolder game;
    simtool::Options options;
    options.trainer = DUSTVEIL_TRAINER;
    options.settings = game.Path();
    options.pictures = false;
    options.strict = true;
    std::optional<simtool::ScriptError> error;
    const auto steps = simtool::ParseScript(ReadFile(DUSTVEIL_TOUR_SCRIPT), false, error);
    ASSERT_FALSE(error) << error->message;
    ASSERT_GT(steps.size(), 1000u);

    simtool::Session session(options);
    int line = 0;
    std::uint64_t checked = 0;
    std::vector<std::string> faults;
    session.afterEachFrame = [&] {
        sim::Host& host = session.host();
        const auto& frame = session.hud().Drawn();
        if (frame.empty()) return;  // the menu is closed, or a wait drew nothing
        const bool inWait = session.hud().KeyboardOpen() || (!host.Waits().empty() && host.Waits().back() != 0) ||
                            (!host.Calls().empty() && host.Calls().back().hash == kHasModelLoaded);
        if (inWait) return;
        ++checked;
        const std::string fault = FrameFault(frame);
        if (!fault.empty() && faults.size() < 20)
            faults.push_back("frame " + std::to_string(host.Frame()) + " (tour line " + std::to_string(line) +
                             "): " + fault + "\n" + sim::MenuText(sim::ReadMenu(frame)));
    };
    for (const simtool::Step& step : steps) {
        line = step.line;
        session.Run(step);
    }
    EXPECT_GT(checked, 5000u);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

struct Frames : TrainerTest {
    sim::World world{host};  // the player on foot, for the flight

    std::string Shown() const { return sim::MenuText(sim::ReadMenu(hud.Drawn())); }
};

// Opening, entering a page, closing and reopening on it, going Back: the
// first frame of each page is drawn with its own rows.
TEST_F(Frames, APageIsWholeFromItsFirstFrame) {
    Start();
    const struct {
        const char* name;
        std::uint32_t key;
        const char* counter;
        const char* subtitle;
    } steps[] = {
        {"open", vk::F3, "1 of 10", "By Quennick"},
        {"down", vk::Num2, "2 of 10", "By Quennick"},
        {"select", vk::Num5, "1 of 47", "Player Options"},
        {"close", vk::F3, "", ""},
        {"reopen on the page it was closed on", vk::F3, "1 of 47", "Player Options"},
        {"back", vk::Num0, "2 of 10", "By Quennick"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Tap(step.key);  // the key acts, then the frame after it
        if (step.counter[0] == '\0') {
            EXPECT_FALSE(MenuShown());
            continue;
        }
        EXPECT_EQ(Counter(), step.counter) << Shown();
        EXPECT_EQ(SubtitleShown(), step.subtitle);
        EXPECT_EQ(FrameFault(hud.Drawn()), "") << Shown();
    }
}

// Walking down "Player Options" frame by frame: the cursor passes each heading
// before a frame is drawn, with the sounds and the final rows of the heading's
// own move.
TEST_F(Frames, TheCursorNeverRestsOnAHeading) {
    Start();
    Tap(vk::F3);
    Tap(vk::Num2);
    Tap(vk::Num5);
    ASSERT_EQ(SubtitleShown(), "Player Options");
    std::vector<std::string> rowsVisited;
    for (int press = 0; press < 60; ++press) {
        SCOPED_TRACE(press);
        const std::size_t sounds = hud.Sounds().size();
        const std::string before = Counter();
        host.KeyDown(vk::Num2);
        host.RunFrames(1);
        EXPECT_EQ(FrameFault(hud.Drawn()), "") << Shown();
        host.KeyUp(vk::Num2);
        host.RunFrames(1);
        ASSERT_EQ(FrameFault(hud.Drawn()), "") << Shown();
        rowsVisited.push_back(CurrentRow());
        const auto moved = SoundsSince(sounds);
        // One move, and a second one for each heading passed over.
        ASSERT_FALSE(moved.empty());
        for (const std::string& s : moved) EXPECT_TRUE(s == "NAV_DOWN" || s == "NAV_UP") << s;
    }
    // "Super Jump" follows "Movement Options", which the cursor never showed on.
    EXPECT_NE(std::find(rowsVisited.begin(), rowsVisited.end(), "Super Jump"), rowsVisited.end());
    EXPECT_EQ(std::find(rowsVisited.begin(), rowsVisited.end(), "Movement Options"), rowsVisited.end());
}

// "Locations" opens on a heading: its first frame already has the cursor on
// the first place, after the heading's move and its sound.
TEST_F(Frames, APageThatOpensOnAHeadingShowsItsFirstRowAtOnce) {
    Start();
    Tap(vk::F3);
    for (int i = 0; i < 4; ++i) Tap(vk::Num2);
    Tap(vk::Num5);
    ASSERT_EQ(SubtitleShown(), "Teleport Options");
    const std::size_t sounds = hud.Sounds().size();
    Tap(vk::Num5);
    EXPECT_EQ(SubtitleShown(), "Locations");
    EXPECT_EQ(FrameFault(hud.Drawn()), "") << Shown();
    EXPECT_TRUE(Counter().rfind("2 of ", 0) == 0) << Counter();
    EXPECT_EQ(SoundsSince(sounds), (std::vector<std::string>{"SELECT", "NAV_DOWN"}));
}

// A flight closes the menu in the frame it starts (or as F3 tries to open it
// mid-flight): that frame draws nothing at all.
TEST_F(Frames, AFlightLeavesNoBoxBehind) {
    Start();
    Tap(vk::F3);
    ASSERT_TRUE(MenuShown());
    host.KeyDown(0x79);  // F10, the no-clip hotkey
    host.RunFrames(1);
    host.KeyUp(0x79);
    host.RunFrames(1);  // the hotkey acts after the menu's box was drawn
    EXPECT_EQ(FrameFault(hud.Drawn()), "") << Shown();
    for (int frame = 0; frame < 4; ++frame) {
        host.RunFrames(1);
        EXPECT_FALSE(MenuShown()) << "frame " << frame << "\n" << Shown();
    }
    host.KeyDown(vk::F3);
    host.RunFrames(1);
    host.KeyUp(vk::F3);
    for (int frame = 0; frame < 4; ++frame) {
        host.RunFrames(1);
        EXPECT_FALSE(MenuShown()) << "F3 in flight, frame " << frame << "\n" << Shown();
    }
}

// A number typed on a row, and a search: the frame after the keyboard closes
// has the whole menu, each row once.
TEST_F(Frames, TheFrameAfterAKeyboardIsWhole) {
    Start();
    Tap(vk::F3);
    Tap(vk::Num2);
    Tap(vk::Num5);  // "Player Options"
    Taps(vk::Num2, 2);  // "Health Recharge Multiplier", past a heading
    ASSERT_EQ(CurrentRow(), "Health Recharge Multiplier");
    hud.QueueKeyboardAnswer("4", 1);
    host.KeyDown(vk::Num5);
    host.RunFrames(1);
    host.KeyUp(vk::Num5);
    bool sawKeyboard = false;
    for (int frame = 0; frame < 4; ++frame) {
        host.RunFrames(1);
        if (hud.KeyboardOpen()) {
            sawKeyboard = true;
            continue;
        }
        if (!sawKeyboard) continue;
        SCOPED_TRACE(frame);
        EXPECT_EQ(FrameFault(hud.Drawn()), "") << Shown();
        EXPECT_EQ(SubtitleShown(), "Player Options");
        // Drawn cut, with its whole name under the counter: once each.
        const auto labels = RowLabels();
        EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                                [](const std::string& l) { return l.rfind("Health Recharge", 0) == 0; }),
                  1)
            << Shown();
        EXPECT_EQ(sim::CurrentName(hud.Drawn()), "Health Recharge Multiplier");
    }
    EXPECT_TRUE(sawKeyboard);
}

}  // namespace

namespace {

// Every box, sprite and text of the frame lies on the screen (0 to 1 both ways).
std::string OffScreen(const std::vector<sim::DrawItem>& frame) {
    for (const auto& item : frame) {
        if (const auto* r = std::get_if<sim::DrawnRect>(&item)) {
            if (r->x - r->width / 2 < -1e-4f || r->x + r->width / 2 > 1.0001f || r->y - r->height / 2 < -1e-4f ||
                r->y + r->height / 2 > 1.0001f)
                return "a box at " + std::to_string(r->x) + ", " + std::to_string(r->y);
        } else if (const auto* t = std::get_if<sim::DrawnText>(&item)) {
            if (t->x < 0.0f || t->x > 1.0f || t->y < 0.0f || t->y > 1.0f) return "the text \"" + t->text + "\" off it";
        }
    }
    return "";
}

// "Position X" and "Position Y" far outside the screen, from the file and
// typed on their rows: the file and the rows keep them, the box stays whole on
// the screen.
TEST(BoxOnTheScreen, WhateverTheFileOrTheRowsHold) {
    const struct {
        const char* x;
        const char* y;
    } cases[] = {{"5", "-3"}, {"-5", "2"}, {"0.8", "0.9"}, {"1e30", "-1e30"}, {"0", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y);
        {
            TrainerSession fromFile;
            fromFile.Start(std::string("[Menu Position]\r\nPosition X=") + c.x + "\r\nPosition Y=" + c.y + "\r\n");
            fromFile.OpenMenu();
            ASSERT_TRUE(fromFile.MenuShown());
            EXPECT_EQ(FrameFault(fromFile.hud.Drawn()), "");
            EXPECT_EQ(OffScreen(fromFile.hud.Drawn()), "");
        }
        TrainerSession typed;
        typed.Start();
        typed.OpenMenu();
        typed.Taps(vk::Num8, 1);  // "Menu Settings", the last row
        typed.Tap(vk::Num5);
        typed.Taps(vk::Num2, 2);  // "Menu Position X"
        typed.hud.QueueKeyboardAnswer(c.x, 1);
        typed.Tap(vk::Num5);
        typed.Tap(vk::Num2);  // "Menu Position Y"
        typed.hud.QueueKeyboardAnswer(c.y, 1);
        typed.Tap(vk::Num5);
        typed.host.RunFrames(1);
        EXPECT_EQ(typed.SubtitleShown(), "Settings");
        // The rows took the typed values (the defaults are 0.03 and 0.04).
        std::vector<std::string> values;
        for (const sim::MenuRow& row : sim::ReadMenu(typed.hud.Drawn()).rows)
            if (row.label.rfind("Menu Posit", 0) == 0) values.push_back(row.value);
        ASSERT_EQ(values.size(), 2u) << sim::MenuText(sim::ReadMenu(typed.hud.Drawn()));
        EXPECT_NE(values[0], "[ 0.03 ]");
        EXPECT_NE(values[1], "[ 0.04 ]");
        EXPECT_EQ(FrameFault(typed.hud.Drawn()), "");
        EXPECT_EQ(OffScreen(typed.hud.Drawn()), "");
    }
}

}  // namespace
