// Scenarios, animations and emotes as a player meets them through the
// simulated game: the 1,191-row page, the typed name, and the two hotkeys that
// work with the menu closed.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game_hash.h"
#include "trainer_session.h"
#include "world.h"

namespace {

constexpr std::uint32_t kPageUp = 0x21, kPageDown = 0x22;
constexpr std::uint64_t kNearest = 0x9FDA1B3D7E7028B3, kActiveInScenario = 0xAA135F9482C82CC3,
                        kClearTasksNow = 0xAAA34F8A7CB32098, kGive = 0xB282DC6EBD803C75,
                        kStartScenario = 0x524B54361229154F;

struct AnimationSession : TrainerSession {
    sim::World world{host};

    sim::PedActivity& Mine() { return world.ActivityOf(world.playerPed); }
    // From the main page: "Animation Options", then its row `row`.
    void OpenAnimationPage(int row) {
        OpenMenu();
        Tap(vk::Num5);
        Taps(vk::Num2, row - 1);
        Tap(vk::Num5);
        host.RunFrames(1);
    }
    // The frames, in order, of the calls to a native.
    std::vector<std::uint64_t> FramesOf(std::uint64_t hash) const {
        std::vector<std::uint64_t> frames;
        for (const auto& c : host.CallsTo(hash)) frames.push_back(c.frame);
        return frames;
    }
    // The calls of the last frame to the given natives, in order.
    std::vector<std::uint64_t> LastFrameCalls(const std::vector<std::uint64_t>& of) const {
        std::vector<std::uint64_t> out;
        for (const auto& c : host.Calls())
            if (c.frame == host.Frame() && std::find(of.begin(), of.end(), c.hash) != of.end()) out.push_back(c.hash);
        return out;
    }
    // A scenario point beside the player, for the nearest-scenario natives.
    void ScenarioPointNearby(const char* name) {
        sim::Vec3 at = world.Find(world.playerPed)->position;
        at.x += 5.0f;
        world.scenarioPoints.push_back({at, sim::GameHash(name)});
    }
};

struct AnimationTest : ::testing::Test, AnimationSession {};

// ---- The pages ----

TEST_F(AnimationTest, PagesListTheirRowsInOrder) {
    Start();
    OpenAnimationPage(1);
    EXPECT_EQ(SubtitleShown(), "Scenarios");
    EXPECT_EQ(Counter(), "1 of 1191");
    const std::vector<std::string> top = {"Stop Playing",
                                          "Stop Playing Immediately",
                                          "Play Nearest Scenario",
                                          "Play Scenario From Keyboard",
                                          "CC_PROP_CAMP_FIRE_SEATED_DRINKING",
                                          "CC_WORLD_HUMAN_CAMP_FIRE_STAND",
                                          "GENERIC_SEAT_BENCH_SCENARIO",
                                          "GENERIC_SEAT_CHAIR_SCENARIO",
                                          "GENERIC_SEAT_CHAIR_TABLE_SCENARIO",
                                          "GENERIC_SIT_GROUND_SCENARIO"};
    const std::vector<std::string> labels = RowLabels();
    ASSERT_EQ(labels.size(), top.size()) << "ten labels and the empty break in the window";
    for (std::size_t i = 0; i < top.size(); ++i) EXPECT_TRUE(DrawnAs(labels[i], top[i])) << labels[i];

    // Back up to the main page before closing: the menu reopens where it was closed.
    Taps(vk::Num0, 2);
    Tap(vk::F3);
    const struct {
        int row;
        const char* subtitle;
        std::size_t count;
        const char* first;
        const char* last;
    } pages[] = {
        {2, "Animations", 13, "Stop Playing", "Fucked Up"},
        {3, "Play Emotes", 30, "Blow Kiss", "You stink"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.subtitle);
        OpenAnimationPage(p.row);
        EXPECT_EQ(SubtitleShown(), p.subtitle);
        EXPECT_EQ(Counter(), "1 of " + std::to_string(p.count));
        EXPECT_EQ(RowLabels().front(), p.first);
        Tap(vk::Num8);  // wraps to the last row
        EXPECT_EQ(CurrentRow(), p.last);
        Taps(vk::Num0, 2);
        Tap(vk::F3);
    }
}

// Only the window's rows are drawn, but the count, the break and the wrap are
// those of all 1,191.
TEST_F(AnimationTest, TheLongPageSkipsItsBreakAndWrapsBothWays) {
    Start();
    OpenAnimationPage(1);
    const struct {
        std::uint32_t key;
        int taps;
        const char* counter;
        const char* current;
    } moves[] = {
        {vk::Num2, 3, "4 of 1191", "Play Scenario From Keyboard"},
        {vk::Num2, 1, "6 of 1191", "CC_PROP_CAMP_FIRE_SEATED_DRINKING"},  // down over the break
        {vk::Num8, 1, "4 of 1191", "Play Scenario From Keyboard"},        // and back up over it
        {vk::Num8, 3, "1 of 1191", "Stop Playing"},
        {vk::Num8, 1, "1191 of 1191", "WORLD_VEHICLE_MINECART_COAL_SHOVEL_MALE"},  // wrap to the last
        {vk::Num8, 1, "1190 of 1191", "WORLD_VEHICLE_MINECART_COAL_SHOVEL"},
        {vk::Num2, 2, "1 of 1191", "Stop Playing"},  // and wrap back to the first
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.counter);
        Taps(m.key, m.taps);
        host.RunFrames(1);  // a break moves the cursor on when its row is declared
        EXPECT_EQ(Counter(), m.counter);
        EXPECT_EQ(CurrentRow(), m.current);
        EXPECT_LE(RowLabels().size(), 11u);
    }
    Taps(vk::Num8, 1);
    const std::vector<std::string> labels = RowLabels();
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels.front(), "WORLD_PLAYER_SEAT_LEDGE");
    EXPECT_TRUE(DrawnAs(labels.back(), "WORLD_VEHICLE_MINECART_COAL_SHOVEL_MALE")) << labels.back();
}

