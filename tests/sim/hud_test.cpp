// The simulated screen, sounds and input, driven through the natives the
// trainer calls, without a trainer.
#include "hud.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/natives.h"
#include "sim_host.h"

namespace sim {

// Readable failure messages.
void PrintTo(const Rgba& c, std::ostream* os) { *os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")"; }
// GoogleTest finds PrintTo by the namespace of its argument, so these overloads have to stay in
// sim beside the types. It uses them for elements inside vectors as well.
void PrintTo(const TextStyle& s, std::ostream* os) {
    *os << "{centred=" << s.centred << " colour=";
    PrintTo(s.colour, os);
    *os << " scale=" << s.scaleX << "x" << s.scaleY << " titleEffect=" << s.titleEffect << "}";
}
// Prints the text both without its font wrapper and as it was passed, so a failure shows whether
// the stripping or the drawing went wrong.
void PrintTo(const DrawnText& t, std::ostream* os) {
    *os << "text '" << t.text << "' (raw '" << t.raw << "') at " << t.x << "," << t.y << " ";
    PrintTo(t.style, os);
}
void PrintTo(const Notification& n, std::ostream* os) { *os << "frame " << n.frame << ": '" << n.text << "'"; }
void PrintTo(const PlayedSound& s, std::ostream* os) { *os << "frame " << s.frame << ": " << s.name << "/" << s.set; }

}  // namespace sim

namespace {

// The simulated screen is reached by these hashes alone. A native with no handler, such as kProbe,
// still lands in the host's trace, which HostTakesAsText makes use of.
constexpr std::uint64_t kDrawRect = 0x405224591DF02025;
constexpr std::uint64_t kDrawSprite = 0xC9884ECADE94CB34;
constexpr std::uint64_t kTextCentre = 0xBE5261939FBECB8C;
constexpr std::uint64_t kTextColour = 0x50A41AD966910F03;
constexpr std::uint64_t kTextScale = 0x4170B650590B3B00;
constexpr std::uint64_t kTitleEffect = 0x1BE39DBAA7263CA5;
constexpr std::uint64_t kVarString = 0xFA925AC00EB830B9;
constexpr std::uint64_t kDisplayText = 0xD79334A4BB99BAD1;
constexpr std::uint64_t kNotifySetText = 0xFA233F8FE190514C;
constexpr std::uint64_t kNotifyStep = 0xE9990552DEC71600;
constexpr std::uint64_t kNotifyShow = 0xDFF0D417277B41F8;
constexpr std::uint64_t kPlaySound = 0x67C540AA08E4A6F5;
constexpr std::uint64_t kDisabledJustPressed = 0x91AEF906BCA88877;
constexpr std::uint64_t kDisabledPressed = 0xE2587F8CBBD87B1D;
constexpr std::uint64_t kJustPressed = 0x580417101DDB492F;
constexpr std::uint64_t kPressed = 0xF3A21BCD95725A4A;
constexpr std::uint64_t kDisableControl = 0xFE99B66D079CF6BC;
constexpr std::uint64_t kDictLoaded = 0x54D6900929CCF162;
constexpr std::uint64_t kRequestDict = 0xC1BA29DF5631B0F8;
constexpr std::uint64_t kOpenKeyboard = 0x044131118D8DB3CD;
constexpr std::uint64_t kUpdateKeyboard = 0x37DF360F235A3893;
constexpr std::uint64_t kKeyboardResult = 0xAFB4CF58A4A292B1;
constexpr std::uint64_t kPauseMenuActive = 0x535384D6067BA42E;
constexpr std::uint64_t kHintActive = 0x2E04AB5FEE042D4A;
constexpr std::uint64_t kStopHint = 0x1BCEC33D54CFCA8A;
constexpr std::uint64_t kProbe = 0x1111222233334444;  // a native nobody answers

constexpr Hash kAccept = 0xC7D9A0A1;
constexpr Hash kCancel = 0x156F7119;
constexpr Hash kUp = 0x6319DB71;

// The %04X is never filled in here. The string is passed on and compared exactly as it stands.
constexpr const char* kWrapped = "<FONT FACE='$title' COLOR='#%04X'>Hello</FONT>";

// One host with its screen; the frame moves only when a test says so.
struct Screen {
    // The host is declared before the Hud because the Hud is built on it. Members go in reverse
    // order, so the Hud is also gone before its host.
    sim::Host host;
    sim::Hud hud{host};

