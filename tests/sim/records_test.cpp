// A long session keeps only the newest of what it records, so its memory does
// not grow with its length; a short one keeps everything.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/natives.h"
#include "hud.h"
#include "sim_host.h"
#include "world.h"

namespace {

// Drives a simulated host through native calls and compares the records that remain with the calls
// that were made. A session holds a host with a HUD and a world attached to it; a table gives, per
// kind of record, how to make the n-th one and how to read the numbers back. That number travels
// in the frame for most kinds, in the name for dictionaries and in the duration for waits.
// NativeInvoke is passed no host, so the tests build one host at a time and let it go before the
// next.
constexpr std::uint64_t kPlaySound = 0x67C540AA08E4A6F5, kNotifyShow = 0xDFF0D417277B41F8,
                        kOpenKeyboard = 0x044131118D8DB3CD, kRequestDict = 0xC1BA29DF5631B0F8,
                        kFadeOut = 0x40C719A5E410B9E4, kExplosion = 0xD84A917A64D4D016,
                        kScriptFire = 0x6B83617E04503888, kLightning = 0x67943537D179597C, kBullet = 0x867654CBC7606F2C,
                        kApplyForce = 0xF15E8F5D333F09C4, kPlayerPed = 0x096275889B8E0EE0;

constexpr std::size_t kKept = 8;
// Well above twice kKept, so a list has to be cut several times over, yet small enough that the
// default limit must still keep the whole run.
constexpr std::uint64_t kRecords = 100;

sim::HostOptions Keeping(std::size_t kept) {
    sim::HostOptions options;
    options.recordsKept = kept;
    return options;
}

struct Session {
    // The host must stay the first member: members are built in the order they are declared, and
    // hud and world are both built from it.
    sim::Host host;
    sim::Hud hud{host};
    sim::World world{host};
    explicit Session(std::size_t kept) : host(Keeping(kept)) {}
    void At(std::uint64_t frame) { host.SetFrameForTests(frame); }
};

// Works for any record type with a frame member and keeps the order of the list, so the result
// also shows whether the records are oldest first.
template <typename T>
std::vector<std::uint64_t> FramesOf(const std::vector<T>& records) {
    std::vector<std::uint64_t> frames;
    for (const T& r : records) frames.push_back(r.frame);
    return frames;
}

// Waits as long as the number of its frame.
void WaitingLonger() {
    // The loop never ends by itself; one pass per frame gives waits of 1, 2, 3 and so on, so the
    // 37th wait lasts 37.
    for (std::uint32_t ms = 1;; ++ms) scriptWait(ms);
}

TEST(Records, ALongSessionKeepsTheNewestOfEachKindInOrder) {
    const struct {
        const char* what;
        void (*record)(Session&, std::uint64_t n);           // the n-th record, told apart by n
        std::vector<std::uint64_t> (*kept)(const Session&);  // the n of each record kept, oldest first
    } cases[] = {
        {"sounds",
         [](Session& s, std::uint64_t n) {
             // The call is the same for every n; only the frame set before it tells one record
             // from the next.
             s.At(n);
             NativeInvoke<void>(kPlaySound, "SELECT", "HUD_PLAYER_MENU", 0, 0);
         },
         [](const Session& s) { return FramesOf(s.hud.Sounds()); }},
        {"notifications",
         [](Session& s, std::uint64_t n) {
             s.At(n);
             NativeInvoke<void>(kNotifyShow);
         },
         [](const Session& s) { return FramesOf(s.hud.Notifications()); }},
        {"keyboard requests",
         [](Session& s, std::uint64_t n) {
             s.At(n);
             NativeInvoke<void>(kOpenKeyboard, 1, "", "", "", "", "", "", 20);
         },
         [](const Session& s) { return FramesOf(s.hud.KeyboardRequests()); }},
        {"texture dictionary requests",
         [](Session&, std::uint64_t n) { NativeInvoke<void>(kRequestDict, ("dict" + std::to_string(n)).c_str(), 0); },
         [](const Session& s) {
             std::vector<std::uint64_t> numbers;
             // Drops the four letters of "dict" and reads the rest, so "dict37" gives 37.
             for (const std::string& name : s.hud.DictionaryRequests()) numbers.push_back(std::stoull(name.substr(4)));
             return numbers;
         }},
        {"waits",
         [](Session& s, std::uint64_t) {
             // Registered on the first record only, so that one run of the script carries its
             // counter through the whole session.
             if (!s.host.ScriptRegistered()) s.host.OnScriptRegister(nullptr, WaitingLonger);
             s.host.RunFrames(1);
         },
         [](const Session& s) { return std::vector<std::uint64_t>(s.host.Waits().begin(), s.host.Waits().end()); }},
        {"native failures",
         [](Session& s, std::uint64_t n) {
             s.At(n);
             // Strict mode has to be on before the call, since the test expects the surplus
             // argument to throw and the failure to be noted.
             s.host.SetStrictNatives(true);
             EXPECT_THROW(NativeInvoke<int>(kPlayerPed, 1), sim::SimError);
         },
         [](const Session& s) {
             std::vector<std::uint64_t> frames;
             // The number starts 7 characters after the last "(frame ", and stoull stops at the
             // first character that is no digit: "(frame 42)" gives 42.
             for (const std::string& failure : s.host.NativeFailures())
                 frames.push_back(std::stoull(failure.substr(failure.rfind("(frame ") + 7)));
             return frames;
         }},
        {"screen events",
         [](Session& s, std::uint64_t n) {
             s.At(n);
             NativeInvoke<void>(kFadeOut, 200);
         },
         [](const Session& s) { return FramesOf(s.world.screen); }},
        {"explosions",
         [](Session& s, std::uint64_t n) {
             s.At(n);
             NativeInvoke<void>(kExplosion, 1, 1.0f, 2.0f, 3.0f, 2);
         },
         [](const Session& s) { return FramesOf(s.world.explosions); }},
        {"fires",
         [](Session& s, std::uint64_t n) {
             s.At(n);
             NativeInvoke<int>(kScriptFire, 1.0f, 2.0f, 3.0f, 0, 0);
         },
         [](const Session& s) { return FramesOf(s.world.fires); }},
        {"lightning",
         [](Session& s, std::uint64_t n) {
             s.At(n);
             NativeInvoke<void>(kLightning, 1.0f, 2.0f, 3.0f);
         },
         [](const Session& s) { return FramesOf(s.world.lightning); }},
        {"bullets",
         [](Session& s, std::uint64_t n) {
             s.At(n);
             NativeInvoke<void>(kBullet, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 10, 1, 0xA2719263u, 1);
         },
         [](const Session& s) { return FramesOf(s.world.bullets); }},
        {"forces on one entity",
         [](Session& s, std::uint64_t n) {
             s.At(n);
             NativeInvoke<void>(kApplyForce, s.world.playerPed, 1, 0.0f, 0.0f, 9.0f, 0.0f, 0.0f, 0.0f, 0, 0, 1, 1, 0,
                                1);
         },
         [](const Session& s) { return FramesOf(s.world.forces.at(s.world.playerPed)); }},
    };
    // The same session keeping few, then keeping the default number.
    const auto run = [](const auto& c, std::size_t kept) {
        // A new session for each run, so nothing recorded under one limit is counted under
        // another.
        Session s(kept);
        for (std::uint64_t n = 1; n <= kRecords; ++n) c.record(s, n);
        return c.kept(s);
    };
    for (const auto& c : cases) {
        const std::vector<std::uint64_t> kept = run(c, kKept);
        // With a limit of 8, a list may hold 8 to 15 records, which leaves room for cutting it in
        // batches instead of at each call.
        EXPECT_GE(kept.size(), kKept) << c.what;
        EXPECT_LT(kept.size(), 2 * kKept) << c.what;
        // Exactly the newest, in the order they came.
        std::vector<std::uint64_t> newest;
        // With 10 records kept this starts at 100 - 10 + 1 = 91 and ends at 100, so a gap, a
        // duplicate or a wrong order fails the comparison.
        for (std::uint64_t n = kRecords - kept.size() + 1; n <= kRecords; ++n) newest.push_back(n);
        EXPECT_EQ(kept, newest) << c.what;

        std::vector<std::uint64_t> all;
        for (std::uint64_t n = 1; n <= kRecords; ++n) all.push_back(n);
        EXPECT_EQ(run(c, sim::HostOptions{}.recordsKept), all) << c.what << ": a short session keeps everything";
    }
}

// Forces name entities that come and go: lists of entities gone are dropped
// once there are many, while those of entities still there stay.
TEST(Records, ForcesOfEntitiesGoneAreDroppedAndTheOthersStay) {
    Session s(kKept);
    // This entity gets its force before the others, so dropping lists merely by age would lose it.
    const int stays = s.world.Spawn(sim::EntityKind::Ped, 1, {0, 0, 0});
    NativeInvoke<void>(kApplyForce, stays, 1, 0.0f, 0.0f, 9.0f, 0.0f, 0.0f, 0.0f, 0, 0, 1, 1, 0, 1);
    for (std::uint64_t n = 1; n <= kRecords; ++n) {
        const int gone = s.world.Spawn(sim::EntityKind::Ped, 1, {0, 0, 0});
        NativeInvoke<void>(kApplyForce, gone, 1, 0.0f, 0.0f, 9.0f, 0.0f, 0.0f, 0.0f, 0, 0, 1, 1, 0, 1);
        // Removed after its force, so each round leaves a list whose entity is gone; without any
        // dropping there would be 101 lists at the end.
        s.world.Remove(gone);
    }
    EXPECT_LT(s.world.forces.size(), 2 * kKept);
    // Must hold before the next line, because at() throws for an entity without a list.
    ASSERT_EQ(s.world.forces.count(stays), 1u);
    EXPECT_EQ(s.world.forces.at(stays).size(), 1u);
}

// With recording off nothing is kept per call, and the calls are still counted.
TEST(Records, RecordingOffKeepsNoCallAndCountsThemAll) {
    // The pass with recording on is the control: it shows that the same 50 calls are kept when
    // nothing turns them away.
    for (const bool recording : {true, false}) {
        sim::Host host;
        host.SetRecording(recording);
        for (int i = 0; i < 50; ++i) NativeInvoke<int>(kPlayerPed);
        EXPECT_EQ(host.Calls().size(), recording ? 50u : 0u) << recording;
        EXPECT_EQ(host.NativeCallCount(), 50u) << recording;
    }
}

}  // namespace
