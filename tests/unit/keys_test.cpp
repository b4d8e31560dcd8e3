#include "host/keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/key_names.h"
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

// A fence (the on-screen keyboard closing, the menu opening) by the order of
// events: a key counts again only from a press made after it.
TEST_F(KeyTable, AFencedKeyCountsOnlyFromItsNextPress) {
    constexpr std::uint32_t kOther = 0x62;
    const struct {
        const char* events;  // D down, U up, F every key fenced, K this key fenced, O another key fenced
        bool held, released;
    } cases[] = {
        {"D", true, false},      {"DU", false, true},    // no fence
        {"DF", false, false},    {"DUF", false, false},  // pressed, or pressed and released, before it
        {"DFU", false, false},   // pressed before, released after: the release is the old press's
        {"DFD", false, false},   {"DFDDU", false, false},  // held across it: repeats are no new press
        {"DUFD", true, false},   {"DUFDU", false, true},   // the next press counts
        {"DFUD", true, false},   {"DFUDU", false, true},
        {"FU", false, true},     // a release with no down seen stands for a whole press
        {"DUK", false, false},   {"DUO", false, true},     // one key's fence leaves the others
        {"DUFDUF", false, false},
    };
    for (const auto& c : cases) {
        ClearKeyState(kKey);
        ClearKeyState(kOther);
        for (const char* e = c.events; *e != '\0'; ++e) {
            if (*e == 'D') Down();
            if (*e == 'U') Up();
            if (*e == 'F') FenceKeys();
            if (*e == 'K') FenceKey(kKey);
            if (*e == 'O') FenceKey(kOther);
        }
        EXPECT_EQ(KeyHeld(kKey), c.held) << c.events;
        EXPECT_EQ(KeyJustReleased(kKey, false), c.released) << c.events;
    }
    FenceKey(0x1000);  // outside the table: nothing written
}

// The names the settings file and the simulator's scripts share.
TEST(KeyNames, RunsOfKeysFollowWindowsCodes) {
    for (std::uint32_t n = 1; n <= 24; ++n)
        EXPECT_EQ(KeyCodeOfName("F" + std::to_string(n)), 0x70 + n - 1) << "F" << n;
    for (char d = '0'; d <= '9'; ++d)
        EXPECT_EQ(KeyCodeOfName(std::string("NUM") + d), 0x60u + static_cast<std::uint32_t>(d - '0')) << d;
    for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(KeyCodeOfName(std::string(1, c)), static_cast<std::uint32_t>(c)) << c;
    for (char d = '0'; d <= '9'; ++d)
        EXPECT_EQ(KeyCodeOfName(std::string("d") + d), static_cast<std::uint32_t>(d)) << "the digit row's " << d;
}

TEST(KeyNames, SingleKeysInAnyLetterCase) {
    const struct {
        const char* name;
        std::uint32_t code;
    } cases[] = {
        {"NUM*", 0x6A}, {"NUM+", 0x6B}, {"NUM-", 0x6D}, {"NUM.", 0x6E}, {"NUM/", 0x6F},
        {"PAGEUP", 0x21}, {"pagedown", 0x22}, {"Left", 0x25}, {"up", 0x26}, {"RIGHT", 0x27}, {"down", 0x28},
        {"Enter", 0x0D}, {"BackSpace", 0x08}, {"f12", 0x7B}, {"x", 0x58},
        {"Insert", 0x2D}, {"DELETE", 0x2E}, {"home", 0x24}, {"End", 0x23}, {"space", 0x20}, {"TAB", 0x09},
        {"Escape", 0x1B}, {"plus", 0xBB}, {"MINUS", 0xBD}, {"Comma", 0xBC}, {"period", 0xBE},
        {"", 0}, {"F25", 0}, {"F0", 0}, {"NUM", 0}, {"NUM*5", 0}, {"0", 0}, {"ENTER ", 0}, {"AB", 0},
        {"D", 0x44}, {"D10", 0}, {"SPACEBAR", 0}, {"ESC", 0}, {"DEL", 0}, {"+", 0}, {"-", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyCodeOfName(c.name), c.code) << '"' << c.name << '"';
}

TEST(KeyNames, EachNameAndCodeOnceAndEveryCodeAKey) {
    std::set<std::string> names;
    std::set<std::uint32_t> codes;
    for (const KeyName& key : kKeyNames) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        EXPECT_TRUE(codes.insert(key.code).second) << key.name;
        EXPECT_GE(key.code, 1u) << key.name;
        EXPECT_LT(key.code, kKeyCount) << key.name;
        EXPECT_STREQ(KeyNameOfCode(key.code), key.name);
    }
    EXPECT_EQ(KeyNameOfCode(0x91), nullptr) << "Scroll Lock has a code but no name";
    EXPECT_EQ(KeyNameOfCode(0), nullptr);
}

}  // namespace