    void At(std::uint64_t frame) { host.SetFrameForTests(frame); }
    // Returns the copy the simulated game owns, not the pointer passed in. It lasts for the
    // current frame and the next.
    const char* Literal(const char* text) {
        return NativeInvoke<const char*>(kVarString, 10, "LITERAL_STRING", text);
    }
    void Text(const char* text, float x = 0.1f, float y = 0.2f) {
        NativeInvoke<void>(kDisplayText, Literal(text), x, y);
    }
    // Whether the host now records the pointer as a text: it does so only for
    // strings the game still owns.
    bool HostTakesAsText(const char* p) {
        // Clears the trace so that the probe is call 0. Calls a test still wants to look at have
        // to be copied out before this runs.
        host.ClearCalls();
        NativeInvoke<void>(kProbe, p);
        return host.Calls().at(0).texts.at(0).has_value();
    }
};

// Every test gets a new host and Hud, and uses the members of Screen as if they were its own.
class HudTest : public ::testing::Test, protected Screen {};

// --- Drawing ---------------------------------------------------------------

TEST_F(HudTest, RectsAndSpritesAreRecordedWithTheirValuesInOrder) {
    At(7);
    // The last two arguments have no place in the recorded rectangle, which keeps the position,
    // the size and the four colour parts.
    NativeInvoke<void>(kDrawRect, 0.5f, 0.25f, 0.2f, 0.05f, 10, 20, 30, 40, 0, 0);
    NativeInvoke<void>(kDrawSprite, "generic_textures", "menu_header_1a", 0.3f, 0.1f, 0.25f, 0.08f, 90.0f, 1, 2,
                       3, 4, 0);
    // Values off the screen and a width of zero are recorded as given, neither clamped nor
    // dropped.
    NativeInvoke<void>(kDrawRect, -0.1f, 1.5f, 0.0f, 1.0f, 255, 0, 128, 0, 0, 0);

    const auto& drawn = hud.Drawn();
    // Stops here on a wrong count, before the list is indexed. The one list keeps rectangles and
    // sprites in the order they were drawn, while Rects and Sprites each pick out a single type.
    ASSERT_EQ(drawn.size(), 3u);
    ASSERT_TRUE(std::holds_alternative<sim::DrawnRect>(drawn[0]));
    ASSERT_TRUE(std::holds_alternative<sim::DrawnSprite>(drawn[1]));
    ASSERT_TRUE(std::holds_alternative<sim::DrawnRect>(drawn[2]));

    const std::vector<sim::DrawnRect> rects{{0.5f, 0.25f, 0.2f, 0.05f, {10, 20, 30, 40}},
                                            {-0.1f, 1.5f, 0.0f, 1.0f, {255, 0, 128, 0}}};
    EXPECT_EQ(hud.Rects(), rects);
    const std::vector<sim::DrawnSprite> sprites{
        {"generic_textures", "menu_header_1a", 0.3f, 0.1f, 0.25f, 0.08f, 90.0f, {1, 2, 3, 4}}};
    EXPECT_EQ(hud.Sprites(), sprites);
    EXPECT_TRUE(hud.Texts().empty());
}

TEST_F(HudTest, EachFrameHasItsOwnList) {
    At(1);
    NativeInvoke<void>(kDrawRect, 0.1f, 0.1f, 0.1f, 0.1f, 1, 1, 1, 1, 0, 0);
    At(2);
    Text("Second");
    Text("Third");

    EXPECT_EQ(hud.Drawn(1).size(), 1u);
    EXPECT_EQ(hud.Drawn(2).size(), 2u);
    // Compares addresses, so both forms must hand out the very same list and not equal copies.
    EXPECT_EQ(&hud.Drawn(), &hud.Drawn(2)) << "by default the current frame";
    EXPECT_TRUE(hud.Drawn(99).empty()) << "a frame never drawn";
    At(3);
    EXPECT_TRUE(hud.Drawn().empty()) << "a frame that drew nothing";
    EXPECT_FALSE(hud.FindText("Second")) << "finds texts of the current frame only";
}

TEST_F(HudTest, TextKeepsItsPositionAndTheFontWrapperIsStripped) {
    struct Case {
        const char* raw;
        const char* text;
    };
    // Only the outer font tag goes, in either case of letters. Codes between tildes stay, and a
    // wrapper around nothing leaves an empty text.
    const Case cases[] = {
        {kWrapped, "Hello"},
        {"<FONT FACE='$body'>~italic~Speed~italic~</FONT>", "~italic~Speed~italic~"},
        {"<font face='$body'>lower case tag</font>", "lower case tag"},
        {"<FONT COLOR='#FF0000'></FONT>", ""},
        {"No wrapper ~COLOR_RED~at all", "No wrapper ~COLOR_RED~at all"},
        {"", ""},
    };
    At(4);
    // All the cases are drawn in one frame, so the texts come back in table order and can be
    // compared by index.
    for (const auto& c : cases) Text(c.raw, 0.75f, 0.125f);

    const auto texts = hud.Texts();
    // An ASSERT, because the loop below uses the number of texts to index the cases.
    ASSERT_EQ(texts.size(), std::size(cases));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(cases[i].raw);
        EXPECT_EQ(texts[i].raw, cases[i].raw);
        EXPECT_EQ(texts[i].text, cases[i].text);
        EXPECT_EQ(texts[i].x, 0.75f);
        EXPECT_EQ(texts[i].y, 0.125f);
    }
    const auto found = hud.FindText("Hello");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->raw, kWrapped);
    EXPECT_FALSE(hud.FindText(kWrapped)) << "matched on the text without its wrapper";
}

