// Rows, drawing and the page stack, driven directly: one call of a page and of
// the navigation step is one frame.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/keys.h"
#include "hud.h"
#include "menu/drawing.h"
#include "menu/menu_state.h"
#include "menu/pages.h"
#include "menu/rows.h"
#include "menu/search.h"
#include "menu/text.h"
#include "menu_reset.h"
#include "settings/binding.h"
#include "sim_host.h"
#include "temp_folder.h"

namespace {

// Runs menu pages against a simulated game and reads back what they drew, played and stored. A
// test sets the program-wide cursor and page, then calls Frame, which releases a key, lets the
// page declare its rows and runs the navigation step. The drawing log grows over the whole test,
// so a test notes its size before a frame and looks at the items after that point. The search and
// text copy tests at the end need none of this and call their functions directly.
struct Rows : ::testing::Test {
    sim::Host host;
    // Built from host, so it has to be declared after it: members are constructed in the order of
    // declaration.
    sim::Hud hud{host};

    // Some tests call this again between cases. It puts the menu's shared state back but leaves
    // the drawing log as it is.
    void SetUp() override {
        host.SetStrictNatives(true);
        ResetMenu(MainMenu);
    }
    // A key let go: the next query that consumes it sees it.
    static void Release(std::uint32_t key) { KeyboardHandler(key, 1, 0, 0, 0, 1, 1); }
    // One frame of a page: its rows, then the navigation step.
    void Frame(const std::function<void()>& page, std::optional<std::uint32_t> key = std::nullopt) {
        // The key goes up before the page runs, because value rows take Left, Right and Select
        // while they are being declared, and the navigation step takes Up and Down afterwards.
        if (key) Release(*key);
        BeginTextFrame();
        page();
        // Runs after the page because wrapping needs the number of rows the page has just
        // declared. A move made here is therefore seen in the next frame's drawing.
        MenuNavigation();
    }
    // Texts drawn in the label style, by the frame that counted them.
    std::vector<sim::DrawnText> Labels(std::size_t from) const {
        // Labels are told from other texts by their vertical scale, compared exactly. If the label
        // style gets another scale this returns nothing, and the window tests fail.
        std::vector<sim::DrawnText> out;
        const auto& items = hud.Drawn();
        for (std::size_t i = from; i < items.size(); ++i)
            if (const auto* t = std::get_if<sim::DrawnText>(&items[i]); t && t->style.scaleY == 0.314f)
                out.push_back(*t);
        return out;
    }
};

std::vector<std::string> LabelTexts(const std::vector<sim::DrawnText>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(t.text);
    return out;
}

// Both ends are included: Numbered(2, 12) gives eleven labels.
std::vector<std::string> Numbered(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("Row " + std::to_string(i));
    return out;
}

void FifteenRows() {
    // Static, so the pointers handed to Option stay valid after the page returns.
    static const std::vector<std::string> labels = Numbered(1, 15);
    for (const auto& l : labels) Option(l.c_str(), &OptionPressed, [] {}, kNoTarget);
}

TEST_F(Rows, ElevenRowWindowFollowsTheCursor) {
    const struct {
        std::uint32_t current;
        int first, last;
    } cases[] = {{1, 1, 11}, {11, 1, 11}, {12, 2, 12}, {15, 5, 15}};
    for (const auto& c : cases) {
        CurrentOption = c.current;
        const std::size_t from = hud.Drawn().size();
        Frame(FifteenRows);
        const auto labels = Labels(from);
        EXPECT_EQ(LabelTexts(labels), Numbered(c.first, c.last)) << "current row " << c.current;
        EXPECT_EQ(OptionCount, 15u);
        // The current row sits in the bottom slot once the window scrolls.
        const float bottom = 11 * 0.035f + 0.075f + PosY;
        if (c.current > 11) {
            EXPECT_FLOAT_EQ(labels.back().y, bottom);
        }
    }
}

TEST_F(Rows, WrapFromTheLastRowShowsTheFirstElevenAgain) {
    CurrentOption = 15;
    // This frame lets the page count its fifteen rows, so that Down in the next one knows row 15
    // is the last.
    Frame(FifteenRows);
    Frame(FifteenRows, kNum2);
    EXPECT_EQ(CurrentOption, 1u);
    const std::size_t from = hud.Drawn().size();
    // The frame that took the key had drawn its rows before the cursor moved, so the new window
    // needs one more frame.
    Frame(FifteenRows);
    EXPECT_EQ(LabelTexts(Labels(from)), Numbered(1, 11));
}

TEST_F(Rows, IntOptionStepsAndClamps) {
    const struct {
        std::int32_t start;
        std::uint32_t key;
        std::int32_t min, max, step, expected;
    } cases[] = {
        {250, kNum6, 0, 255, 10, 260},  // compared before the step
        {260, kNum6, 0, 255, 10, 255},  // the next press returns to the bound
        {255, kNum4, 0, 255, 10, 245},
        {255, kNum6, 0, 255, 1, 255},   // at the bound: stays, the action still runs
        {0, kNum4, 0, 255, 1, 0},
        {-5, kNum4, -10, 10, 3, -8},    // signed
        {INT32_MAX - 1, kNum6, 0, INT32_MAX, 100, INT32_MAX},  // no overflow past the range
        // A value typed or read past a bound: the press towards the range gives that bound at once.
        {99999, kNum4, 0, 255, 10, 255},
        {-5000, kNum6, 0, 255, 10, 0},
        {INT32_MIN, kNum6, 2000, 60000, 1000, 2000},
        {INT32_MAX, kNum4, 2000, 60000, 1000, 60000},
        // ... and the press away from it the other bound, as for any value past it.
        {99999, kNum6, 0, 255, 10, 255},
        {-5000, kNum4, 0, 255, 10, 0},
        // Inside the range the overshoot stays: from just above the min, Left goes below it.
        {2500, kNum4, 2000, 60000, 1000, 1500},
        {1500, kNum4, 2000, 60000, 1000, 2000},
    };
    for (const auto& c : cases) {
        std::int32_t value = c.start;
        int actions = 0;
        Frame([&] { IntOption("Value", &value, c.min, c.max, c.step, [&] { ++actions; }); }, c.key);
        EXPECT_EQ(value, c.expected) << c.start << " key " << c.key;
        // The action runs once for a press even when the value stays where it was, as at 255 with
        // Right, so it is no sign that the value changed.
        EXPECT_EQ(actions, 1) << c.start;
    }
}

// Follows the integer row's rule, that the bound is tested before the step: 0.795 goes to 0.805,
// and 0.005 down to -0.005. NaN compares false with both bounds, so it needs its own treatment; a
// press sends it to the bound in the direction pressed, 0.8 for Right and 0.0 for Left.
TEST_F(Rows, FloatOptionStepsAndClamps) {
    const struct {
        float start;
        std::uint32_t key;
        float expected;
    } cases[] = {{0.8f, kNum6, 0.8f},  {0.5f, kNum6, 0.51f},  {0.0f, kNum4, 0.0f},  {NAN, kNum6, 0.8f},
                 {NAN, kNum4, 0.0f},   {1e30f, kNum4, 0.8f},  {5.0f, kNum4, 0.8f},  {-3.0f, kNum6, 0.0f},
                 {-1e30f, kNum6, 0.0f}, {1e30f, kNum6, 0.8f}, {-3.0f, kNum4, 0.0f}, {0.795f, kNum6, 0.805f},
                 {0.005f, kNum4, -0.005f}};
    for (const auto& c : cases) {
        float value = c.start;
        int actions = 0;
        Frame([&] { FloatOption("Value", &value, 0.0f, 0.8f, 0.01f, [&] { ++actions; }); }, c.key);
        // Compared with a small tolerance, since steps of 0.01 have no exact float form.
        EXPECT_FLOAT_EQ(value, c.expected) << c.start;
        EXPECT_EQ(actions, 1);
    }
}

// The list stops at its ends instead of wrapping: Left at 0 stays at 0 and Right at 3 stays at 3.
// The 3 passed to the row is thus the last index, not the number of entries.
TEST_F(Rows, ListOptionStepsWithoutItsActionAndSelectRunsIt) {
    const struct {
        std::int32_t start;
        std::uint32_t key;
        std::int32_t expected;
        int actions;
    } cases[] = {{0, kNum4, 0, 0}, {0, kNum6, 1, 0}, {3, kNum6, 3, 0}, {2, kNum5, 2, 1}};
    for (const auto& c : cases) {
        std::int32_t index = c.start;
        int actions = 0;
        Frame([&] { ListOption("List", "entry", &index, 3, [&] { ++actions; }); }, c.key);
        EXPECT_EQ(index, c.expected) << c.start << " key " << c.key;
        EXPECT_EQ(actions, c.actions);
    }
}

TEST_F(Rows, TypedNumbers) {
    const struct {
        std::optional<std::string> typed;
        std::int32_t intValue;
        float floatValue;
        int actions;
    } cases[] = {
        {"300", 300, 300.0f, 1},       // stored as typed, past the max
        {"2.9", 2, 2.9f, 1},           // the fraction dropped
        {"0", 0, 0.0f, 1},             // a typed 0 is a value like any other
        {std::nullopt, 7, 7.0f, 0},    // cancelled: unchanged, nothing runs
        {"", 7, 7.0f, 0},              // no number in the text: the same
        {" ", 7, 7.0f, 0},
        {"-", 7, 7.0f, 0},
        {".", 7, 7.0f, 0},
        {"abc", 7, 7.0f, 0},
        {"12abc", 12, 12.0f, 1},
        {"-3.75", -3, -3.75f, 1},
        {"1e20", INT32_MAX, 1e20f, 1},  // outside the 32-bit range: its nearest end
        {"-1e10", INT32_MIN, -1e10f, 1},
        {"nan", 7, 7.0f, 0},           // not a number: unchanged, nothing runs
        {"inf", 7, 7.0f, 0},
        {"1e39", 7, 7.0f, 0},          // beyond a float
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(no text)"));
        // Both values start at 7, so an entry that was refused can be told from a typed 0.
        std::int32_t i = 7;
        float f = 7.0f;
        int actions = 0;
        // The answer is queued before the frame because Select opens the keyboard while the row is
        // being declared. The second row asks anew and needs an answer of its own.
        hud.QueueKeyboardAnswer(c.typed, 0);
        Frame([&] { IntOption("Int", &i, 0, 255, 1, [&] { ++actions; }); }, kNum5);
        hud.QueueKeyboardAnswer(c.typed, 0);
        Frame([&] { FloatOption("Float", &f, 0.0f, 0.8f, 0.01f, [&] { ++actions; }); }, kNum5);
        EXPECT_EQ(i, c.intValue);
        EXPECT_FLOAT_EQ(f, c.floatValue);
        // Both rows add to the same counter, hence twice the expected number.
        EXPECT_EQ(actions, 2 * c.actions);
    }
    // Checked first because back() on an empty list is undefined.
    ASSERT_FALSE(hud.KeyboardRequests().empty());
    EXPECT_EQ(hud.KeyboardRequests().back().maxLength, 20);
}

// Entries on the rows that keep their value somewhere: a cancelled or empty
// entry must leave the value, run nothing and write nothing.
TEST_F(Rows, TypedEntriesOnEveryKindOfNumberRow) {
    const struct {
        std::optional<std::string> typed;
        bool taken;  // the row takes a value and runs its action
        float value;
    } entries[] = {
        {std::nullopt, false, 0.0f}, {"", false, 0.0f}, {"abc", false, 0.0f},
        {"0", true, 0.0f},           {"2.5", true, 2.5f}, {"300", true, 300.0f},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.typed.value_or("(cancelled)"));
        // Made anew for every entry, so a file written for an earlier one cannot be mistaken for
        // this one's.
        TempFolder folder;
        ResetMenu(PlayerOptions);
        // A stored float row: Player Scale, starting at 1.
        float scale = 1.0f;
        const Binding stored{settings::PlayerScale, scale};
        hud.QueueKeyboardAnswer(e.typed, 0);
        // The range 0.5 to 2 limits the steps, not the typed value: 0 and 300 are both stored as
        // they are.
        Frame([&] { FloatOption("Player Scale", stored, FloatRange{0.5f, 2.0f, 1.0f}, 0.05f); }, kNum5);
        EXPECT_FLOAT_EQ(scale, e.taken ? e.value : 1.0f);
        const std::string file = folder.Read("Dustveil.ini");
        if (e.taken) EXPECT_NE(file.find("Player : Scale="), std::string::npos) << file;
        else EXPECT_EQ(file, "") << "nothing written";

        // A colour channel and the menu position: their rows keep the value in memory.
        ResetMenu(ColourOptions);
        MenuColour colour{10, 20, 30, 40};
        // The colour page edits whatever this points to, here a local variable. It is set back to
        // null below, before the variable goes out of scope.
        EditedColour = &colour;
        hud.QueueKeyboardAnswer(e.typed, 0);
        Frame(ColourOptionsPage, kNum5);
        // The channel is an integer, so 2.5 is stored as 2, while 300 is kept although it is
        // beyond 255.
        EXPECT_EQ(colour.Red, e.taken ? TypedInteger(e.value) : 10);
        EditedColour = nullptr;

        ResetMenu(Settings);
        CurrentOption = 3;  // "Menu Position X"
        hud.QueueKeyboardAnswer(e.typed, 0);
        Frame(SettingsPage, kNum5);
        EXPECT_FLOAT_EQ(PosX, e.taken ? e.value : 0.03f);
        // Looks for the position's key and not for a missing file, because a taken Player Scale
        // has already created the file in this folder. Existence is tested first so that Read is
        // not called when there is none.
        EXPECT_FALSE(folder.Exists("Dustveil.ini") && folder.Read("Dustveil.ini").find("Position X") != std::string::npos)
            << "the position is written only by Save Settings";
        // The position is shared by the whole program, and the last entry would otherwise leave
        // the menu at 300.
        PosX = 0.03f;
    }
}

