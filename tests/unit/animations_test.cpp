// The animations area against the simulated world: scenarios by name, typed
// and nearest, clips and emotes, the stops and the hotkey stop; and its tables.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/animations/animations.h"
#include "game_hash.h"
#include "hud.h"
#include "sim_host.h"
#include "world.h"

namespace {

namespace native {
// The tests filter the host's call log by these hashes. A wrong digit would match no call, so a
// check that a native was not called would pass without testing anything.
constexpr std::uint64_t StartScenario = 0x524B54361229154F, Nearest = 0x9FDA1B3D7E7028B3, PlayClip = 0xEA47FE3719165B94,
                        Emote = 0xB31A277C1AC7B7FF, ClearTasks = 0xE1EF3C1216AFF2CD,
                        ClearTasksNow = 0xAAA34F8A7CB32098, Give = 0xB282DC6EBD803C75,
                        RequestDict = 0xA862A2AD321F94B4;
}  // namespace native

// This one hash serves both as the expected weapon in hand and as the weapon argument of the Give
// call.
constexpr std::uint32_t kUnarmed = sim::GameHash("WEAPON_UNARMED");

// Gives the form a float takes in a recorded argument: its 32-bit pattern in the low half, zeros
// above. So 1.0f becomes 0x3F800000 and 100.0f becomes 0x42C80000. Comparing these values is
// exact, with no tolerance.
std::uint64_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// hud and world are built from host, so host must stay declared first: members are constructed in
// declaration order and destroyed in reverse. Each TEST_F gets a fresh set, but the cases looped
// over inside one test share it.
struct AnimationWorld : ::testing::Test {
    sim::Host host;
    sim::Hud hud{host};
    sim::World world{host};

