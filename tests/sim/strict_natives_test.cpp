// Strict natives: every call checked against the parameter count of the
// reference list, or of the simulator's own table for the natives the list
// lacks; a mismatch names the hash, the name and both counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "host/host_api.h"
#include "native_table.h"
#include "sim_host.h"

namespace {

constexpr std::uint64_t kPlayerPed = 0x096275889B8E0EE0, kExplodeVehicle = 0x75DCED9EEC5769D7,
                        kVarString = 0xFA925AC00EB830B9, kTextScale = 0x4170B650590B3B00,
                        kTextCentre = 0xBE5261939FBECB8C, kTitleEffect = 0x1BE39DBAA7263CA5,
                        kProbe = 0x1111222233334444;  // in no table

void Call(std::uint64_t hash, std::size_t args) {
    nativeInit(hash);
    for (std::size_t i = 0; i < args; ++i) nativePush64(0);
    nativeCall();
}

// The message of the failure the call threw; empty when it passed.
std::string Failure(std::uint64_t hash, std::size_t args) {
    try {
        Call(hash, args);
    } catch (const sim::SimError& e) {
        return e.what();
    }
    return {};
}

TEST(StrictNatives, AWrongCountFailsWithTheHashTheNameAndBothCounts) {
    const struct {
        std::uint64_t hash;
        std::size_t args;
        const char* says;  // null: accepted
    } cases[] = {
        {kPlayerPed, 0, nullptr},
        {kPlayerPed, 1, "0x096275889B8E0EE0 PLAYER_PED_ID was called with 1 argument but takes 0"},
        {kExplodeVehicle, 5, nullptr},
        {kExplodeVehicle, 4, "0x75DCED9EEC5769D7 EXPLODE_VEHICLE was called with 4 arguments but takes 5"},
        {kExplodeVehicle, 6, "0x75DCED9EEC5769D7 EXPLODE_VEHICLE was called with 6 arguments but takes 5"},
        // Variadic: literal text and coloured wrappers, nothing else.
        {kVarString, 3, nullptr},
        {kVarString, 4, nullptr},
        {kVarString, 2, "0xFA925AC00EB830B9 VAR_STRING was called with 2 arguments but takes 3 or 4"},
        {kVarString, 5, "0xFA925AC00EB830B9 VAR_STRING was called with 5 arguments but takes 3 or 4"},
        // The list has these without a count; the simulator's table knows it.
        {kTextCentre, 1, nullptr},
        {kTitleEffect, 5, nullptr},
        {kTextScale, 2, nullptr},
        {kTextScale, 1,
         "0x4170B650590B3B00 text scale (the simulator's name: not in the reference list) was called with 1 "
         "argument but takes 2"},
        {kProbe, 0,
         "0x1111222233334444 - was called with 0 arguments but no count is known: it is in neither the reference "
         "list nor the simulator's own table"},
    };
    for (const auto& c : cases) {
        sim::Host host;
        host.SetStrictNatives(true);
        host.SetFrameForTests(7);
        const std::string expected = c.says ? std::string("strict natives: ") + c.says + " (frame 7)" : "";
        EXPECT_EQ(Failure(c.hash, c.args), expected);
        EXPECT_EQ(host.NativeFailures(), c.says ? std::vector<std::string>{expected} : std::vector<std::string>{});
        EXPECT_EQ(host.Calls().size(), 1u) << expected << ": recorded either way, so the trace is the same";
    }
}

TEST(StrictNatives, EveryKnownNativePassesAtItsCountAndFailsAtAnother) {
    sim::Host host;  // no world: nothing answers, so empty slots are safe everywhere
    host.SetStrictNatives(true);
    std::vector<sim::NativeInfo> known = sim::UnlistedNatives();
    for (const auto& info : sim::AllNatives())
        if (info.paramCount >= 0 && info.hash != kVarString) known.push_back(info);
    EXPECT_GT(known.size(), 200u);
    for (const auto& info : known) {
        const auto count = static_cast<std::size_t>(info.paramCount);
        EXPECT_EQ(Failure(info.hash, count), "") << info.name;
        EXPECT_NE(Failure(info.hash, count + 1), "") << info.name;
        if (count > 0) {
            EXPECT_NE(Failure(info.hash, count - 1), "") << info.name;
        }
    }
}

TEST(StrictNatives, OffUnlessTurnedOn) {
    sim::Host host;
    EXPECT_FALSE(host.StrictNatives());
    EXPECT_EQ(Failure(kProbe, 3), "");
    EXPECT_EQ(Failure(kPlayerPed, 2), "");
    EXPECT_TRUE(host.NativeFailures().empty());
}

TEST(StrictNatives, AllowedCountsAreADeliberateException) {
    sim::Host host;
    host.SetStrictNatives(true);
    host.AllowArgumentCounts(kExplodeVehicle, {4, 5});
    EXPECT_EQ(Failure(kExplodeVehicle, 4), "");
    EXPECT_EQ(Failure(kExplodeVehicle, 5), "");
    EXPECT_NE(Failure(kExplodeVehicle, 3).find("was called with 3 arguments but takes 4 or 5"), std::string::npos);
}

// A script that calls PLAYER_PED_ID with one argument too many in its second
// frame, and eight times in its fourth.
void WrongInLaterFrames() {
    for (int frame = 1;; ++frame) {
        Call(kPlayerPed, frame == 2 ? 1 : 0);
        if (frame == 4)
            for (int i = 0; i < 8; ++i) Call(kPlayerPed, 2);
        scriptWait(0);
    }
}

TEST(StrictNatives, InTheScriptTheFrameFailsOnceTheScriptHasYielded) {
    sim::Host host;
    host.SetStrictNatives(true);
    host.OnScriptRegister(nullptr, WrongInLaterFrames);
    EXPECT_NO_THROW(host.RunFrames(1));
    std::string thrown;
    try {
        host.RunFrames(1);
    } catch (const sim::SimError& e) {
        thrown = e.what();
    }
    EXPECT_EQ(thrown,
              "strict natives: 0x096275889B8E0EE0 PLAYER_PED_ID was called with 1 argument but takes 0 (frame 2)");
    EXPECT_NO_THROW(host.RunFrames(1)) << "the script carries on, and a failure is reported once";
    thrown.clear();
    try {
        host.RunFrames(1);
    } catch (const sim::SimError& e) {
        thrown = e.what();
    }
    // Eight failures in one frame: the first five, then how many more.
    EXPECT_EQ(std::count(thrown.begin(), thrown.end(), '\n'), 5) << thrown;
    EXPECT_NE(thrown.find("\n(and 3 more)"), std::string::npos) << thrown;
    EXPECT_EQ(host.NativeFailures().size(), 9u);
    EXPECT_EQ(host.Frame(), 4u);
    host.StopScript();
}

}  // namespace
