// Models and animation dictionaries as the spawning and animation pages ask
// for them: two model tests that each reject on their own, and dictionaries
// that load some frames after their request, or never.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game_hash.h"
#include "host/natives.h"
#include "sim_host.h"
#include "world.h"

namespace {

// Drives the simulated world's model and animation dictionary natives by hash, the way a script
// would call them. Each case builds a new Host and World, sets up state on the World, then asks
// through NativeInvoke. Time here is nothing but the host's frame number, which the tests set by
// hand, so a load can be pinned to the exact frame on which it completes. The dictionary tests
// always move that number forward between a request and the question that follows it.
constexpr std::uint64_t kInImage = 0xD6F3B6D7716CFF8E, kVehicleTest = 0x392C8D8E07B70EFC,
                        kRequestModel = 0xFA28FE3A6246FC30, kModelLoaded = 0x1283B8B89DD5D1B6,
                        kRequestDict = 0xA862A2AD321F94B4, kDictLoaded = 0x537F44CB0D7F150D;

TEST(ModelTests, EachRejectsOnItsOwn) {
    // All four combinations are needed: on {false, true} and {true, false} the two natives must
    // give opposite answers, which a single shared flag could not do.
    const struct {
        bool inImage, vehicle;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        sim::Host host;
        sim::World world{host};
        const Hash wagon = sim::GameHash("wagon02x"), cart = sim::GameHash("cart01");
        world.SetModel(wagon, c.inImage, 0);
        world.ModelOf(wagon).vehicle = c.vehicle;
        const std::string what = std::string("in image ") + (c.inImage ? "yes" : "no") + ", vehicle " +
                                 (c.vehicle ? "yes" : "no");
        EXPECT_EQ(NativeInvoke<bool>(kInImage, wagon), c.inImage) << what;
        EXPECT_EQ(NativeInvoke<bool>(kVehicleTest, wagon), c.vehicle) << what;
        // Loading follows the image alone: a model that fails the vehicle test still loads.
        NativeInvoke<void>(kRequestModel, wagon, 0);
        EXPECT_EQ(NativeInvoke<bool>(kModelLoaded, wagon), c.inImage) << what;
        EXPECT_TRUE(NativeInvoke<bool>(kInImage, cart)) << what << ": a model never set passes both";
        EXPECT_TRUE(NativeInvoke<bool>(kVehicleTest, cart)) << what;
    }
}

constexpr const char* kDict = "amb_rest@world_human_smoking@male_a@idle_a";

TEST(AnimDicts, LoadTheirFramesAfterTheRequestOrNever) {
    // The rows pin the order of precedence: a dictionary's own frames beat the world's, and the
    // world's beat the default. The default itself is pinned at 3, with false at 2 frames and true
    // at 3. A value of -1 means never, even where the world loads at 0.
    const struct {
        const char* what;
        std::optional<int> worldFrames;  // unset: the default
        std::optional<int> dictFrames;   // unset: the world's
        std::uint64_t after;             // frames from the request to the question
        bool loaded;
    } cases[] = {
        {"default, same frame", {}, {}, 0, false},
        {"default, 2 frames on", {}, {}, 2, false},
        {"default, 3 frames on", {}, {}, 3, true},
        {"default, long after", {}, {}, 500, true},
        {"world at 0, same frame", 0, {}, 0, true},
        {"world at 6, 5 frames on", 6, {}, 5, false},
        {"world at 6, 6 frames on", 6, {}, 6, true},
        {"own 1 over the world's 6", 6, 1, 1, true},
        {"own 8 over the default, 7 frames on", {}, 8, 7, false},
        {"never loads", {}, -1, 100'000, false},
        {"never loads, world at 0", 0, -1, 0, false},
    };
    for (const auto& c : cases) {
        sim::Host host;
        sim::World world{host};
        if (c.worldFrames) world.animDictLoadFrames = *c.worldFrames;
        if (c.dictFrames) world.SetAnimDict(kDict, *c.dictFrames);
        host.SetFrameForTests(10);
        // This holds for the rows with a world delay of 0 too: no delay still needs a request
        // first.
        EXPECT_FALSE(NativeInvoke<bool>(kDictLoaded, kDict)) << c.what << ": not before the request";
        NativeInvoke<void>(kRequestDict, kDict);
        EXPECT_TRUE(world.AnimDictRequested(kDict)) << c.what;
        host.SetFrameForTests(10 + c.after);
        EXPECT_EQ(NativeInvoke<bool>(kDictLoaded, kDict), c.loaded) << c.what;
        EXPECT_EQ(world.AnimDictLoaded(kDict), c.loaded) << c.what;
    }
}

TEST(AnimDicts, CountedPerDictionaryFromTheFirstRequestInAnyLetterCase) {
    sim::Host host;
    sim::World world{host};
    const char* other = "amb_work@world_human_hammer@male_a@base";
    host.SetFrameForTests(10);
    NativeInvoke<void>(kRequestDict, kDict);
    // The request at frame 10 makes kDict due at 13. If this second one restarted the count it
    // would be due at 15, and the check at frame 13 would fail.
    host.SetFrameForTests(12);
    NativeInvoke<void>(kRequestDict, kDict);  // asked again while loading: the count goes on
    NativeInvoke<void>(kRequestDict, other);
    host.SetFrameForTests(13);
    EXPECT_TRUE(NativeInvoke<bool>(kDictLoaded, kDict)) << "three frames after the first request";
    EXPECT_TRUE(NativeInvoke<bool>(kDictLoaded, "AMB_REST@WORLD_HUMAN_SMOKING@MALE_A@IDLE_A"))
        << "the game hashes the name";
    EXPECT_FALSE(NativeInvoke<bool>(kDictLoaded, other)) << "its own count, from frame 12";
    EXPECT_FALSE(NativeInvoke<bool>(kDictLoaded, "amb_rest@world_human_smoking@male_b@idle_a"))
        << "never requested";
    // The other dictionary is due now: asked for at 12, plus the default 3.
    host.SetFrameForTests(15);
    EXPECT_TRUE(NativeInvoke<bool>(kDictLoaded, other));
    // The cast gives the null the same argument type as a real name. A null name has to answer
    // false, not crash.
    EXPECT_FALSE(NativeInvoke<bool>(kDictLoaded, static_cast<const char*>(nullptr)));
}

}  // namespace
