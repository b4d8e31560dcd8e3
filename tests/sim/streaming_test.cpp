// Models as the spawning pages ask for them: two model tests that each reject
// on their own.
#include <gtest/gtest.h>

#include <string>

#include "game_hash.h"
#include "host/natives.h"
#include "sim_host.h"
#include "world.h"

namespace {

constexpr std::uint64_t kInImage = 0xD6F3B6D7716CFF8E, kVehicleTest = 0x392C8D8E07B70EFC,
                        kRequestModel = 0xFA28FE3A6246FC30, kModelLoaded = 0x1283B8B89DD5D1B6;

TEST(ModelTests, EachRejectsOnItsOwn) {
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

}  // namespace