TEST(HudTextStyle, SetStyleHoldsForLaterTexts) {
    struct Case {
        const char* name;
        // Run once the case's own Screen exists, so that the natives reach that host.
        std::function<void()> set;
        // Fields a case leaves alone must keep their defaults: not centred, the default colour, a
        // scale of 1 by 1 and no title effect.
        sim::TextStyle expected;  // centred, colour, scale x and y, title effect
    };
    const Case cases[] = {
        {"initial", [] {}, {}},
        {"centred", [] { NativeInvoke<void>(kTextCentre, 1); }, {true, {}, 1.0f, 1.0f, false}},
        {"centred, then not",
         [] {
             NativeInvoke<void>(kTextCentre, 1);
             NativeInvoke<void>(kTextCentre, 0);
         },
         {}},
        {"colour", [] { NativeInvoke<void>(kTextColour, 10, 20, 30, 40); }, {false, {10, 20, 30, 40}, 1.0f, 1.0f, false}},
        {"scale", [] { NativeInvoke<void>(kTextScale, 0.35f, 0.5f); }, {false, {}, 0.35f, 0.5f, false}},
        {"title effect",
         [] { NativeInvoke<void>(kTitleEffect, 1, 0, 0, 0, 0); },
         {false, {}, 1.0f, 1.0f, true}},
        {"all at once",
         [] {
             // Zero is a value like any other: a scale of 0 and a fully zero colour are stored and
             // not taken as unset.
             NativeInvoke<void>(kTextScale, 0.0f, 2.0f);
             NativeInvoke<void>(kTextColour, 0, 0, 0, 0);
             NativeInvoke<void>(kTextCentre, 1);
         },
         {true, {0, 0, 0, 0}, 0.0f, 2.0f, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Screen for each case, since a style lasts until it is changed and would
        // otherwise carry over into the next one.
        Screen s;
        s.At(1);
        c.set();
        s.Text("first");
        s.At(2);  // style outlives the frame
        s.Text("second");
        ASSERT_EQ(s.hud.Drawn(1).size(), 1u);
        // std::get throws if the first thing drawn is not a text, which fails the test instead of
        // reading the wrong type.
        EXPECT_EQ(std::get<sim::DrawnText>(s.hud.Drawn(1)[0]).style, c.expected);
        ASSERT_EQ(s.hud.Texts().size(), 1u);
        sim::TextStyle later = c.expected;
        later.titleEffect = false;  // used up by the first text
        EXPECT_EQ(s.hud.Texts()[0].style, later);
    }
}

// The effect is used up by one text, so three texts with the call between the first two give
// false, true, false.
TEST_F(HudTest, TitleEffectMarksOnlyTheNextText) {
    At(1);
    Text("plain");
    NativeInvoke<void>(kTitleEffect, 1, 0, 0, 0, 0);
    NativeInvoke<void>(kDrawRect, 0.5f, 0.5f, 1.0f, 1.0f, 0, 0, 0, 255, 0, 0);  // not a text: leaves it pending
    Text("title");
    Text("after");

    const auto texts = hud.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_FALSE(texts[0].style.titleEffect);
    EXPECT_TRUE(texts[1].style.titleEffect);
    EXPECT_FALSE(texts[2].style.titleEffect);
}

// --- Game strings ----------------------------------------------------------

TEST_F(HudTest, VarStringHandsOutCopiesTheTraceShowsAsText) {
    At(3);
    char buffer[] = "Godmode";
    // The cast turns the array into a const char*, so that NativeInvoke passes a pointer to text.
    const char* literal = NativeInvoke<const char*>(kVarString, 10, "LITERAL_STRING", static_cast<const char*>(buffer));
    ASSERT_NE(literal, nullptr);
    EXPECT_NE(literal, buffer) << "a copy the game owns";
    buffer[0] = 'X';  // the trainer's buffer is reused at once
    EXPECT_STREQ(literal, "Godmode");

    // A colour string carries its text one argument later than a literal one, after the colour.
    // The text here is itself a string the game handed out.
    const char* coloured = NativeInvoke<const char*>(kVarString, 42, "COLOR_STRING", 0, literal);
    ASSERT_NE(coloured, nullptr);
    EXPECT_STREQ(coloured, "Godmode");
    // A kind of string the simulation does not know gives null and not an empty text.
    EXPECT_EQ(NativeInvoke<const char*>(kVarString, 7, "SOMETHING_ELSE", "x"), nullptr);

    // A copy of the calls, which stays usable after HostTakesAsText has cleared the trace below.
    const auto calls = host.CallsTo(kVarString);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Text(1), "LITERAL_STRING");
    EXPECT_EQ(calls[0].Text(2), "Godmode");
    EXPECT_EQ(calls[1].Text(1), "COLOR_STRING");
    EXPECT_FALSE(calls[1].texts.at(2).has_value()) << "the 0 of a colour string is no text";
    EXPECT_EQ(calls[1].Text(3), "Godmode") << "a game string passed back";
    EXPECT_TRUE(HostTakesAsText(coloured));
}

TEST_F(HudTest, GameStringsLastTheirFrameAndTheNext) {
    At(5);
    // Made in frame 5, the string can still be used in frame 6 and is dropped in frame 7.
    const char* p = Literal("kept a while");
    At(6);
    EXPECT_TRUE(HostTakesAsText(p));
    NativeInvoke<void>(kDisplayText, p, 0.0f, 0.0f);
    ASSERT_EQ(hud.Texts().size(), 1u);
    EXPECT_EQ(hud.Texts()[0].raw, "kept a while");
    EXPECT_EQ(hud.GameStringCount(), 1u);

    At(7);
    Literal("fresh");  // the first Hud native of a frame drops what is too old
    // The count alone would be 1 either way, so the probe after it confirms that the old string is
    // the one that went.
    EXPECT_EQ(hud.GameStringCount(), 1u);
    EXPECT_FALSE(HostTakesAsText(p)) << "dropped strings are forgotten by the host";
}

// --- Notifications and sounds ----------------------------------------------

TEST_F(HudTest, NotificationShowsTheCachedTextUnchanged) {
    At(9);
    NativeInvoke<void>(kNotifySetText, Literal(kWrapped));
    NativeInvoke<void>(kNotifyStep);
    NativeInvoke<void>(kNotifyShow);
    At(12);
    NativeInvoke<void>(kNotifySetText, Literal("~COLOR_GREEN~Saved"));
    NativeInvoke<void>(kNotifyShow);
    NativeInvoke<void>(kNotifyShow);  // nothing set since: the cached text was used up

    // Moving the frame does not move the clock, so all three notifications carry the same time and
    // it can be read once at the end.
    const std::uint64_t ms = host.NowMs();
    // The third notification is empty: showing uses up the text that was set, and nothing was set
    // again before the last call.
    const std::vector<sim::Notification> expected{{9, kWrapped, ms}, {12, "~COLOR_GREEN~Saved", ms}, {12, "", ms}};
    EXPECT_EQ(hud.Notifications(), expected);
    EXPECT_TRUE(hud.Drawn().empty()) << "notifications are not drawn texts";
}

// The notification on show: the newest, for three seconds of the host's clock.
TEST_F(HudTest, TheNewestNotificationShowsForItsTimeOnTheClock) {
    // Setting a text displays nothing by itself. It becomes a notification only with the second
    // call.
    const auto show = [&](const char* text) {
        NativeInvoke<void>(kNotifySetText, Literal(text));
        NativeInvoke<void>(kNotifyShow);
    };
    EXPECT_FALSE(hud.NotificationShowing()) << "none yet";
    show("first");
    show("second");
    const struct {
        std::uint64_t after;  // milliseconds since they were shown
        const char* showing;  // null: none
    } cases[] = {
        {0, "second"},
        {sim::kNotificationShownMs - 1, "second"},
        {1, nullptr},  // three seconds in all
        {10'000, nullptr},
    };
    for (const auto& c : cases) {
        // The clock is not reset between rows, so the waits add up: one millisecond short of the
        // limit still shows the text, and the next row's single millisecond reaches the limit and
        // ends it.
        host.AdvanceClock(c.after);
        const auto showing = hud.NotificationShowing();
        SCOPED_TRACE(std::to_string(c.after) + " ms more");
        if (c.showing == nullptr) {
            EXPECT_FALSE(showing);
        } else {
            ASSERT_TRUE(showing);
            EXPECT_EQ(showing->text, c.showing) << "a newer notification replaces the older";
        }
    }
    show("third");
    ASSERT_TRUE(hud.NotificationShowing());
    EXPECT_EQ(hud.NotificationShowing()->text, "third") << "a new one shows for its own time";
    // Nothing was set since the third one, so this shows an empty notification. It becomes the
    // newest and ends the third before its time is over.
    NativeInvoke<void>(kNotifyShow);
    EXPECT_FALSE(hud.NotificationShowing()) << "one with no text shows nothing, and ends the one before";
}

TEST_F(HudTest, FrontendSoundsAreRecordedWithTheirFrame) {
    const std::vector<sim::PlayedSound> played{
        {1, "NAV_UP", "HUD_SHOP_SOUNDSET"},
        {1, "SELECT", "HUD_SHOP_SOUNDSET"},
        {4, "BACK", "Ledger_Sounds"},
    };
    // Two sounds share frame 1, so the record has to keep their order as well as the frame of
    // each.
    for (const auto& s : played) {
        At(s.frame);
        NativeInvoke<void>(kPlaySound, s.name.c_str(), s.set.c_str(), 0, 0);
    }
    EXPECT_EQ(hud.Sounds(), played);
}

// --- Controls --------------------------------------------------------------

// What each of the four control natives answers for one control and frame.
struct ControlAnswers {
    bool justPressed, down;
    bool operator==(const ControlAnswers&) const = default;
};

// Asks the natives for disabled controls once and the plain ones with a first argument of 0 and of
// 2. The simulation makes no difference between them, so all three pairs are expected to agree.
std::vector<ControlAnswers> AskAllNatives(Hash control) {
    return {
        {NativeInvoke<bool>(kDisabledJustPressed, 2, control), NativeInvoke<bool>(kDisabledPressed, 2, control)},
        {NativeInvoke<bool>(kJustPressed, 0, control), NativeInvoke<bool>(kPressed, 0, control)},
        {NativeInvoke<bool>(kJustPressed, 2, control), NativeInvoke<bool>(kPressed, 2, control)},
    };
}

TEST_F(HudTest, PressedControlIsDownForItsFramesAndJustPressedInTheFirst) {
    struct Case {
        std::uint64_t held;
        std::vector<ControlAnswers> byFrame;  // frames 10 (pressed then), 11, 12, ...
    };
    // A press takes effect in the next frame. Held for 3 from frame 10, the control is down in 11,
    // 12 and 13 and just pressed in 11 only; held for 0 it never goes down.
    const Case cases[] = {
        {0, {{false, false}, {false, false}, {false, false}}},
        {1, {{false, false}, {true, true}, {false, false}, {false, false}}},
        {3, {{false, false}, {true, true}, {false, true}, {false, true}, {false, false}}},
    };
    std::uint32_t control = 1000;
    for (const auto& c : cases) {
        ++control;  // each case its own control: earlier presses must not leak in
        At(10);
        hud.PressControl(control, c.held);
        for (std::size_t i = 0; i < c.byFrame.size(); ++i) {
            SCOPED_TRACE("held " + std::to_string(c.held) + ", frame " + std::to_string(10 + i));
            At(10 + i);
            // One copy of the expected answer for each of the three pairs from AskAllNatives.
            const std::vector<ControlAnswers> expected(3, c.byFrame[i]);
            EXPECT_EQ(AskAllNatives(control), expected);
            // The Hud's own queries name the frame explicitly and must agree with what the natives
            // say for the current one.
            EXPECT_EQ(hud.ControlJustPressed(control, 10 + i), c.byFrame[i].justPressed);
            EXPECT_EQ(hud.ControlDown(control, 10 + i), c.byFrame[i].down);
        }
    }
}

TEST_F(HudTest, ControlsPressedTogetherActTogether) {
    // Without a count the press lasts one frame. Both presses are made before frame 1, so both
    // controls go down in it and only kUp is still down in frame 2.
    hud.PressControl(kAccept);
    hud.PressControl(kUp, 2);
    At(1);
    EXPECT_TRUE(NativeInvoke<bool>(kDisabledJustPressed, 2, kAccept));
    EXPECT_TRUE(NativeInvoke<bool>(kDisabledJustPressed, 2, kUp));
    EXPECT_FALSE(NativeInvoke<bool>(kDisabledPressed, 2, kCancel)) << "never pressed";
    At(2);
    EXPECT_FALSE(NativeInvoke<bool>(kDisabledPressed, 2, kAccept));
    EXPECT_TRUE(NativeInvoke<bool>(kDisabledPressed, 2, kUp));
    EXPECT_FALSE(NativeInvoke<bool>(kDisabledJustPressed, 2, kUp));
}

TEST_F(HudTest, PressesThatMeetAreOneHold) {
    hud.PressControl(kUp, 2);  // frames 1 and 2
    At(2);
    hud.PressControl(kUp, 1);  // frame 3
    // Frame 3 follows directly on the first hold. With no frame up in between there is no new
    // press, so the control is down but not just pressed.
    At(3);
    EXPECT_TRUE(hud.ControlDown(kUp, 3));
    EXPECT_FALSE(hud.ControlJustPressed(kUp, 3));
    At(4);
    hud.PressControl(kUp, 1);  // frame 5, after a frame up
    EXPECT_FALSE(hud.ControlDown(kUp, 4));
    EXPECT_TRUE(hud.ControlJustPressed(kUp, 5));
}

TEST_F(HudTest, DisabledControlsAreThoseOfTheCurrentFrame) {
    At(4);
    NativeInvoke<void>(kDisableControl, 0, kUp, 0);
    NativeInvoke<void>(kDisableControl, 0, kAccept, 0);
    NativeInvoke<void>(kDisableControl, 0, kUp, 0);
    // kUp was disabled twice but is listed once.
    EXPECT_EQ(hud.DisabledControls(), (std::vector<std::uint32_t>{kUp, kAccept}));  // sorted: kUp < kAccept
    At(5);
    EXPECT_TRUE(hud.DisabledControls().empty()) << "a frame that disabled nothing";
    NativeInvoke<void>(kDisableControl, 0, kCancel, 0);
    EXPECT_EQ(hud.DisabledControls(), std::vector<std::uint32_t>{kCancel});
}

// --- Texture dictionaries --------------------------------------------------

TEST(HudDictionaries, LoadAfterTheirDelayFromTheFirstRequest) {
    struct Case {
        const char* name;
        std::optional<int> loadFrames;  // nullopt: the default
        std::vector<bool> loadedByFrame;  // frames 20 (first request), 21, 22, 23
    };
    const Case cases[] = {
        {"default", std::nullopt, {true, true, true, true}},
        {"at once", 0, {true, true, true, true}},
        {"two frames", 2, {false, false, true, true}},
        {"never", -1, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        // Set before the first request, from which the delay is counted. With two frames, a
        // request in frame 20 makes the dictionary ready in frame 22.
        if (c.loadFrames) s.hud.SetDictionaryLoadFrames("menu_textures", *c.loadFrames);
        s.At(19);
        // Asking whether it is loaded is not a request, so this neither starts the delay nor
        // appears among the requests.
        EXPECT_FALSE(NativeInvoke<bool>(kDictLoaded, "menu_textures")) << "not requested yet";
        for (std::size_t i = 0; i < c.loadedByFrame.size(); ++i) {
            s.At(20 + i);
            NativeInvoke<void>(kRequestDict, "menu_textures", 0);  // asked again each frame: no restart
            EXPECT_EQ(NativeInvoke<bool>(kDictLoaded, "menu_textures"), c.loadedByFrame[i]) << "frame " << 20 + i;
            EXPECT_EQ(s.hud.DictionaryLoaded("menu_textures"), c.loadedByFrame[i]);
        }
        // Repeated requests are all recorded, one for each frame of the loop, even though only the
        // first starts the loading.
        EXPECT_EQ(s.hud.DictionaryRequests(), std::vector<std::string>(c.loadedByFrame.size(), "menu_textures"));
    }
}

TEST_F(HudTest, DictionaryNeverRequestedIsNotLoaded) {
    NativeInvoke<void>(kRequestDict, "requested", 0);
    // With no delay set, a dictionary is ready in the very frame it is requested.
    EXPECT_TRUE(NativeInvoke<bool>(kDictLoaded, "requested"));
    EXPECT_FALSE(NativeInvoke<bool>(kDictLoaded, "other"));
}

// --- On-screen keyboard ----------------------------------------------------

TEST(HudKeyboard, AnswersByFrame) {
    struct Case {
        const char* name;
        bool queue;
        std::optional<std::string> answer;
        int afterFrames;
        std::vector<int> statusByFrame;  // frames 30 (opened), 31, ...
        const char* result;              // once finished; null: none
    };
    // Status 0 means still open, 1 finished with a text and 2 cancelled or never answered. A text
    // due after 2 frames, opened in frame 30, gives 0 in 30 and 31 and 1 from 32 on.
    const Case cases[] = {
        {"text after two frames", true, "Arthur", 2, {0, 0, 1, 1}, "Arthur"},
        {"text at once", true, "Dutch", 0, {1, 1}, "Dutch"},
        {"empty text", true, "", 1, {0, 1}, ""},
        {"cancelled after a frame", true, std::nullopt, 1, {0, 2, 2}, nullptr},
        {"none queued", false, std::nullopt, 0, {2, 2}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        // Queued before the keyboard opens. With nothing queued, and no player set to be waited
        // for, the keyboard counts as cancelled from its first frame.
        if (c.queue) s.hud.QueueKeyboardAnswer(c.answer, c.afterFrames);
        s.At(30);
        NativeInvoke<void>(kOpenKeyboard, 1, "Name", "", "John", "", "", "", 20);
        for (std::size_t i = 0; i < c.statusByFrame.size(); ++i) {
            s.At(30 + i);
            const int status = NativeInvoke<int>(kUpdateKeyboard);
            EXPECT_EQ(status, c.statusByFrame[i]) << "frame " << 30 + i;
            EXPECT_EQ(s.hud.KeyboardOpen(), status == 0);
            // Asked for in every frame, not just the last, since it must be null while the
            // keyboard is open and after a cancel. A finished empty text is a pointer to an empty
            // string and not null.
            const char* result = NativeInvoke<const char*>(kKeyboardResult);
            if (status == 1 && c.result != nullptr) {
                ASSERT_NE(result, nullptr);
                EXPECT_STREQ(result, c.result);
                EXPECT_TRUE(s.HostTakesAsText(result)) << "a game string";
            } else {
                EXPECT_EQ(result, nullptr);
            }
        }
        // The request keeps the frame, the first number, the title, the starting text and the
        // limit. The remaining texts are not part of it.
        const std::vector<sim::KeyboardRequest> opened{{30, 1, "Name", "John", 20}};
        EXPECT_EQ(s.hud.KeyboardRequests(), opened);
    }
}

// The keys of a typed answer reach the keyboard handler while the keyboard is
// open, the confirming one as it closes, each once; the answer's text stands.
struct TypedKey {
    std::uint64_t frame;
    std::uint32_t key;
    int up;
    bool operator==(const TypedKey&) const = default;
};
// Kept outside any test because the host takes a plain function as its handler, which can carry no
// state. Each test that uses the record has to clear it first.
std::vector<TypedKey> TypedKeys;
// Read by RecordTypedKey for the frame, so it has to point at the test's own host before the
// handler is registered.
const sim::Host* TypingHost = nullptr;
void RecordTypedKey(host::Dword key, std::uint16_t, std::uint8_t, int, int, int, int isUpNow) {
    TypedKeys.push_back({TypingHost->Frame(), key, isUpNow});
}

TEST_F(HudTest, TypedKeysArriveWhileItIsOpenTheLastAsItCloses) {
    TypedKeys.clear();
    TypingHost = &host;
    host.OnKeyboardRegister(RecordTypedKey);
    hud.QueueKeyboardAnswer("10", 2, {0x61, 0x60, 0x0D});
    At(5);
    NativeInvoke<void>(kOpenKeyboard, 1, "", "", "", "", "", "", 20);
    std::vector<int> statuses;
    // Runs one frame past the closing in frame 7, to see that the status stays 1 and no further
    // key arrives.
    for (std::uint64_t frame = 5; frame <= 8; ++frame) {
        At(frame);
        statuses.push_back(NativeInvoke<int>(kUpdateKeyboard));
        statuses.push_back(NativeInvoke<int>(kUpdateKeyboard));  // asked twice a frame: no key twice
    }
    EXPECT_EQ(statuses, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1}));
    // Every key is reported twice, first down (0) and then up (1). The first two come in frame 5,
    // where the keyboard opens, and the confirming key waits for frame 7, where it closes.
    EXPECT_EQ(TypedKeys, (std::vector<TypedKey>{{5, 0x61, 0}, {5, 0x61, 1}, {5, 0x60, 0}, {5, 0x60, 1},
                                                {7, 0x0D, 0}, {7, 0x0D, 1}}));
    EXPECT_STREQ(NativeInvoke<const char*>(kKeyboardResult), "10");
    host.OnKeyboardUnregister(RecordTypedKey);
}

// A player at the keyboard: it stays open, typing, until answered, and closes
// with the answer (cut to its limit) and its keys in the next update.
TEST_F(HudTest, AKeyboardWaitsForThePlayersAnswer) {
    TypedKeys.clear();
    TypingHost = &host;
    host.OnKeyboardRegister(RecordTypedKey);
    // Answering is refused while no keyboard waits, and the text is not kept for a later one: the
    // first case below still has to wait.
    EXPECT_FALSE(hud.AnswerKeyboard("early")) << "no keyboard to answer";
    hud.SetKeyboardWaitsForPlayer(true);
    const struct {
        const char* name;
        std::optional<std::string> answer;
        int status;
        const char* result;
    } cases[] = {
        {"answered", "smoke", 1, "smoke"},
        {"cut to the limit", "a much longer answer", 1, "a much lon"},
        {"cancelled", std::nullopt, 2, nullptr},
    };
    std::uint64_t frame = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypedKeys.clear();
        At(frame);
        NativeInvoke<void>(kOpenKeyboard, 1, "Title", "", "start", "", "", "", 10);
        // Fifty frames with no answer must all report 0. Each turn moves the frame on first, so a
        // keyboard opened in frame 10 is still open in frame 60.
        for (int wait = 0; wait < 50; ++wait) {
            At(++frame);
            ASSERT_EQ(NativeInvoke<int>(kUpdateKeyboard), 0) << "still typing";
        }
        ASSERT_NE(hud.KeyboardWaitingForPlayer(), nullptr);
        EXPECT_EQ(hud.KeyboardWaitingForPlayer()->initialText, "start");
        // The keyboard stops waiting at once, but its status and keys come out only in the next
        // update, one frame later.
        EXPECT_TRUE(hud.AnswerKeyboard(c.answer, {0x41, 0x0D}));
        EXPECT_EQ(hud.KeyboardWaitingForPlayer(), nullptr);
        EXPECT_TRUE(TypedKeys.empty()) << "the keys go as the trainer next asks";
        At(++frame);
        EXPECT_EQ(NativeInvoke<int>(kUpdateKeyboard), c.status);
        const char* result = NativeInvoke<const char*>(kKeyboardResult);
        if (c.result != nullptr) {
            ASSERT_NE(result, nullptr);
            EXPECT_STREQ(result, c.result);
        } else {
            EXPECT_EQ(result, nullptr);
        }
        // Both keys arrive together in the closing frame, unlike a queued answer, whose earlier
        // keys come while the keyboard is open. A cancelled keyboard sends its keys too.
        EXPECT_EQ(TypedKeys, (std::vector<TypedKey>{{frame, 0x41, 0}, {frame, 0x41, 1}, {frame, 0x0D, 0},
                                                    {frame, 0x0D, 1}}));
        ++frame;
    }
    // The player is still being waited for here, yet a queued answer goes first and the keyboard
    // never waits.
    hud.QueueKeyboardAnswer("queued", 0);
    At(++frame);
    NativeInvoke<void>(kOpenKeyboard, 1, "Title", "", "", "", "", "", 10);
    EXPECT_EQ(hud.KeyboardWaitingForPlayer(), nullptr) << "a queued answer serves it";
    EXPECT_EQ(NativeInvoke<int>(kUpdateKeyboard), 1);
    // With the waiting turned off and the queue empty, an unanswered keyboard is cancelled again.
    hud.SetKeyboardWaitsForPlayer(false);
    At(++frame);
    NativeInvoke<void>(kOpenKeyboard, 1, "Title", "", "", "", "", "", 10);
    EXPECT_EQ(NativeInvoke<int>(kUpdateKeyboard), 2) << "nobody at the keyboard: cancelled at once";
    host.OnKeyboardUnregister(RecordTypedKey);
}

TEST_F(HudTest, KeyboardAnswersServeKeyboardsInTurn) {
    EXPECT_EQ(NativeInvoke<int>(kUpdateKeyboard), 2) << "none open";
    EXPECT_EQ(NativeInvoke<const char*>(kKeyboardResult), nullptr);

    hud.QueueKeyboardAnswer("first", 0);
    // A missing text in the queue stands for a cancel and uses up one keyboard like any other
    // answer.
    hud.QueueKeyboardAnswer(std::nullopt, 0);
    hud.QueueKeyboardAnswer("third", 0);
    // The fourth keyboard finds the queue empty and gives the same result as the queued cancel.
    const std::vector<std::optional<std::string>> expected{"first", std::nullopt, "third", std::nullopt};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        At(i + 1);
        NativeInvoke<void>(kOpenKeyboard, 1, "Title", "", "", "", "", "", 10);
        // Asked before the status, so an answer with no delay has to be readable without an update
        // first. After the cancel it must be null and not the text of the keyboard before.
        const char* result = NativeInvoke<const char*>(kKeyboardResult);
        EXPECT_EQ(NativeInvoke<int>(kUpdateKeyboard), expected[i] ? 1 : 2);
        EXPECT_EQ(result ? std::optional<std::string>(result) : std::nullopt, expected[i]);
    }
    EXPECT_EQ(hud.KeyboardRequests().size(), expected.size());
}

