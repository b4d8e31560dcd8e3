// The spawning helpers against the simulated world: the point ahead of the
// camera, the list of spawned handles, arming a ped and a model already loaded.
#include <gtest/gtest.h>

#include <cstring>

#include "features/peds/spawning.h"
#include "game_hash.h"
#include "hud.h"
#include "sim_host.h"
#include "world.h"

namespace {

// The host must be declared before the world, which is built from it. Setting the frame and
// clearing the memo in SetUp keeps remembered values from an earlier test out of the next one.
struct Spawning : ::testing::Test {
    sim::Host host;
    sim::World world{host};
    void SetUp() override {
        host.SetStrictNatives(true);
        host.SetFrameForTests(1); memo::ForgetAll();
    }
};

TEST_F(Spawning, PointAheadOfTheCamera) {
    const struct {
        sim::Vec3 rotation;
        float distance;
        sim::Vec3 expected;  // relative to the camera
    } cases[] = {
        {{0, 0, 0}, 5.0f, {0, 5, 0}},     // level, heading 0: along +y
        {{0, 0, 90}, 5.0f, {-5, 0, 0}},   // heading 90: along -x
        {{0, 0, 180}, 2.0f, {0, -2, 0}},
        {{90, 0, 0}, 8.0f, {0, 0, 8}},    // straight up
        {{-90, 0, 0}, 3.0f, {0, 0, -3}},  // straight down
    };
    // A camera away from the origin shows that the offset is added to its position: heading 90 at
    // distance 5 must give x = 100 - 5 = 95, with y and z unchanged.
    world.cameraPosition = {100, -200, 50};
    for (const auto& c : cases) {
        world.cameraRotation = c.rotation;
        const Vector3 p = PointAheadOfCamera(c.distance);
        // The tolerance allows for rounding, as the sine and cosine of these angles do not come
        // out as exact zeros.
        EXPECT_NEAR(p.x, 100 + c.expected.x, 1e-4) << c.rotation.x << "," << c.rotation.z;
        EXPECT_NEAR(p.y, -200 + c.expected.y, 1e-4) << c.rotation.x << "," << c.rotation.z;
        EXPECT_NEAR(p.z, 50 + c.expected.z, 1e-4) << c.rotation.x << "," << c.rotation.z;
    }
    EXPECT_EQ(host.CallsTo(0x0252D2B5582957A6).back().Int(0), 2) << "rotation order 2";
}

TEST_F(Spawning, PruneKeepsTheSurvivorsInOrderAndHandleZeroIsNeverKept) {
    SpawnedList list;
    int handles[3];
    for (int& h : handles) {
        h = world.Spawn(sim::EntityKind::Ped, 1, {});
        EXPECT_TRUE(list.Add(h));
    }
    // Handle 0 is refused when it is added, so the count stays at 3 and no prune is needed to drop
    // it.
    EXPECT_FALSE(list.Add(0));
    EXPECT_EQ(list.Count(), 3u);
    // Taking the middle one makes the prune close a gap: the third handle moves from index 2 to
    // index 1.
    world.Remove(handles[1]);
    EXPECT_EQ(list.Count(), 3u) << "a deletion shows only after the next prune";
    list.Prune();
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.At(0), handles[0]);
    EXPECT_EQ(list.At(1), handles[2]);
}

TEST_F(Spawning, ModelAlreadyLoadedReturnsWithoutYielding) {
    const std::uint32_t model = sim::GameHash("a_c_horse_arabian_white");
    world.SetModel(model, true, 0);
    EXPECT_TRUE(LoadModel(model));
    EXPECT_TRUE(host.Waits().empty());
    // One request and one call to the second native show that LoadModel succeeded on its first
    // look and did not go round a waiting loop.
    ASSERT_EQ(host.CallsTo(0xFA28FE3A6246FC30).size(), 1u);
    EXPECT_EQ(host.CallsTo(0xFA28FE3A6246FC30)[0].Int(1), 0);
    EXPECT_EQ(host.CallsTo(0x1283B8B89DD5D1B6).size(), 1u);
}

TEST_F(Spawning, GiveWeaponToPedArmsAndEquips) {
    const int ped = world.Spawn(sim::EntityKind::Ped, 1, {});
    const std::uint32_t weapon = sim::GameHash("WEAPON_REPEATER_CARBINE");
    // The same ped is used for both passes, so false has to come first: the "weapon in hand" mark
    // left by a true pass could still be there when its absence is checked.
    for (const bool inHand : {false, true}) {
        // Clearing the record makes index 0 below mean this pass's call.
        host.ClearCalls();
        GiveWeaponToPed(ped, weapon, 120, inHand, true);
        const auto give = host.CallsTo(0x5E3BDDBCB83F3D84).at(0);
        // Arguments are compared as raw 64-bit slots, so a float appears as its bit pattern;
        // 0x3F800000 is 1.0. Apart from the ped and weapon, only the fourth slot changes between
        // passes.
        const std::vector<std::uint64_t> expected = {static_cast<std::uint64_t>(ped), weapon, 120, inHand ? 1u : 0u,
                                                     1, 1, 0, 0x4E7C0000, 0x4E7E0000, 1, 100, 0x3F800000, 1};
        EXPECT_EQ(give.args, expected);
        const auto current = host.CallsTo(0xADF692B254977C0C).at(0);
        EXPECT_EQ(current.args, (std::vector<std::uint64_t>{static_cast<std::uint64_t>(ped), weapon, inHand ? 1u : 0u,
                                                             0, 1, 1}));
        // Still 120 after the second pass, not 240.
        EXPECT_EQ(world.Find(ped)->attributes.at("ammo " + std::to_string(weapon)), 120);
        EXPECT_EQ(world.Find(ped)->attributes.count("weapon in hand"), inHand ? 1u : 0u);
    }
}

}  // namespace
