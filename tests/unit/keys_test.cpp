#include "host/keys.h"

#include <gtest/gtest.h>

#include "sim_host.h"

namespace {

constexpr std::uint32_t kKey = 0x68;  // numeric keypad 8

struct KeyTable : ::testing::Test {
    sim::Host host;
    void SetUp() override {
        host.SetStrictNatives(true);
        ClearKeyState(kKey);
    }
    void Down(std::uint32_t key = kKey) { KeyboardHandler(key, 1, 0, 0, 0, 0, 0); }
    void Up(std::uint32_t key = kKey) { KeyboardHandler(key, 1, 0, 0, 0, 1, 1); }
};

TEST_F(KeyTable, HeldUntil5000MsAfterTheLastEvent) {
    const struct {
        std::uint64_t after;
        bool held;
    } cases[] = {{0, true}, {4999, true}, {5000, false}, {6000, false}};
    for (const auto& c : cases) {
        ClearKeyState(kKey);
        Down();
        host.AdvanceClock(c.after);
        EXPECT_EQ(KeyHeld(kKey), c.held) << c.after << " ms after the key went down";
    }
}

TEST_F(KeyTable, RepeatedDownEventsKeepAKeyHeld) {
    for (int i = 0; i < 10; ++i) {
        Down();
        host.AdvanceClock(4000);
        EXPECT_TRUE(KeyHeld(kKey));
    }
    host.AdvanceClock(1000);
    EXPECT_FALSE(KeyHeld(kKey));
}

TEST_F(KeyTable, JustReleasedFor100Ms) {
    const struct {
        std::uint64_t after;
        bool released;
    } cases[] = {{0, true}, {99, true}, {100, false}};
    for (const auto& c : cases) {
        Down();
        Up();
        host.AdvanceClock(c.after);
        EXPECT_FALSE(KeyHeld(kKey)) << "a released key is not held";
        EXPECT_EQ(KeyJustReleased(kKey, false), c.released) << c.after << " ms after release";
    }
}

TEST_F(KeyTable, AConsumedReleaseIsReportedOnce) {
    Up();
    EXPECT_TRUE(KeyJustReleased(kKey, false));
    EXPECT_TRUE(KeyJustReleased(kKey, false)) << "peeking leaves it";
    EXPECT_TRUE(KeyJustReleased(kKey, true));
    EXPECT_FALSE(KeyJustReleased(kKey, true));
    EXPECT_FALSE(KeyJustReleased(kKey, false));
}

TEST_F(KeyTable, ClearForgetsTheLastEvent) {
    Down();
    ClearKeyState(kKey);
    EXPECT_FALSE(KeyHeld(kKey));
    Up();
    ClearKeyState(kKey);
    EXPECT_FALSE(KeyJustReleased(kKey, false));
}

TEST_F(KeyTable, NeverWrittenEntryIsNeitherHeldNorReleased) {
    // The clock starts an hour in, as a machine's uptime would.
    EXPECT_FALSE(KeyHeld(0x07));
    EXPECT_FALSE(KeyJustReleased(0x07, false));
}

TEST_F(KeyTable, CodesOutsideTheTableAreIgnored) {
    for (std::uint32_t key : {255u, 256u, 0x1000u, 0xFFFFFFFFu}) {
        Down(key);
        EXPECT_FALSE(KeyHeld(key)) << key;
        Up(key);
        EXPECT_FALSE(KeyJustReleased(key, true)) << key;
        ClearKeyState(key);  // must not write outside the table either
    }
}

TEST_F(KeyTable, HotkeyZeroIsNoKey) {
    Up(0);
    EXPECT_FALSE(HotkeyJustReleased(0));
    Down(0);
    EXPECT_FALSE(HotkeyHeld(0));
    ClearKeyState(0);
    Up();
    EXPECT_TRUE(HotkeyJustReleased(kKey));
    EXPECT_FALSE(HotkeyJustReleased(kKey)) << "hotkeys consume the release";
}

}  // namespace