TEST_F(AnimationTest, AChosenScenarioRowPlaysItsName) {
    Start();
    OpenAnimationPage(1);
    Taps(vk::Num2, 5);  // the second name: the fourth tap lands on the break, which moves on
    Tap(vk::Num5);
    EXPECT_EQ(Mine().scenario, sim::GameHash("CC_WORLD_HUMAN_CAMP_FIRE_STAND"));
    EXPECT_EQ(SubtitleShown(), "Scenarios") << "the row stays on its page";
}

TEST(AnimationPages, TheTypedNameRow) {
    const struct {
        const char* what;
        std::optional<std::string> typed;
        std::uint32_t played;  // 0: none
    } cases[] = {
        {"typed", "WORLD_HUMAN_SIT_GROUND", sim::GameHash("WORLD_HUMAN_SIT_GROUND")},
        {"cancelled", std::nullopt, 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnimationSession s;
        s.Start();
        s.OpenAnimationPage(1);
        s.Taps(vk::Num2, 3);
        s.hud.QueueKeyboardAnswer(c.typed);
        s.Tap(vk::Num5);
        s.host.RunFrames(2);
        EXPECT_EQ(s.Mine().scenario, c.played);
        EXPECT_EQ(s.host.CallsTo(kStartScenario).size(), c.played != 0 ? 1u : 0u);
        EXPECT_EQ(s.Counter(), "4 of 1191");
    }
}

TEST_F(AnimationTest, EmoteRowsPlayTheirEmote) {
    Start();
    OpenAnimationPage(3);
    Taps(vk::Num2, 17);
    EXPECT_EQ(CurrentRow(), "Point & laugh");
    Tap(vk::Num5);
    EXPECT_EQ(Mine().emote, sim::GameHash("KIT_EMOTE_REACTION_POINTLAUGH_1"));
}

// "Female Dance 1" the first time after load asks for its dictionary only; a
// later choice, once the game has it, plays the clip.
TEST_F(AnimationTest, AnAnimationChosenBeforeAndAfterItsDictionaryLoads) {
    world.SetAnimDict("script_shows@cancandance@p1", 20);
    Start();
    OpenAnimationPage(2);
    Taps(vk::Num2, 3);
    EXPECT_EQ(CurrentRow(), "Female Dance 1");
    Tap(vk::Num5);
    EXPECT_TRUE(world.AnimDictRequested("script_shows@cancandance@p1"));
    EXPECT_TRUE(Mine().clip.empty());
    host.RunFrames(20);
    Tap(vk::Num5);
    EXPECT_EQ(Mine().dictionary, "script_shows@cancandance@p1");
    EXPECT_EQ(Mine().clip, "cancandance_fem0");
}

// ---- Hotkeys ----

// Held, a hotkey repeats its action in every frame, menu closed or not.
TEST_F(AnimationTest, HeldPageUpPlaysTheNearestScenarioEveryFrame) {
    Start();
    ScenarioPointNearby("WORLD_HUMAN_BROOM");
    const std::uint64_t from = host.NowMs();
    std::uint64_t frames = 0;
    while (host.NowMs() - from < 2000) {
        host.KeyDown(kPageUp);
        host.RunFrames(1);
        ++frames;
    }
    host.KeyUp(kPageUp);
    host.RunFrames(3);
    const auto called = FramesOf(kNearest);
    ASSERT_EQ(called.size(), frames);
    EXPECT_EQ(called.back() - called.front() + 1, frames) << "one call in each frame";
    EXPECT_EQ(Mine().scenario, sim::GameHash("WORLD_HUMAN_BROOM"));

    // Page Down: stops it (and asks first whether a scenario plays).
    host.KeyDown(kPageDown);
    host.RunFrames(1);
    host.KeyUp(kPageDown);
    host.RunFrames(1);
    EXPECT_TRUE(Mine().Idle());
    EXPECT_EQ(host.CallsTo(kClearTasksNow).size(), 1u);
}

// Opening the menu sets aside only the menu's own keys: Page Up held while F3
// opens it goes on playing the nearest scenario every frame.
TEST_F(AnimationTest, PageUpHeldWhileTheMenuOpensGoesOnActing) {
    Start();
    ScenarioPointNearby("WORLD_HUMAN_BROOM");
    host.KeyDown(kPageUp);
    host.KeyDown(vk::F3);
    host.RunFrames(1);
    host.KeyDown(kPageUp);
    host.KeyUp(vk::F3);
    host.RunFrames(2);
    ASSERT_TRUE(MenuShown());
    const std::size_t before = host.CallsTo(kNearest).size();
    for (int frame = 0; frame < 3; ++frame) {
        host.KeyDown(kPageUp);
        host.RunFrames(1);
    }
    EXPECT_EQ(host.CallsTo(kNearest).size(), before + 3);
    EXPECT_TRUE(MenuShown());
}

TEST_F(AnimationTest, BothHotkeysInOneFramePlayThenStop) {
    Start();
    ScenarioPointNearby("WORLD_HUMAN_BROOM");
    host.KeyDown(kPageUp);
    host.KeyDown(kPageDown);
    host.RunFrames(1);
    EXPECT_EQ(LastFrameCalls({kNearest, kActiveInScenario, kClearTasksNow, kGive}),
              (std::vector<std::uint64_t>{kNearest, kActiveInScenario, kClearTasksNow, kGive}));
    EXPECT_TRUE(Mine().Idle());
}

TEST_F(AnimationTest, HotkeysEditedWhileRunningTakeEffectOnTheNextFrame) {
    Start();
    game.Write("Dustveil.ini", "[Hotkeys]\r\nPlay Nearest Scenario=0x71\r\nStop Playing Nearest Scenario=0\r\n");
    host.RunFrames(1);
    for (std::uint32_t key : {kPageUp, kPageDown}) Tap(key);
    EXPECT_TRUE(host.CallsTo(kNearest).empty());
    EXPECT_TRUE(host.CallsTo(kGive).empty()) << "no stop key any more";
    host.KeyDown(vk::F2);
    host.RunFrames(1);
    EXPECT_EQ(host.CallsTo(kNearest).size(), 1u);
}

// Hotkey texts go through the settings' key reading: anything but a key code
// from 1 to 254 is no key, and no key is never held.
TEST(AnimationHotkeys, ComeFromTheFile) {
    const struct {
        const char* text;
        std::uint32_t key;  // the key that plays and stops; 0: none does
    } cases[] = {
        {"33", kPageUp}, {"0x22", kPageDown}, {"-1", 0}, {"999", 0}, {"abc", 0}, {"4294967295", 0}, {"0x", 0},
        {"255", 0},      {"0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AnimationSession s;
        s.Start(std::string("[Hotkeys]\r\nPlay Nearest Scenario=") + c.text + "\r\nStop Playing Nearest Scenario=" +
                c.text + "\r\n");
        for (std::uint32_t key : {0u, 0xFFu, kPageUp, kPageDown}) {
            s.host.KeyDown(key);
            s.host.RunFrames(1);
            s.host.KeyUp(key);
            s.host.RunFrames(1);
        }
        const std::size_t expected = c.key != 0 ? 1u : 0u;
        EXPECT_EQ(s.host.CallsTo(kNearest).size(), expected);
        EXPECT_EQ(s.host.CallsTo(kGive).size(), expected);
    }
}

}  // namespace
