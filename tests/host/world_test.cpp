// The world area as the game runs it: the world-changes hotkey from the
// settings file, the page reached from the main page, and the stored values
// read at load.
#include "trainer_session.h"
#include "world.h"

namespace {

// 0x7A is 122 in decimal, the form in which the hotkey test below writes the same key to the file.
constexpr std::uint32_t kF11 = 0x7A;

struct WorldSession : ::testing::Test, TrainerSession {
    sim::World world{host};

    // Eight presses from the first row reach the ninth, so this depends on the order of the main
    // page.
    void OpenWorldOptions() {
        OpenMenu();
        Taps(vk::Num2, 8);
        Tap(vk::Num5);
        host.RunFrames(1);
    }
};

// The same key press on "Hour" is tried with the switch off and then on, so the hour may change
// only the second time.
TEST_F(WorldSession, F11TurnsTheWorldChangesOnAndHourThenMovesTheClock) {
    Start();
    world.SetClock(9, 41, 30);
    OpenWorldOptions();
    ASSERT_EQ(SubtitleShown(), "World Options");
    Tap(vk::Num2);  // over the break to "Hour"
    ASSERT_EQ(CurrentRow(), "Hour");
    Tap(vk::Num6);
    EXPECT_EQ(world.ClockHours(), 9) << "the switch is off: the row does not step";

    Tap(kF11);
    EXPECT_EQ(FeatureNotifications().back(), "~italic~~t8~World Changes Enabled!");
    Tap(vk::Num6);
    EXPECT_EQ(world.ClockHours(), 10);
    EXPECT_EQ(world.ClockMinutes(), 41);
    // The clock was set to 30 seconds, so a value below 2 can only follow a reset. The margin lets
    // the clock run on during the frames that Tap() still plays after the step.
    EXPECT_LT(world.ClockSeconds(), 2) << "the second starts again from 0";

    Tap(kF11);
    EXPECT_EQ(FeatureNotifications().back(), "~italic~~t8~World Changes Disabled!");
}

// Decimal and 0x-prefixed hexadecimal are both accepted, while a negative number, 4294967295 and
// plain text bind no key.
TEST(WorldHotkey, ComesFromTheFileThroughTheHotkeyReading) {
    const struct {
        const char* text;
        std::uint32_t key;  // the key that turns the switch on; 0: none does
    } cases[] = {{"122", kF11}, {"0x71", vk::F2}, {"-1", 0}, {"4294967295", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TrainerSession s;
        sim::World w{s.host};
        s.Start(std::string("[Integers & Floats]\r\nWorld : Milliseconds Per Minute=7000\r\n[Hotkeys]\r\nWorld Changes=") +
                c.text + "\r\n");
        s.host.RunFrames(1);
        // Both keys are tapped in every case. With "122" only F11 may act: if F2 toggled the
        // switch as well, it would end off again, with two notifications instead of one.
        for (const std::uint32_t key : {kF11, vk::F2}) s.Tap(key);
        s.host.RunFrames(1);
        // The stored 7000 shows only while the switch is on, so this value tells whether a key
        // took effect; otherwise the game keeps 2000.
        EXPECT_EQ(w.MsPerGameMinute(), c.key != 0 ? 7000 : 2000);
        EXPECT_EQ(s.FeatureNotifications().size(), c.key != 0 ? 1u : 0u);
    }
}

TEST_F(WorldSession, StoredValuesFromTheFileActFromTheFirstFrames) {
    Start(
        "[Toggles]\r\nWorld : Always Perfect Pelts=True\r\nWorld : Disable NA Invisible Sniper=true\r\n"
        "[Integers & Floats]\r\nWorld : Milliseconds Per Minute=-5\r\n");
    // The animal appears after the trainer has loaded and gets its type before the next frame
    // runs, so its quality has to come from the per-frame work and not from anything done at load.
    const int animal = world.Spawn(sim::EntityKind::Ped, 1, {});
    world.Find(animal)->attributes["ped type"] = 28;
    host.RunFrames(2);
    EXPECT_EQ(world.Find(animal)->attributes["quality"], 2);
    EXPECT_NE(host.Global(1879578), 0u);
    EXPECT_EQ(world.MsPerGameMinute(), 2000) << "the switch is off";
    Tap(kF11);
    EXPECT_EQ(world.MsPerGameMinute(), 2000) << "a hand-edited -5 reaches the game as the row's least";
    EXPECT_NE(game.Read("Dustveil.ini").find("World : Milliseconds Per Minute=-5"), std::string::npos)
        << "and stays in the file as it was";
}

}  // namespace