    AnimationWorld() {
        host.SetStrictNatives(true);
        // memo::ForgetAll takes no host, so what it clears is not tied to this fixture. Every
        // frame change in these tests is paired with it, and new ones should keep the pair.
        host.SetFrameForTests(10); memo::ForgetAll();
    }
    // Returns a reference, so assigning {} through it resets the simulated ped's activity itself
    // and not a copy.
    sim::PedActivity& Mine() { return world.ActivityOf(world.playerPed); }
    // The cast keeps the upper half of the 64-bit argument zero. A handle of -1 would become
    // 0xFFFFFFFF, not a value with all 64 bits set.
    std::uint64_t Ped() const { return static_cast<std::uint32_t>(world.playerPed); }
};

// ---- Tables ----

TEST(AnimationTables, EmotesKeepTheirLabelsExactly) {
    // The sets hold std::string so that duplicates are found by text; const char* keys would
    // compare addresses.
    std::set<std::string> names, labels;
    for (const EmoteEntry& e : EmoteTable) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_TRUE(labels.insert(e.label).second) << e.label;
    }
    // Position is part of what is checked, so inserting or reordering rows fails here. The highest
    // index is 29, so the table needs at least 30 entries.
    const struct {
        std::size_t position;
        const char* name;
        const char* label;
    } cases[] = {
        {0, "KIT_EMOTE_ACTION_BLOW_KISS_1", "Blow Kiss"},   {1, "KIT_EMOTE_ACTION_BOAST_1", "Roast"},
        {17, "KIT_EMOTE_REACTION_POINTLAUGH_1", "Point & laugh"}, {22, "KIT_EMOTE_REACTION_WHO_ME_1", "Who me?"},
        {26, "KIT_EMOTE_TAUNT_PROVOKE_1", "provoke"},       {29, "KIT_EMOTE_TAUNT_YOUSTINK_1", "You stink"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(EmoteTable[c.position].name, c.name);
        // The comparison is case-sensitive: "provoke" must stay lower case to match.
        EXPECT_STREQ(EmoteTable[c.position].label, c.label);
    }
}

TEST(AnimationTables, ElevenClipsWithTheirDictionaries) {
    std::set<std::string> labels;
    for (const AnimationEntry& a : AnimationTable) EXPECT_TRUE(labels.insert(a.label).second) << a.label;
    // Sampled rows tie a label, its dictionary and its clip to one position, which catches a row
    // whose strings were swapped with a neighbour's.
    const struct {
        std::size_t position;
        const char* label;
        const char* dictionary;
        const char* clip;
    } cases[] = {
        {0, "Drunk Drinking", "amb_rest_drunk@world_human_drinking_drunk@male_d@trans", "trans_drinking_d_to_drinking_c"},
        {2, "Female Dance 2", "script_shows@cancandance@p1", "cancandance_fem1"},
        {7, "Karen Dance", "cnv_camp@rchso@cnv@ccdtc33@player_karen", "karen_dance_loop"},
        {10, "Fucked Up", "amb_creature_mammal@world_wolf_howling@wolf_small@base", "base"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(AnimationTable[c.position].label, c.label);
        EXPECT_STREQ(AnimationTable[c.position].dictionary, c.dictionary);
        EXPECT_STREQ(AnimationTable[c.position].clip, c.clip);
    }
}

// ---- Scenarios ----

TEST_F(AnimationWorld, ANamedScenarioStartsOnThePlayer) {
    // Mixed case is hashed as the game hashes it, ignoring case.
    for (const char* name : {"WORLD_HUMAN_SMOKE", "WORLD_PLAYER_CARCASS_CUT_1m80"}) {
        SCOPED_TRACE(name);
        PlayScenario(name);
        EXPECT_EQ(Mine().scenario, sim::GameHash(name));
        const auto starts = host.CallsTo(native::StartScenario);
        // The log keeps the calls of the earlier name too, so the newest entry is the one to
        // inspect. The assertion must come first, since back() on an empty vector is undefined.
        ASSERT_FALSE(starts.empty());
        // Comparing whole vectors checks the number of arguments as well as their values.
        EXPECT_EQ(starts.back().args, (std::vector<std::uint64_t>{Ped(), sim::GameHash(name), 99999, 1, 1, 0, 1}));
    }
}

// A cancelled or empty entry starts nothing; any other text is the name played,
// kept no longer than the keyboard's 100 characters.
TEST_F(AnimationWorld, TypedScenarioNames) {
    const std::string tooLong(120, 'A');
    const struct {
        const char* what;
        // No value means the entry was cancelled, which is distinct from an accepted empty string.
        // Both expect no scenario.
        std::optional<std::string> typed;
        std::optional<std::string> played;
    } cases[] = {
        {"cancelled", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt},
        {"accepted as offered", "WORLD_HUMAN_SMOKE", "WORLD_HUMAN_SMOKE"},
        {"a name of the list", "PROP_CAMP_FIRE_SEATED", "PROP_CAMP_FIRE_SEATED"},
        {"a name the game may not know", "not a scenario", "not a scenario"},
        {"longer than the keyboard allows", tooLong, std::string(100, 'A')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mine() = {};
        // Calls pile up across the cases, so each case measures growth. The two refused entries
        // leave the count at 0, the third case takes it from 0 to 1, the fourth from 1 to 2.
        const std::size_t starts = host.CallsTo(native::StartScenario).size();
        // The answer has to be queued before the call below, because the outcome is checked as
        // soon as that call returns.
        hud.QueueKeyboardAnswer(c.typed, 0);
        PlayScenarioFromKeyboard();
        ASSERT_FALSE(hud.KeyboardRequests().empty());
        const sim::KeyboardRequest& asked = hud.KeyboardRequests().back();
        EXPECT_EQ(asked.title, "FMMC_KEY_TIP8");
        EXPECT_EQ(asked.initialText, "WORLD_HUMAN_SMOKE");
        EXPECT_EQ(asked.maxLength, 100);
        const auto calls = host.CallsTo(native::StartScenario);
        if (!c.played) {
            EXPECT_EQ(calls.size(), starts);
            EXPECT_TRUE(Mine().Idle());
            continue;
        }
        ASSERT_EQ(calls.size(), starts + 1);
        EXPECT_EQ(Mine().scenario, sim::GameHash(*c.played));
        const auto hashed = host.CallsTo(0xFD340785ADF8CFB7);
        ASSERT_FALSE(hashed.empty());
        // The hash ignores case, so the text passed for hashing is compared as well. For the
        // 120-character entry it must be exactly 100 letters.
        EXPECT_EQ(hashed.back().Text(0), *c.played);
    }
}

TEST_F(AnimationWorld, NoPlayerPedNoKeyboard) {
    world.Remove(world.playerPed);
    hud.QueueKeyboardAnswer("WORLD_HUMAN_SMOKE", 0);
    PlayScenarioFromKeyboard();
    // An answer was waiting, so an empty request list shows that the ped is checked before the
    // keyboard is opened.
    EXPECT_TRUE(hud.KeyboardRequests().empty());
    EXPECT_TRUE(host.CallsTo(native::StartScenario).empty());
}

TEST_F(AnimationWorld, NearestScenarioWithinAHundred) {
    const sim::Vec3 me = world.Find(world.playerPed)->position;
    // Shifting only x makes the distance from the player equal to the size of dx, so at(-20) is
    // nearer than at(60).
    const auto at = [&](float dx) { return sim::Vec3{me.x + dx, me.y, me.z}; };
    const struct {
        const char* what;
        std::vector<sim::ScenarioPoint> points;
        std::uint32_t played;  // 0: none
    } cases[] = {
        {"none in the world", {}, 0},
        {"the nearer of two", {{at(60), 1}, {at(-20), 2}}, 2},
        {"only one beyond the radius", {{at(100.5f), 3}}, 0},
        {"on the radius", {{at(100), 4}, {at(140), 5}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the scenario 2 of the second case would still be set in the third,
        // which expects 0.
        Mine() = {};
        world.scenarioPoints = c.points;
        PlayNearestScenario();
        EXPECT_EQ(Mine().scenario, c.played);
        const auto calls = host.CallsTo(native::Nearest);
        // The native is expected even with no points in the world: the search itself decides that
        // nothing is near.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().args, (std::vector<std::uint64_t>{Ped(), Bits(me.x), Bits(me.y), Bits(me.z),
                                                                 Bits(100.0f), 1, 1, 1, 1}));
    }
}

// ---- Clips ----

// No wait for the dictionary: the first choice only asks for it, and a choice
// made once it has loaded plays the clip.
TEST(AnimationClips, PlayOnlyOnceTheirDictionaryHasLoaded) {
    const char* dictionary = "script_shows@cancandance@p1";
    const struct {
        const char* what;
        // Loading counts from the first request on frame 10. With 3 frames, a second choice on
        // frame 12 is too early and one on frame 13 plays.
        int loadFrames;  // -1: never loads
        std::uint64_t chosenAgainAfter;
        bool plays;
    } cases[] = {
        {"again before it loads", 3, 2, false},
        {"again once loaded", 3, 3, true},
        {"a dictionary that never loads", -1, 600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own host and world, or the dictionary's load state and the call
        // counts would carry over.
        sim::Host h;
        h.SetStrictNatives(true);
        sim::World w{h};
        h.SetFrameForTests(10); memo::ForgetAll();
        w.SetAnimDict(dictionary, c.loadFrames);
        PlayAnimation(dictionary, "cancandance_fem0");
        EXPECT_TRUE(w.AnimDictRequested(dictionary));
        EXPECT_TRUE(h.CallsTo(native::PlayClip).empty()) << "the first choice only asks for the dictionary";
        h.SetFrameForTests(10 + c.chosenAgainAfter); memo::ForgetAll();
        PlayAnimation(dictionary, "cancandance_fem0");
        // Both choices request the dictionary, including the second one when it has already
        // loaded.
        EXPECT_EQ(h.CallsTo(native::RequestDict).size(), 2u);
        const auto plays = h.CallsTo(native::PlayClip);
        ASSERT_EQ(plays.size(), c.plays ? 1u : 0u);
        EXPECT_EQ(w.ActivityOf(w.playerPed).clip, c.plays ? "cancandance_fem0" : "");
        if (!c.plays) continue;
        const auto& p = plays[0];
        EXPECT_EQ(p.Text(1), dictionary);
        EXPECT_EQ(p.Text(2), "cancandance_fem0");
        // The first three arguments are the ped and two texts, which are checked on their own; the
        // remaining ten are compared by value.
        const std::vector<std::uint64_t> rest(p.args.begin() + 3, p.args.end());
        EXPECT_EQ(rest, (std::vector<std::uint64_t>{Bits(1.0f), Bits(0.0f), 9999999, 1, Bits(100.0f), 1, 1, 1, 0, 1}))
            << "the filter is a null text";
        EXPECT_EQ(p.args[0], static_cast<std::uint32_t>(w.playerPed));
    }
}

// ---- Emotes ----

TEST_F(AnimationWorld, AnEmoteIsTwoCallsWithItsHash) {
    PlayEmote("KIT_EMOTE_TAUNT_PROVOKE_1");
    const std::uint64_t emote = sim::GameHash("KIT_EMOTE_TAUNT_PROVOKE_1");
    const auto calls = host.CallsTo(native::Emote);
    ASSERT_EQ(calls.size(), 2u);
    // The order of the two calls matters: the same hash goes out in both, but the arguments around
    // it differ.
    EXPECT_EQ(calls[0].args, (std::vector<std::uint64_t>{Ped(), 1, 2, emote, 0, 0, 0, 0, 0}));
    EXPECT_EQ(calls[1].args, (std::vector<std::uint64_t>{Ped(), 0, 0, emote, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Mine().emote, emote);
}

// ---- Stopping ----

// Whatever was playing, and even when nothing was, the stops leave the player
// bare-handed; only the hotkey stop asks first whether a scenario is playing.
TEST_F(AnimationWorld, StopsEndWhatPlaysAndLeaveThePlayerUnarmed) {
    enum class Stop { Row, RowImmediately, Hotkey };
    const struct {
        const char* what;
        Stop stop;
        bool scenarioPlaying;
        std::uint64_t clearedWith;  // 0: no clearing call
    } cases[] = {
        {"Stop Playing, nothing playing", Stop::Row, false, native::ClearTasks},
        {"Stop Playing, a scenario", Stop::Row, true, native::ClearTasks},
        {"Stop Playing Immediately, nothing playing", Stop::RowImmediately, false, native::ClearTasksNow},
        {"Stop Playing Immediately, a scenario", Stop::RowImmediately, true, native::ClearTasksNow},
        {"hotkey, nothing playing", Stop::Hotkey, false, 0},
        {"hotkey, a scenario", Stop::Hotkey, true, native::ClearTasksNow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the log lets the checks below expect exact counts for this case alone.
        host.ClearCalls();
        // The previous case ends unarmed, so a weapon is put back in hand. Otherwise the unarmed
        // check could pass with the stop doing nothing.
        world.HoldWeapon(world.playerPed, sim::GameHash("WEAPON_REVOLVER_CATTLEMAN"));
        Mine() = {};
        if (c.scenarioPlaying) PlayScenario("WORLD_HUMAN_SMOKE");
        if (c.stop == Stop::Row) StopPlaying();
        else if (c.stop == Stop::RowImmediately) StopPlayingImmediately();
        else StopScenarioByHotkey();
        EXPECT_TRUE(Mine().Idle());
        EXPECT_EQ(world.WeaponInHand(world.playerPed), kUnarmed);
        // Both clearing natives are checked each time, so using the wrong one fails twice: one
        // count is 0 instead of 1, the other 1 instead of 0. For the idle hotkey both must be 0.
        for (const std::uint64_t clear : {native::ClearTasks, native::ClearTasksNow}) {
            const auto calls = host.CallsTo(clear);
            ASSERT_EQ(calls.size(), clear == c.clearedWith ? 1u : 0u) << std::hex << clear;
            if (!calls.empty()) {
                EXPECT_EQ(calls[0].args, (std::vector<std::uint64_t>{Ped(), 1, 1}));
            }
        }
        const auto gives = host.CallsTo(native::Give);
        // Exactly one Give is expected in all six cases, even for the idle hotkey, where nothing
        // was cleared.
        ASSERT_EQ(gives.size(), 1u);
        EXPECT_EQ(gives[0].args, (std::vector<std::uint64_t>{Ped(), kUnarmed, 0, 1, 1}));
    }
}

}  // namespace