// Typed on an integer row: the text becomes a float, then an integer; past
// either end of the signed 32 bits it stops at that end.
TEST_F(Rows, TypedIntegerConversion) {
    const struct {
        const char* typed;
        std::int32_t stored;
    } cases[] = {
        {"2147483647", INT32_MAX},   // a float of 2^31: just past the top
        {"2147483648", INT32_MAX},   {"3e9", INT32_MAX},           {"99999999999", INT32_MAX},
        {"-2147483648", INT32_MIN},  {"-2147483649", INT32_MIN},   {"-3e9", INT32_MIN},
        {"-99999999999", INT32_MIN}, {"2147483520", 2147483520},   {"-2147483520", -2147483520},
        {"-2.9", -2},                {"0", 0},                     {"65000", 65000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::int32_t value = 7;
        hud.QueueKeyboardAnswer(std::string(c.typed), 0);
        // The row's range of 2000 to 60000 plays no part for typed text: 0 and 65000 are stored as
        // typed.
        Frame([&] { IntOption("Int", &value, 2000, 60000, 1000, [] {}); }, kNum5);
        EXPECT_EQ(value, c.stored);
    }
}

TEST_F(Rows, ToggleFlipsOncePerSelect) {
    bool value = false;
    int actions = 0;
    const auto page = [&] { ToggleOption("Toggle", &value, [&] { ++actions; }); };
    Frame(page, kNum5);
    EXPECT_TRUE(value);
    // A frame without a key: the Select of the frame before must have been used up, or the value
    // would flip again.
    Frame(page);
    EXPECT_TRUE(value) << "no select, no flip";
    Frame(page, kNum5);
    EXPECT_FALSE(value);
    EXPECT_EQ(actions, 2);
    const auto sprites = hud.Sprites();
    ASSERT_FALSE(sprites.empty());
    // The last sprite comes from the frame that switched the value off, so the mark has to show
    // the value after the flip, not the one the frame began with.
    EXPECT_EQ(sprites.back().name, "scoretimer_generic_cross");
}

// The rows after the chosen one still belong to the old page, so CurrentSubmenu must not change
// while the page is running. Select runs the action at once and leaves the target in
// PendingSubmenu, where it still waits after the navigation step.
TEST_F(Rows, SelectRunsTheActionThenChangesPageAfterThePage) {
    std::vector<std::string> order;
    Frame([&] {
        Option("Go", &OptionPressed, [&] { order.push_back("action"); }, Settings);
        order.push_back(CurrentSubmenu == MainMenu ? "page still main" : "page changed early");
    }, kNum5);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "page still main"}));
    EXPECT_EQ(PendingSubmenu, Settings);
}