// --- Game states -----------------------------------------------------------

TEST_F(HudTest, PauseMenuAndGameplayHint) {
    EXPECT_FALSE(NativeInvoke<bool>(kPauseMenuActive));
    // The tests switch these states through plain fields, which the natives read back.
    hud.pauseMenuActive = true;
    EXPECT_TRUE(NativeInvoke<bool>(kPauseMenuActive));

    EXPECT_FALSE(NativeInvoke<bool>(kHintActive));
    hud.gameplayHintActive = true;
    EXPECT_TRUE(NativeInvoke<bool>(kHintActive));
    // This native works the other way and clears the field itself.
    NativeInvoke<void>(kStopHint, 0);
    EXPECT_FALSE(hud.gameplayHintActive);
    EXPECT_FALSE(NativeInvoke<bool>(kHintActive));
}

// --- Long sessions ---------------------------------------------------------

TEST_F(HudTest, LongSessionKeepsFourFramesAndFewStrings) {
    host.SetRecording(false);  // the host's own trace is not under test
    constexpr std::uint64_t kFrames = 2000;
    // Each frame draws a rectangle and two texts, and each text makes one game string.
    for (std::uint64_t f = 1; f <= kFrames; ++f) {
        At(f);
        NativeInvoke<void>(kDrawRect, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 0, 255, 0, 0);
        Text("Row one");
        Text("Row two");
    }
    // Frames 1997 to 2000 keep all three of their drawings. Frame 1996 is the first one too old,
    // and it reads as empty, like a frame that never drew.
    for (std::uint64_t f = kFrames - 3; f <= kFrames; ++f) EXPECT_EQ(hud.Drawn(f).size(), 3u) << "frame " << f;
    for (const std::uint64_t f : {kFrames - 4, std::uint64_t{1}}) EXPECT_TRUE(hud.Drawn(f).empty()) << "frame " << f;
    EXPECT_EQ(hud.GameStringCount(), 4u) << "two per frame, for the current and the last frame";
}

TEST(HudLifetime, GoneHudLeavesNoDanglingHandlersOrStrings) {
    sim::Host host;
    const char* p = nullptr;
    {
        // Lives only to the end of this block, while the host goes on without it.
        sim::Hud hud(host);
        p = NativeInvoke<const char*>(kVarString, 10, "LITERAL_STRING", "short-lived");
        ASSERT_NE(p, nullptr);
    }
    // The same call that gave a string inside the block gives null now, because the handler went
    // with the Hud.
    EXPECT_EQ(NativeInvoke<const char*>(kVarString, 10, "LITERAL_STRING", "after"), nullptr);
    NativeInvoke<void>(kDrawRect, 0.5f, 0.5f, 0.1f, 0.1f, 0, 0, 0, 255, 0, 0);
    // Cleared so that the probe is call 0 and not the string and drawing calls made above.
    host.ClearCalls();
    // The pointer is only passed on as a value. The test itself never reads through it, and the
    // host must not either, which shows in the missing text.
    NativeInvoke<void>(kProbe, p);
    EXPECT_FALSE(host.Calls().at(0).texts.at(0).has_value()) << "the freed string is no longer read";
}

}  // namespace
