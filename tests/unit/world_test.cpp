// The world area against the simulated world: the per-frame work with the
// master switch off and on, the freeze that must be undone, values from the
// keyboard that must not reach the game unchecked, the world walks, the local
// time, and the "Screen FX" page. One call of WorldTick (or of a page and the
// navigation step) is one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/horse/horse.h"
#include "features/peds/peds.h"
#include "features/player/player.h"
#include "features/world/screen_effect_list.h"
#include "features/world/world.h"
#include "game_hash.h"
#include "host/keys.h"
#include "hud.h"
#include "menu/menu_state.h"
#include "menu/text.h"
#include "menu_reset.h"
#include "menu_view.h"
#include "page_driver.h"
#include "settings/ini.h"
#include "sim_host.h"
#include "temp_folder.h"
#include "world.h"

namespace {

namespace native {
// The tests pick calls out of the host's record by these hashes. A wrong digit would let a check
// that a native was not called pass without testing anything.
constexpr std::uint64_t Hours = 0xC82CF208C2B19199, Minutes = 0x4E162231B823DBBF, Seconds = 0xB6101ABE62B5F080,
                        SetClock = 0x3A52C59FFB2DEED8, MsPerMinute = 0x04EEDB3848DACF68,
                        TimeScale = 0x9682AF6050854856, RandomWeather = 0x6E5A7FBEECAB3C72,
                        SetWeather = 0xFA3E3CA8A1DE6D5D, Freeze = 0xD74ACDF7DB8114AF, Wind = 0xD00C2D82DC04A99F,
                        WindDirection = 0xB56C4F5F57A45600, Snow = 0xF02A9C330BBFC5C7, Hide = 0x4CC5F2FC1332577F,
                        Show = 0x8BC7C1F929D07BF3, PlayerId = 0x217E9DC48139933D, PlayerPed = 0x096275889B8E0EE0,
                        Horse = 0xB48050D326E9A2F3, Scale = 0x25ACFC650B65C538,
                        Collision = 0xF66F820909453B8C, AllCollision = 0xE0580EC84813875A,
                        Mission = 0xDC19C288082E586E, Delete = 0x4CD38C78BD19A497, StopAll = 0x66560A0D4C64FD21,
                        Play = 0x4102732DF6B4005F, MapFog = 0x4B8F743A4A6D2FF8, MapReveal = 0xF8096DF9B87246E3;
}  // namespace native

// The settings are globals shared by all tests, so the fixture calls this both before and after
// each one. The 2000 ms and the speed of 1.0 are the same values the game gets while the master
// switch is off.
void ResetWorldState() {
    WorldChanges = PauseClock = FreezeWeather = false;
    HideHudAll = HideMiniMap = HideCrosshair = false;
    DisableNewAustinSniper = DisableGuarmaSniper = AlwaysPerfectPelts = false;
    GiantPeds = TinyPeds = PedsRiseUp = false;
    WeatherFrozenInGame = false;
    ClockHour = ClockMinute = ClockSecond = 0;
    MillisecondsPerMinute = 2000;
    GameplaySpeed = 1.0f;
    WeatherChoice = 0;
    WindSpeed = 0.0f;
    SnowCoverage = 0;
    PlayerScale = 1.0f;
    HorseScale = 1.0f;
}

struct WorldFrames : ::testing::Test, PageDriver {
    WorldFrames() {
        ResetWorldState();
        // Setting the frame number goes together with memo::ForgetAll, here and in NextFrame; a
        // new way of moving to another frame needs both.
        host.SetFrameForTests(10); memo::ForgetAll();
    }
    ~WorldFrames() override { ResetWorldState(); }
    // Moves the frame number and the clock on together: one frame is 16 ms, so 50 frames make 800
    // ms.
    void NextFrame() {
        host.SetFrameForTests(host.Frame() + 1); memo::ForgetAll();
        host.AdvanceClock(16);
    }
    // The frame number moves on before the work is done, so FrameCalls afterwards holds the calls
    // of this WorldTick and none from the frame before.
    void Tick() {
        NextFrame();
        WorldTick();
    }
    int SpawnPed(std::uint32_t model = 1) { return world.Spawn(sim::EntityKind::Ped, model, {5, 0, 0}); }
};

// ---- The master switch ----

TEST_F(WorldFrames, SwitchOffEachFrameMakesExactlyItsCalls) {
    // Whatever the page left behind, the off state puts the fixed values back.
    PauseClock = FreezeWeather = true;
    GameplaySpeed = 0.3f;
    WindSpeed = 40.0f;
    WeatherChoice = 7;
    // The first pass starts from the values left above, the second from values already put back.
    // Both must make the same twelve calls, so the off state does not depend on what it finds.
    for (int frame = 0; frame < 2; ++frame) {
        Tick();
        std::vector<std::uint64_t> hashes;
        for (const auto& c : FrameCalls()) hashes.push_back(c.hash);
        EXPECT_EQ(hashes, (std::vector<std::uint64_t>{native::Hours, native::Minutes, native::Seconds, native::PlayerId,
                                                      native::PlayerPed, native::Horse, native::MsPerMinute,
                                                      native::TimeScale, native::Wind, native::Show, native::Show,
                                                      native::Show}));
        const auto calls = FrameCalls();
        // The positions follow the list above: 6 is the length of a minute, 7 the game speed, 8
        // the wind, and 9 to 11 are the three display parts shown again.
        EXPECT_EQ(calls[6].Int(0), 2000);
        EXPECT_FLOAT_EQ(calls[7].Float(0), 1.0f);
        EXPECT_FLOAT_EQ(calls[8].Float(0), 0.0f);
        EXPECT_EQ(calls[9].args.at(0), 0x9BE7CD1Du);
        EXPECT_EQ(calls[10].args.at(0), 0x1C43984Eu);
        EXPECT_EQ(calls[11].args.at(0), 0xBB47198Cu);
    }
    // The variables behind the rows are put back as well as the game, so turning the master switch
    // on later does not revive the old choices.
    EXPECT_FALSE(PauseClock);
    EXPECT_FALSE(FreezeWeather);
    EXPECT_EQ(WeatherChoice, 0);
    EXPECT_FLOAT_EQ(GameplaySpeed, 1.0f);
    EXPECT_FLOAT_EQ(WindSpeed, 0.0f);
    // A step of 0 is what keeps the rows from moving while the switch is off.
    EXPECT_EQ(ClockStep, 0);
    EXPECT_EQ(MillisecondsStep, 0);
    EXPECT_EQ(SnowStep, 0);
    EXPECT_FLOAT_EQ(GameplaySpeedStep, 0.0f);
    EXPECT_FLOAT_EQ(WindSpeedStep, 0.0f);
}

TEST_F(WorldFrames, SwitchOnPassesTheStoredMinuteAndGivesTheRowsTheirSteps) {
    WorldChanges = true;
    MillisecondsPerMinute = 60000;
    Tick();
    EXPECT_EQ(world.MsPerGameMinute(), 60000);
    EXPECT_TRUE(FrameCallsTo(native::TimeScale).empty()) << "the game speed is passed by its row only";
    EXPECT_EQ(ClockStep, 1);
    EXPECT_EQ(MillisecondsStep, 1000);
    EXPECT_EQ(SnowStep, 1);
    EXPECT_FLOAT_EQ(GameplaySpeedStep, 0.01f);
    EXPECT_FLOAT_EQ(WindSpeedStep, 0.5f);
    // A game minute now lasts a real minute; off again, 2000 ms, the stored value kept.
    world.SetClock(10, 0, 0);
    // At 60000 ms a minute this is exactly one game minute; at the usual 2000 ms the same wait
    // would be 30.
    host.AdvanceClock(60000);
    EXPECT_EQ(world.ClockMinutes(), 1);
    WorldChanges = false;
    Tick();
    EXPECT_EQ(world.MsPerGameMinute(), 2000);
    EXPECT_EQ(MillisecondsPerMinute, 60000);
}

TEST_F(WorldFrames, PausedClockHoldsTheTimeReadAtTheStartOfEachFrame) {
    WorldChanges = PauseClock = true;
    world.SetClock(8, 15, 30);
    // Fifty frames are 800 ms, which is 24 game seconds at 2000 ms a minute, so a clock that was
    // not held would have moved on visibly.
    for (int frame = 0; frame < 50; ++frame) Tick();
    EXPECT_EQ(world.ClockHours(), 8);
    EXPECT_EQ(world.ClockMinutes(), 15);
    EXPECT_EQ(world.ClockSeconds(), 30);
    // Looks at the last frame only: the hold is a single call that writes back the hour, minute
    // and second.
    const auto set = FrameCallsTo(native::SetClock);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ((std::vector<int>{set[0].Int(0), set[0].Int(1), set[0].Int(2)}), (std::vector<int>{8, 15, 30}));
}

// ---- Freeze Weather ----

TEST_F(WorldFrames, FreezeStoppedEitherWayIsUndoneByExactlyOneCallWithZero) {
    const struct {
        const char* name;
        std::function<void()> stop;
    } ways[] = {{"Freeze Weather off", [] { FreezeWeather = false; }},
                {"World Changes off", [] { WorldChanges = false; }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Both switches are set again because the way tried before turned one of them off.
        WorldChanges = FreezeWeather = true;
        // The host's record keeps growing through the test, so this marks where the calls of this
        // way begin.
        const std::size_t from = host.Calls().size();
        for (int frame = 0; frame < 3; ++frame) Tick();
        EXPECT_TRUE(world.weatherFrozen);
        way.stop();
        for (int frame = 0; frame < 3; ++frame) Tick();
        EXPECT_FALSE(world.weatherFrozen);
        std::vector<bool> passed;
        for (std::size_t i = from; i < host.Calls().size(); ++i)
            if (host.Calls()[i].hash == native::Freeze) passed.push_back(host.Calls()[i].Int(0) != 0);
        // Three frames frozen give three calls with true, and the three frames after the stop give
        // one call with false. Without that one the weather would stay frozen; with more, the
        // trainer would go on interfering after it was switched off.
        EXPECT_EQ(passed, (std::vector<bool>{true, true, true, false}));
    }
}

// ---- The page ----

// Rows of "World Options", counted from 1 as the cursor counts them.
enum Row : std::uint32_t {
    // The numbers skip rows that no test needs by name. A row added to the page shifts all those
    // after it, so these values and the row count of 28 checked below must change together.
    kWorldChanges = 1, kHour = 3, kMinute = 4, kSystemTime = 5, kMsPerMinute = 7, kSpeed = 8, kWeather = 10,
    kWind = 12, kSnow = 13, kScreenFx = 15, kRevealMap = 19, kNaSniper = 21, kPelts = 23, kGiant = 24,
    kClearPeds = 26, kClearVehicles = 27
};

struct WorldPage : WorldFrames {
    TempFolder game;

    // The menu state is global, so each test opens the page afresh and TearDown closes it again
    // for the next.
    void SetUp() override { ResetMenu(WorldOptions); }
    void TearDown() override { ResetMenu(Closed); }
    // One frame: the world's work, then the page with the cursor on `row`, a key let go just before.
    void Frame(std::uint32_t row, std::optional<std::uint32_t> key = std::nullopt,
               void (*page)() = WorldOptionsPage) {
        // WorldTick runs before the page, so a value changed by a row reaches WorldTick only in
        // the next Frame. Tests that check what WorldTick passes on therefore need one more Frame
        // after the key.
        NextFrame();
        WorldTick();
        PageRows(page, row, key);
    }
    // The answer has to be queued before the key is pressed, since the row asks for it within that
    // same frame.
    void Typed(std::uint32_t row, const char* text) {
        hud.QueueKeyboardAnswer(std::string(text), 0);
        Frame(row, kNum5);
    }
};

TEST_F(WorldPage, SteppingMovesNothingWhileTheSwitchIsOff) {
    world.SetClock(6, 20, 0);
    // With the switch off WorldTick has just set the step to 0, so the key changes the hour by
    // nothing and the clock is not written.
    Frame(kHour, kNum6);
    Frame(kHour, kNum6);
    EXPECT_EQ(world.ClockHours(), 6);
    EXPECT_TRUE(FrameCallsTo(native::SetClock).empty());
    // The switch on: the hour steps by one and the clock follows at once, minute kept, second 0.
    Frame(kWorldChanges, kNum5);
    ASSERT_TRUE(WorldChanges);
    // The switch went on after that frame's WorldTick. It is the WorldTick of this Frame that sets
    // the step to 1, just before the page handles the key.
    Frame(kHour, kNum6);
    EXPECT_EQ(world.ClockHours(), 7);
    EXPECT_EQ(world.ClockMinutes(), 20);
    EXPECT_EQ(world.ClockSeconds(), 0);
}

TEST_F(WorldPage, TypedValuesReachTheGameWithinItsRanges) {
    WorldChanges = true;
    world.SetClock(6, 20, 0);
    Frame(kHour);
    // The cases share one world, so each starts from what the one before it left. The first
    // expects minute 20 and so has to come before the case that drives the minute to 59.
    const struct {
        const char* name;
        std::uint32_t row;
        const char* typed;
        std::uint64_t native;
        std::function<void(const sim::RecordedCall&)> check;
    } cases[] = {
        {"Hour 300", kHour, "300", native::SetClock,
         [](const sim::RecordedCall& c) { EXPECT_EQ((std::vector<int>{c.Int(0), c.Int(1), c.Int(2)}), (std::vector<int>{23, 20, 0})); }},
        {"Hour -7", kHour, "-7", native::SetClock, [](const sim::RecordedCall& c) { EXPECT_EQ(c.Int(0), 0); }},
        {"Minute 500", kMinute, "500", native::SetClock, [](const sim::RecordedCall& c) { EXPECT_EQ(c.Int(1), 59); }},
        {"Snow 99", kSnow, "99", native::Snow, [](const sim::RecordedCall& c) { EXPECT_EQ(c.Int(0), 3); }},
        {"Snow -2", kSnow, "-2", native::Snow, [](const sim::RecordedCall& c) { EXPECT_EQ(c.Int(0), 0); }},
        {"Speed -1", kSpeed, "-1", native::TimeScale, [](const sim::RecordedCall& c) { EXPECT_FLOAT_EQ(c.Float(0), 0.0f); }},
        {"Speed 5", kSpeed, "5", native::TimeScale, [](const sim::RecordedCall& c) { EXPECT_FLOAT_EQ(c.Float(0), 1.0f); }},
        {"Wind 1e30", kWind, "1e30", native::Wind, [](const sim::RecordedCall& c) { EXPECT_FLOAT_EQ(c.Float(0), 100.0f); }},
        {"Wind -3", kWind, "-3", native::Wind, [](const sim::RecordedCall& c) { EXPECT_FLOAT_EQ(c.Float(0), 0.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Typed(c.row, c.typed);
        // Takes the last call of the frame, because WorldTick runs ahead of the row and may
        // already have called the same native with the older value.
        const auto calls = FrameCallsTo(c.native);
        ASSERT_FALSE(calls.empty());
        c.check(calls.back());
    }
    // A game minute of 0 ms is stored as typed; the game gets the row's least, 2000.
    Typed(kMsPerMinute, "0");
    // The row keeps what was typed, and the limit is applied only on the way to the game. Variable
    // and file therefore say 0 while the game gets 2000.
    EXPECT_EQ(MillisecondsPerMinute, 0);
    EXPECT_EQ(Stored("Integers & Floats", "World : Milliseconds Per Minute"), "0");
    // This second frame is needed because WorldTick passes the minute on, and in the frame of the
    // typing it had already run.
    Frame(kMsPerMinute);
    EXPECT_EQ(world.MsPerGameMinute(), 2000);
    EXPECT_EQ(FrameCallsTo(native::MsPerMinute).at(0).Int(0), 2000);
    // Typed past 32 bits: the most the row holds, and the game gets the row's most.
    Typed(kMsPerMinute, "99999999999");
    // 99999999999 does not fit a 32-bit integer, whose largest value is 2147483647. It must end
    // there and not wrap round to some other number, and the game then gets 60000.
    EXPECT_EQ(MillisecondsPerMinute, INT32_MAX);
    Frame(kMsPerMinute);
    EXPECT_EQ(world.MsPerGameMinute(), 60000);
}

TEST(WorldValues, WhatReachesTheGame) {
    // Checks both ends and beyond: anything under 2000 becomes 2000, anything over 60000 becomes
    // 60000, and 2001 shows that a value inside the range goes through unchanged.
    EXPECT_EQ(GameMillisecondsPerMinute(INT32_MIN), 2000);
    EXPECT_EQ(GameMillisecondsPerMinute(1), 2000);
    EXPECT_EQ(GameMillisecondsPerMinute(2001), 2001);
    EXPECT_EQ(GameMillisecondsPerMinute(60000), 60000);
    EXPECT_EQ(GameMillisecondsPerMinute(INT32_MAX), 60000);
    // NaN needs its own treatment, since every comparison with it is false and a plain range check
    // can let it through. The speed falls back to 1.0, the wind to 0.0.
    EXPECT_FLOAT_EQ(GameSpeedFactor(NAN), 1.0f);
    EXPECT_FLOAT_EQ(GameSpeedFactor(INFINITY), 1.0f);
    EXPECT_FLOAT_EQ(GameSpeedFactor(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(GameWindSpeed(NAN), 0.0f);
    EXPECT_FLOAT_EQ(GameWindSpeed(-INFINITY), 0.0f);
    EXPECT_FLOAT_EQ(GameWindSpeed(12.5f), 12.5f);
}

TEST_F(WorldPage, RowActionsWithTheSwitchOffLeaveTheGameAloneButTheFileAndTheWindDirection) {
    world.Find(world.playerPed)->heading = 135.0f;
    Typed(kHour, "5");
    Typed(kSpeed, "0.5");
    Typed(kSnow, "2");
    Frame(kWeather, kNum5);
    Typed(kWind, "30");
    // Searches the calls of the whole test and not just the last frame, so a call made by any of
    // the rows above would be found.
    for (const std::uint64_t hash : {native::SetClock, native::Snow, native::SetWeather, native::RandomWeather})
        EXPECT_TRUE(host.CallsTo(hash).empty()) << std::hex << hash;
    // The off state passes a speed of its own in every frame, so the absence of calls cannot be
    // expected here. What counts is that the typed 0.5 never appears among them.
    for (const auto& c : host.CallsTo(native::TimeScale)) EXPECT_FLOAT_EQ(c.Float(0), 1.0f);
    EXPECT_FLOAT_EQ(world.windDirection, 135.0f) << "the wind direction follows the player anyway";
    // The setting is still written to the file with the switch off, while the game stays at 2000
    // ms a minute.
    Typed(kMsPerMinute, "45000");
    EXPECT_EQ(Stored("Integers & Floats", "World : Milliseconds Per Minute"), "45000");
    EXPECT_EQ(world.MsPerGameMinute(), 2000);
}

TEST_F(WorldPage, WeatherChangesOnlyWhenChosen) {
    WorldChanges = true;
    Frame(kWeather, kNum5);  // "Random"
    EXPECT_EQ(world.randomWeatherRequests, 1);
    ASSERT_EQ(host.CallsTo(native::RandomWeather).size(), 1u);
    EXPECT_EQ(host.CallsTo(native::RandomWeather)[0].args, (std::vector<std::uint64_t>{1, 1}));
    // Thirty steps are more than the list has entries, so this also shows that the choice stops at
    // the last one and does not wrap back to "Random".
    for (int i = 0; i < 30; ++i) Frame(kWeather, kNum6);  // stepped past the end: "Ground Blizzard"
    EXPECT_TRUE(host.CallsTo(native::SetWeather).empty()) << "stepping alone changes nothing";
    const auto labels = Labels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Change Weather"), labels.end());
    EXPECT_TRUE(hud.FindText("[ Ground Blizzard ]").has_value());
    Frame(kWeather, kNum5);
    const auto set = host.CallsTo(native::SetWeather);
    // Exactly one call, although the row was stepped thirty times before it. The same hash goes
    // into both of the first two arguments.
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].args.at(0), 0x7F622122u);
    EXPECT_EQ(set[0].args.at(1), 0x7F622122u);
    EXPECT_FLOAT_EQ(set[0].Float(2), 0.0f);
    EXPECT_EQ(set[0].Int(3), 1);
    EXPECT_EQ(world.weather, 0x7F622122u);
}

TEST_F(WorldPage, PageListsItsRowsAndStoredRowsWriteTheirKeys) {
    Frame(1);
    // Puts the cursor on rows 12 and 23; row 28 follows on its own, so the window is drawn at
    // several places down to the end.
    for (std::uint32_t row = 12; row <= 28; row += 11) Frame(row);  // the window scrolls over the page
    Frame(28);
    const auto last = Labels();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), "Peds Rise Up");
    // The number of rows on the page; a row added or taken away has to be matched here and in the
    // Row values.
    EXPECT_EQ(OptionCount, 28u);
    Frame(kNaSniper, kNum5);
    Frame(kPelts, kNum5);
    EXPECT_EQ(Stored("Toggles", "World : Disable NA Invisible Sniper"), "True");
    EXPECT_EQ(Stored("Toggles", "World : Always Perfect Pelts"), "True");
    // The second press on the same row turns the switch off, and the file must follow with "False"
    // and not keep the old value.
    Frame(kPelts, kNum5);
    EXPECT_EQ(Stored("Toggles", "World : Always Perfect Pelts"), "False");
    Frame(kScreenFx, kNum5);
    // The row only asks for the other page; the request waits in PendingSubmenu.
    EXPECT_EQ(PendingSubmenu, ScreenFX);
}

TEST_F(WorldPage, RevealMapTellsBeforeItActs) {
    Frame(kRevealMap, kNum5);
    EXPECT_TRUE(world.mapRevealed);
    ASSERT_FALSE(hud.Notifications().empty());
    EXPECT_EQ(hud.Notifications().back().text, "~italic~~t8~Map Revealed!");
    // Keeps just three of the frame's calls, so others in between do not matter. These three must
    // come once each and in this order, the message ahead of the two map calls.
    std::vector<std::uint64_t> order;
    for (const auto& c : FrameCalls())
        if (c.hash == 0xFA233F8FE190514C || c.hash == native::MapFog || c.hash == native::MapReveal)
            order.push_back(c.hash);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{0xFA233F8FE190514C, native::MapFog, native::MapReveal}));
    EXPECT_EQ(host.CallsTo(native::MapFog).at(0).Int(0), 1);
    EXPECT_EQ(host.CallsTo(native::MapReveal).at(0).Int(0), 0);
}

// ---- Local time ----

TEST_F(WorldPage, SystemTimeSetsTheClockOnlyFromATimeItCouldRead) {
    WorldChanges = true;
    // Seconds since 1970: 1781533800 leaves 52200 when divided by 86400, which is 14:30:00, and
    // 1781567999 leaves 86399, the last second of a day. The final entry lies so far ahead that
    // its year does not fit a calendar's int.
    const struct {
        const char* name;
        std::int64_t calendar;
        bool fails;
        std::optional<std::vector<int>> clock;
    } cases[] = {
        {"14:30:00 UTC", 1'781'533'800, false, std::vector<int>{14, 30, 0}},
        {"23:59:59 UTC", 1'781'567'999, false, std::vector<int>{23, 59, 59}},
        {"the clock cannot be read", 0, true, std::nullopt},
        {"a time past any calendar", INT64_MAX / 2, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.calendarStart = c.calendar;
        host.calendarFails = c.fails;
        // Set anew for each case, so that a clock left alone reads 3 and cannot be mistaken for
        // the result of the case before.
        world.SetClock(3, 3, 3);
        Frame(kSystemTime, kNum5);
        const auto set = FrameCallsTo(native::SetClock);
        // Without a usable time the row must make no call at all; a clock set to midnight or to
        // some leftover value would be wrong.
        if (!c.clock) {
            EXPECT_TRUE(set.empty());
            EXPECT_EQ(world.ClockHours(), 3);
            continue;
        }
        ASSERT_EQ(set.size(), 1u);
        EXPECT_EQ((std::vector<int>{set[0].Int(0), set[0].Int(1), set[0].Int(2)}), *c.clock);
    }
}

// ---- The world walks ----

TEST_F(WorldFrames, PedWalkSkipsThePlayerKeepsTheHorseAndStopsAt255) {
    // Spawned ahead of the others, so the horse is still within the first 255 handles when there
    // are 300 other peds in the world.
    world.playerHorse = world.Spawn(sim::EntityKind::Horse, 2, {});
    // Three others and the horse make 4. With 299 others there are 301 peds including the player,
    // but the walk takes 255 handles and skips the player's, leaving 254. A count reported 1000
    // too high must not lead it past that same limit.
    const struct {
        const char* name;
        int others;
        int overReport;
        std::size_t walked;
    } cases[] = {{"a few", 3, 0, 4}, {"300 peds", 299, 0, 254}, {"a host that over-reports", 3, 1000, 254}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> spawned;
        for (int i = 0; i < c.others; ++i) spawned.push_back(SpawnPed());
        host.worldListOverReport = c.overReport;
        std::vector<Ped> walked;
        ForEachWorldPed([&](Ped ped) { walked.push_back(ped); });
        // The player's ped is the first the host lists, so 254 others fill the 255 handles.
        EXPECT_EQ(walked.size(), c.walked);
        EXPECT_EQ(std::count(walked.begin(), walked.end(), world.playerPed), 0);
        EXPECT_EQ(std::count(walked.begin(), walked.end(), world.playerHorse), 1);
        host.worldListOverReport = 0;
        // Leaves only the player and the horse, so the next case counts from the same start.
        for (int h : spawned) world.Remove(h);
    }
}

TEST_F(WorldPage, ClearingDeletesEveryPedButThePlayerAndEveryVehicle) {
    world.playerHorse = world.Spawn(sim::EntityKind::Horse, 2, {});
    const int other = SpawnPed();
    const int wagon = world.Spawn(sim::EntityKind::Vehicle, 3, {});
    const int cart = world.Spawn(sim::EntityKind::Vehicle, 4, {});
    // The player sits in one of the two vehicles, so the test can show that clearing vehicles
    // spares the player and not the seat.
    world.EnterVehicle(world.playerPed, cart);
    Frame(kClearPeds, kNum5);
    EXPECT_TRUE(world.Exists(world.playerPed));
    EXPECT_FALSE(world.Exists(other));
    EXPECT_EQ(world.playerHorse, 0) << "the player's horse goes too";
    EXPECT_TRUE(world.Exists(wagon));
    // Two each, for the horse and the other ped. The record covers the whole test, so these lists
    // are taken before the vehicles are cleared.
    const auto prepared = host.CallsTo(native::Mission);
    const auto deleted = host.CallsTo(native::Delete);
    EXPECT_EQ(prepared.size(), 2u);
    EXPECT_EQ(deleted.size(), 2u);
    Frame(kClearVehicles, kNum5);
    EXPECT_FALSE(world.Exists(wagon));
    EXPECT_FALSE(world.Exists(cart)) << "the one the player sits in too";
    EXPECT_TRUE(world.Exists(world.playerPed));
}

// ---- The world switches ----

TEST_F(WorldPage, GiantAndTinyKeepThePlayersAndTheHorsesChosenScales) {
    world.playerHorse = world.Spawn(sim::EntityKind::Horse, 2, {});
    const int other = SpawnPed();
    // A ped of the ped page's, spawned at a scale of its own.
    const int spawned = SpawnPed();
    // Puts the ped on the global list of spawned peds together with its scale of 2.5, which is
    // what it must return to at the end.
    ListSpawnedPed(spawned, 2.5f);
    PlayerScale = 2.0f;
    HorseScale = 1.5f;
    // With both switches on, tiny wins: other peds get 0.5 and not 3.0.
    const struct {
        const char* name;
        bool giant, tiny;
        float others;
    } cases[] = {{"giant", true, false, 3.0f}, {"tiny", false, true, 0.5f}, {"both", true, true, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GiantPeds = c.giant;
        TinyPeds = c.tiny;
        // NextFrame is called by itself, not through Tick, because PlayerTick has to run between
        // the new frame and WorldTick.
        NextFrame();
        PlayerTick();  // the player's own scale first, as the frame runs it
        WorldTick();
        EXPECT_FLOAT_EQ(world.Find(other)->scale, c.others);
        EXPECT_FLOAT_EQ(world.Find(world.playerPed)->scale, 2.0f) << "Player Scale still holds";
        EXPECT_FLOAT_EQ(world.Find(world.playerHorse)->scale, 1.5f) << "Horse Scale still holds";
    }
    EXPECT_FLOAT_EQ(world.Find(spawned)->scale, 0.5f) << "switched on, the spawned ped is resized too";
    // Off through the row: a spawned ped back to the scale it was spawned
    // with, every other ped to its natural size.
    GiantPeds = false;
    TinyPeds = true;
    // The row after kGiant is the one for tiny peds. WorldTick has applied 0.5 once more earlier
    // in this Frame, so the scales checked next come from the row being turned off, not from a
    // later tick.
    Frame(kGiant + 1, kNum5);
    EXPECT_FALSE(TinyPeds);
    EXPECT_FLOAT_EQ(world.Find(other)->scale, 1.0f);
    EXPECT_FLOAT_EQ(world.Find(spawned)->scale, 2.5f);
    EXPECT_FLOAT_EQ(world.Find(world.playerPed)->scale, 2.0f);
    // The list is global and would otherwise carry this handle into later tests, where it means
    // nothing.
    SpawnedPeds.handles.clear();
}

TEST_F(WorldFrames, PeltsRiseUpAndDisplayActOnWhatTheySelect) {
    // Four peds, so that each effect has something to act on and something to leave alone: a
    // living animal, a living man, a dead man and a dead animal.
    const int animal = SpawnPed();
    world.Find(animal)->attributes["ped type"] = 28;
    const int man = SpawnPed();
    const int deadMan = SpawnPed();
    world.Find(deadMan)->dead = true;
    const int deadAnimal = SpawnPed();
    world.Find(deadAnimal)->dead = true;
    world.Find(deadAnimal)->attributes["human"] = 0;
    AlwaysPerfectPelts = PedsRiseUp = HideMiniMap = true;
    Tick();
    EXPECT_EQ(world.Find(animal)->attributes["cleanliness"], 2);
    EXPECT_EQ(world.Find(animal)->attributes["quality"], 2);
    // Asks with count because the square brackets would create the missing attribute and hide the
    // answer.
    EXPECT_EQ(world.Find(man)->attributes.count("quality"), 0u);
    ASSERT_EQ(world.forces.size(), 1u) << "only the dead human is pushed";
    const auto& pushes = world.forces[deadMan];
    // Five pushes of 25 in one frame, 125 upwards in all, so a changed number of pushes shows even
    // if each push stays the same.
    ASSERT_EQ(pushes.size(), 5u);
    for (const auto& push : pushes) EXPECT_EQ(push.force, (sim::Vec3{0.0f, 0.0f, 25.0f}));
    EXPECT_EQ(world.Find(deadMan)->attributes["collision"], 0);
    EXPECT_EQ(world.Find(man)->attributes.count("collision"), 0u);
    // Only the part for the mini map is hidden. After the swap of switches below it must be shown
    // again while the whole HUD takes its place, so each frame decides anew for every part.
    EXPECT_EQ(world.hiddenHud, (std::set<std::uint32_t>{0x1C43984E}));
    HideMiniMap = false;
    HideHudAll = true;
    Tick();
    EXPECT_EQ(world.hiddenHud, (std::set<std::uint32_t>{0x9BE7CD1D}));
}

TEST_F(WorldFrames, SnipersAreHeldOffThroughTheirGlobalsWhenTheHostGivesThem) {
    // Moves the game timer away from 0, since a global that was never written also reads 0 and the
    // two could not be told apart.
    host.AdvanceClock(5000);
    DisableNewAustinSniper = true;
    Tick();
    EXPECT_EQ(host.Global(kNewAustinSniperGlobal), static_cast<std::uint64_t>(world.GameTimer()));
    EXPECT_NE(host.Global(kNewAustinSniperGlobal), 0u);
    EXPECT_EQ(host.Global(kGuarmaSniperGlobal), 0u);
    // A host with no address for a global: nothing is written, the other still is.
    host.SetGlobalNull(kGuarmaSniperGlobal);
    // The first sniper's global must still follow the timer while the second has no address, so
    // one missing global does not end the work for the other.
    DisableGuarmaSniper = true;
    Tick();
    EXPECT_EQ(host.Global(kNewAustinSniperGlobal), static_cast<std::uint64_t>(world.GameTimer()));
    EXPECT_EQ(host.Global(kGuarmaSniperGlobal), 0u);
    host.SetGlobalNull(kGuarmaSniperGlobal, false);
    // Once the address is back, the next frame writes it without the switch being touched, because
    // the work is repeated in each frame.
    Tick();
    EXPECT_EQ(host.Global(kGuarmaSniperGlobal), static_cast<std::uint64_t>(world.GameTimer()));
}

// ---- Screen FX ----

TEST_F(WorldPage, EveryEffectStartsByItsExactNameAloneAndRemoveStopsAll) {
    // Replaces the page opened by SetUp, as this test runs on the effects page.
    ResetMenu(ScreenFX);
    Frame(1, std::nullopt, ScreenFXPage);
    EXPECT_EQ(OptionCount, 147u);
    EXPECT_EQ(Labels().at(0), "Remove Screen FX");
    for (std::size_t i = 0; i < ScreenEffectCount; ++i) {
        // The first row is "Remove Screen FX", so effect 0 is in row 2, and the 147 rows leave
        // room for 146 effects, the last of them in row 147.
        const std::uint32_t row = static_cast<std::uint32_t>(i) + 2;
        Frame(row, kNum5, ScreenFXPage);
        EXPECT_EQ(PendingSubmenu, Closed) << "the page stays open";
        const auto calls = FrameCalls();
        std::vector<std::uint64_t> effects;
        for (const auto& c : calls)
            if (c.hash == native::StopAll || c.hash == native::Play) effects.push_back(c.hash);
        // Everything is stopped before the new effect starts, in that order. The other way round
        // the new effect would be stopped too, and without the stop the effects would pile up from
        // row to row.
        ASSERT_EQ(effects, (std::vector<std::uint64_t>{native::StopAll, native::Play})) << ScreenEffectNames[i];
        EXPECT_EQ(world.screenEffects, (std::set<std::string>{ScreenEffectNames[i]}));
        EXPECT_EQ(sim::CurrentName(hud.Drawn()), ScreenEffectNames[i]) << "labelled with the raw name";
    }
    // The last effect of the loop is still running here, so an empty set afterwards is the work of
    // this row.
    Frame(1, kNum5, ScreenFXPage);
    EXPECT_TRUE(world.screenEffects.empty());
}

}  // namespace