struct BreakCase {
    const char* name;
    std::vector<bool> breaks;  // per row: a break
    std::uint32_t start;
    std::optional<std::uint32_t> key;
    std::uint32_t expected;
};

// A break cannot hold the cursor. Down from row 1 onto a break at row 2 ends on row 3; Up from row
// 2 onto a break at row 1 carries on round to row 4, the last. Down from the last of three rows
// wraps to a break at row 1 and goes on to row 2.
TEST_F(Rows, BreaksAreSkippedInTheDirectionOfTravel) {
    const BreakCase cases[] = {
        {"break first, on opening", {true, false, false}, 1, std::nullopt, 2},
        {"down onto a middle break", {false, true, false}, 1, kNum2, 3},
        {"up onto a middle break", {false, true, false}, 3, kNum8, 1},
        {"up onto a first-row break wraps to the last", {true, false, false, false}, 2, kNum8, 4},
        {"wrap up onto a last-row break goes to row 1", {false, false, true}, 1, kNum8, 1},
        {"wrap down onto a first-row break goes on", {true, false, false}, 3, kNum2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu's state outlives a case, so the cursor and the row count are put back before
        // the next one.
        SetUp();
        CurrentOption = c.start;
        const auto page = [&] {
            for (std::size_t i = 0; i < c.breaks.size(); ++i) {
                if (c.breaks[i]) BreakOption("Heading");
                else Option("Row", &OptionPressed, [] {}, kNoTarget);
            }
        };
        Frame(page);  // the page has counted its rows
        if (c.key) Frame(page, *c.key);
        // Frames without a key give a skip time to take effect and show that the cursor then stays
        // where it is.
        for (int i = 0; i < 3; ++i) Frame(page);
        EXPECT_EQ(CurrentOption, c.expected);
    }
}

// A long run declared through the clipper draws, counts and moves exactly as
// the same rows declared one by one, wherever the cursor is, while only the
// window's rows are made.
TEST_F(Rows, ClippedRowsBehaveAsEveryRowDeclared) {
    static const std::vector<std::string> names = Numbered(1, 300);
    std::size_t made = 0;
    const auto head = [] {
        Option("First", &OptionPressed, [] {}, kNoTarget);
        BreakOption("");
    };
    const auto every = [&] {
        head();
        for (const auto& n : names) Option(n.c_str(), &OptionPressed, [] {}, kNoTarget);
    };
    const auto clipped = [&] {
        head();
        ClippedRows(names.size(), [&](std::size_t i) {
            // Counts the rows the clipper really asks for; this is what shows that the other names
            // are passed over.
            ++made;
            Option(names[i].c_str(), &OptionPressed, [] {}, kNoTarget);
        });
    };
    const struct {
        std::uint32_t start;
        std::optional<std::uint32_t> key;
    } cases[] = {{1, std::nullopt}, {1, kNum2},   {3, kNum8},   {1, kNum8},   {302, kNum2},
                 {150, kNum2},      {11, kNum2},  {12, kNum8},  {302, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from row " << c.start << " key " << c.key.value_or(0));
        std::vector<std::string> texts[2];
        std::vector<float> ys[2];
        // Index 0 holds the results of declaring every row, index 1 those of the clipper.
        std::uint32_t current[2], count[2];
        for (int run = 0; run < 2; ++run) {
            SetUp();
            CurrentOption = c.start;
            // The two lambdas have different types, so one side is made a std::function to give
            // the conditional a common type.
            const std::function<void()> page = run == 0 ? std::function<void()>(every) : clipped;
            made = 0;
            Frame(page);
            if (c.key) Frame(page, *c.key);
            // Noted after the frame with the key, so the comparison covers the frame in which the
            // moved cursor is drawn.
            const std::size_t from = hud.Drawn().size();
            Frame(page);
            for (const auto& t : Labels(from)) {
                texts[run].push_back(t.text);
                ys[run].push_back(t.y);
            }
            current[run] = CurrentOption;
            count[run] = OptionCount;
        }
        EXPECT_EQ(texts[1], texts[0]);
        // Exact on purpose: a clipped row must land on the very same height, not merely close to
        // it.
        EXPECT_EQ(ys[1], ys[0]);
        EXPECT_EQ(current[1], current[0]);
        EXPECT_EQ(count[1], 302u);
        EXPECT_EQ(count[0], 302u);
        // The clipped page runs last, so the count is its own; the full page does not add to it.
        EXPECT_LE(made, 3u * 11u) << "three frames, at most the window's rows each";
    }
}

// Sets the row count and cursor by hand and draws the frame without a page. The first row expects
// an arrow turned by 90, the last by 270, and a row between them both; where a single row is first
// and last at once, 90 is expected alone.
TEST_F(Rows, FrameIsPlacedAsDrawn) {
    const struct {
        std::uint32_t rows, current;
        float visible;
        std::string counter;
        std::vector<float> arrowRotations;
    } cases[] = {
        {3, 1, 3, "1 of 3", {90}},
        {3, 3, 3, "3 of 3", {270}},
        {20, 15, 11, "15 of 20", {270, 90}},
        {1, 1, 1, "1 of 1", {90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        OptionCount = c.rows;
        CurrentOption = c.current;
        const std::size_t from = hud.Drawn().size();
        DrawMenuFrame();
        DrawScroller();
        std::vector<sim::DrawnRect> rects;
        std::vector<sim::DrawnSprite> sprites;
        std::vector<sim::DrawnText> texts;
        for (std::size_t i = from; i < hud.Drawn().size(); ++i) {
            // Sorts the log by kind and keeps the drawing order within each, which is what lets
            // rects[i] be compared with boxes[i] below.
            std::visit([&](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, sim::DrawnRect>) rects.push_back(item);
                else if constexpr (std::is_same_v<T, sim::DrawnSprite>) sprites.push_back(item);
                else texts.push_back(item);
            }, hud.Drawn()[i]);
        }
        ASSERT_EQ(rects.size(), 4u);
        // The last box moves down with the visible rows: for three of them c0 is 4 * 0.035 + 0.086
        // = 0.226, and the box's centre lies at 0.266 with PosY at 0.04.
        const float x = PosX + 0.1f, c0 = (c.visible + 1) * 0.035f + 0.086f;
        const struct {
            float y, height;
            // The y values are centres. The red box ends at PosY + 0.0915 + 0.0125 = PosY + 0.104,
            // and the list box adds half its own height to that same 0.104, so its top meets the
            // red box however many rows are shown.
            sim::Rgba colour;
        } boxes[] = {{PosY + 0.0375f, 0.083f, {0, 0, 0, 255}},
                     {PosY + 0.0915f, 0.025f, {255, 0, 0, 255}},
                     {PosY + c.visible * 0.035f / 2 + 0.104f, c.visible * 0.035f, {0, 0, 0, 150}},
                     {PosY + c0, 0.0345f, {0, 0, 0, 255}}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(rects[i].x, x);
            EXPECT_FLOAT_EQ(rects[i].width, 0.255f);
            EXPECT_NEAR(rects[i].y, boxes[i].y, 1e-6);
            EXPECT_NEAR(rects[i].height, boxes[i].height, 1e-6);
            EXPECT_EQ(rects[i].colour, boxes[i].colour) << i;
        }
        std::vector<float> rotations;
        for (const auto& s : sprites)
            if (s.name == "selection_arrow_right") rotations.push_back(s.rotation);
        EXPECT_EQ(rotations, c.arrowRotations);
        // DrawScroller is called after DrawMenuFrame, so its sprite is the last one.
        const auto& scroller = sprites.back();
        EXPECT_EQ(scroller.name, "selection_box_bg_1d");
        // The bar stops at the eleventh slot: on row 15 of 20 it lies at 0.385 + 0.0865 + 0.04 =
        // 0.5115.
        EXPECT_NEAR(scroller.y, std::min<float>(c.current, 11) * 0.035f + 0.0865f + PosY, 1e-6);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "Dustveil");
        EXPECT_TRUE(texts[0].style.titleEffect);
        EXPECT_EQ(texts[1].text, c.counter);
        EXPECT_NEAR(texts[1].y, c0 - 0.0124f + PosY, 1e-6);
    }
}

// An empty category leaves a page with no rows: up and down only sound.
TEST_F(Rows, UpAndDownOnAPageWithNoRows) {
    const auto emptyPage = [] { Subtitle("Empty"); };
    Frame(emptyPage);
    // Both directions are pressed twice, so a cursor that slipped to 0 or 2 on the first press
    // would be caught, as would one that went wrong on the second.
    for (const std::uint32_t key : {kNum8, kNum8, kNum2, kNum2}) {
        SCOPED_TRACE(key);
        const std::size_t sounds = hud.Sounds().size();
        Frame(emptyPage, key);
        EXPECT_EQ(CurrentOption, 1u);
        ASSERT_EQ(hud.Sounds().size(), sounds + 1);
        EXPECT_EQ(hud.Sounds().back().name, key == kNum8 ? "NAV_UP" : "NAV_DOWN");

        const std::size_t from = hud.Drawn().size();
        DrawMenuFrame();
        DrawScroller();
        std::string counter;
        float scrollerY = 0.0f;
        for (std::size_t i = from; i < hud.Drawn().size(); ++i) {
            // The frame draws two texts, the title and the counter, so the one that is not the
            // title is the counter.
            if (const auto* t = std::get_if<sim::DrawnText>(&hud.Drawn()[i]); t && t->text != "Dustveil") counter = t->text;
            if (const auto* p = std::get_if<sim::DrawnSprite>(&hud.Drawn()[i]); p && p->name == "selection_box_bg_1d")
                scrollerY = p->y;
        }
        EXPECT_EQ(counter, "1 of 0");
        // The scroller's top edge stays at or below the subtitle box's bottom edge.
        EXPECT_GE(scrollerY - style::kRowHeight / 2 + 1e-6f, PosY + style::kSubtitleBoxY + style::kSubtitleBoxHeight / 2);
    }
}

TEST_F(Rows, MovingTheMenuMovesEveryElement) {
    const auto xs = [&] {
        const std::size_t from = hud.Drawn().size();
        // No navigation step runs here, so the counts are set by hand. Both passes must start from
        // the same ones, or their items would not pair up by index.
        OptionCount = 10;
        RowCounter = 0;
        DrawMenuFrame();
        DrawScroller();
        MainMenuPage();
        std::vector<float> out;
        for (std::size_t i = from; i < hud.Drawn().size(); ++i)
            std::visit([&](const auto& item) { out.push_back(item.x); }, hud.Drawn()[i]);
        return out;
    };
    const auto before = xs();
    PosX += 0.2f;
    const auto after = xs();
    // Has to hold before the loop, which reads both lists by the same index.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i] - before[i], 0.2f, 1e-6) << i;
}

TEST_F(Rows, PageStackNeverOverflows) {
    for (int i = 0; i < 500; ++i) {
        ChangeSubmenu(i % 2 ? TeleportOptions : Locations);
        // MenuLevel must remain a valid index into the page stack however many pages are opened
        // without going back.
        ASSERT_LT(MenuLevel, kStackSize);
    }
    // Back still leads home and then closes.
    for (int i = 0; i < 200 && CurrentSubmenu != MainMenu; ++i) GoBack();
    EXPECT_EQ(CurrentSubmenu, MainMenu);
    EXPECT_EQ(MenuLevel, 0u);
}

TEST_F(Rows, TextPoolStopsGrowing) {
    std::size_t settled = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        Frame([] {
            DrawMenuFrame();
            MainMenuPage();
        });
        // The first frames may still enlarge the pool. From the eleventh on, the same page drawn
        // again must fit in what is there, up to frame 2000.
        if (frame == 10) settled = TextPoolCapacity();
    }
    // Without this, a pool that was never used would pass, with 0 equal to 0.
    EXPECT_GT(settled, 0u);
    EXPECT_EQ(TextPoolCapacity(), settled);
}

TEST_F(Rows, TextsAreDataNeverFormats) {
    // If this text were taken as a format, %s and %n would read or write through arguments that
    // were never passed, and %% would shrink to a single sign. Finding it unchanged shows that it
    // went through as plain data.
    const std::string tricky = "%s %n %d %%";
    std::int32_t index = 0;
    const std::string longText(70, 'x');
    Frame([&] {
        Option(tricky.c_str(), &OptionPressed, [] {}, kNoTarget);
        ListOption("List", longText.c_str(), &index, 0, [] {});
        ListOption("List", tricky.c_str(), &index, 0, [] {});
    });
    const auto texts = hud.Texts();
    const auto has = [&](const std::string& t) {
        return std::any_of(texts.begin(), texts.end(), [&](const sim::DrawnText& d) { return d.text == t; });
    };
    EXPECT_TRUE(has(tricky));
    EXPECT_TRUE(has("[ " + tricky + " ]"));
    // Too wide for the box: cut inside its brackets, with the dots.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const sim::DrawnText& d) {
        // rfind with position 0 tests the start of the text. The opening "[ xxx" and the closing
        // "... ]" are five characters each, so a size above 9 keeps them from overlapping, and one
        // below 70 shows that something was cut.
        return d.text.rfind("[ xxx", 0) == 0 && d.text.size() > 9 && d.text.size() < 70 &&
               d.text.substr(d.text.size() - 5) == "... ]";
    }));
}

TEST_F(Rows, TextReachesTheGameInItsFontWrapper) {
    DrawText("Hello", 0.1f, 0.2f);
    std::int32_t i = -5;
    float f = 0.5f;
    OptionCount = 2;
    Frame([&] {
        IntOption("Int", &i, -10, 10, 1, [] {});
        FloatOption("Float", &f, 0.0f, 1.0f, 0.1f, [] {});
    });
    const auto texts = hud.Texts();
    // One text from DrawText, then a label and a value for each of the two rows, which puts the
    // values at 2 and 4.
    ASSERT_EQ(texts.size(), 5u);
    // The raw text is what the game receives, with the colour's %04X still unfilled; the text
    // field used elsewhere is the part inside the wrapper.
    EXPECT_EQ(texts[0].raw, "<FONT FACE='$title' COLOR='#%04X'>Hello</FONT>");
    EXPECT_EQ(texts[2].text, "[ -5 ]");
    EXPECT_EQ(texts[4].text, "[ 0.50 ]");
}

}  // namespace

namespace {

// An empty part is found even in an empty text, while a null text does not hold "a". In "aab" the
// match begun at the first letter fails at the second, and the search has to start again from
// there to find "ab".
TEST(Search, HoldsTextAnyLetterCase) {
    const struct {
        const char* text;
        const char* part;
        bool holds;
    } cases[] = {
        {"WORLD_HUMAN_SMOKE", "smoke", true}, {"world_human_smoke", "SMOKE", true}, {"Smoke", "smoke", true},
        {"SMOK", "SMOKE", false},             {"S_M_O_K_E", "SMOKE", false},        {"anything", "", true},
        {"", "", true},                       {"", "a", false},                     {nullptr, "a", false},
        {"A_C_Horse_Arabian", "horse_ara", true}, {"ab", "abc", false},             {"aab", "ab", true},
    };
    for (const auto& c : cases) {
        // Building a std::string from a null pointer is undefined, so the null case gets a
        // readable name instead.
        SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " / " + c.part);
        EXPECT_EQ(HoldsText(c.text, c.part), c.holds);
    }
}

}  // namespace

namespace {

// The keyboard's answer is UTF-8: a copy that must be cut stops before a
// character that would not fit whole, never inside one.
TEST(TextCopy, CutsBeforeACharacterThatWouldNotFitWhole) {
    const struct {
        const char* from;
        std::size_t size;  // of the buffer, terminator included
        const char* copied;
    } cases[] = {
        {"abcdef", 4, "abc"},
        {"abc", 4, "abc"},                       // fits exactly
        {"ab\xC3\xA9", 4, "ab"},                 // "é" needs two bytes, one is left
        {"ab\xC3\xA9", 5, "ab\xC3\xA9"},
        {"a\xE2\x82\xAC", 3, "a"},               // "€": three bytes, two left
        {"a\xE2\x82\xAC", 4, "a"},
        {"a\xE2\x82\xAC!", 5, "a\xE2\x82\xAC"},
        {"\xF0\x9F\x90\x8E horse", 4, ""},       // a four-byte character first
        {"\xC3\xA9\xC3\xA9", 4, "\xC3\xA9"},
        {"", 4, ""},
    };
    for (const auto& c : cases) {
        char buffer[16];
        // The filler makes a terminator missing from its place show up as extra characters in the
        // comparison.
        std::memset(buffer, '#', sizeof buffer);
        const std::size_t n = CopyText(buffer, c.size, c.from);
        EXPECT_STREQ(buffer, c.copied) << c.from << " into " << c.size;
        // The result counts bytes without the terminator, so a single copied "é" gives 2.
        EXPECT_EQ(n, std::strlen(c.copied));
    }
}

}  // namespace
