// What the world does on its own after a call: a ped whose tasks are cleared
// at once is off his horse, and an explosion kills the peds near it.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_hash.h"
#include "host/natives.h"
#include "sim_host.h"
#include "world.h"

namespace {

// Checks the side effects that a native call has on entities other than its plain result. Each
// test places entities around the origin or on a horse, invokes one native by hash and then reads
// the entities back through World::Find. Positions are chosen so that distance, kind or
// invincibility alone decides the outcome for each entity.
constexpr std::uint64_t kClearTasks = 0xE1EF3C1216AFF2CD, kClearTasksNow = 0xAAA34F8A7CB32098,
                        kExplosion = 0xD84A917A64D4D016, kSetPlayerInvincible = 0xFEBEEBC9CBDF4B12;

TEST(WorldEffects, ClearingTasksAtOnceDismountsTheRiderButAPlainClearDoesNot) {
    const struct {
        const char* what;
        std::uint64_t native;
        bool player;
        bool stillRiding;
    } cases[] = {
        {"a ped's tasks cleared at once", kClearTasksNow, false, false},
        {"the player's tasks cleared at once", kClearTasksNow, true, false},
        {"a ped's tasks cleared", kClearTasks, false, true},
    };
    for (const auto& c : cases) {
        sim::Host host;
        sim::World world{host};
        // The player gets his horse through GiveSaddleHorse and other riders get a spawned one, so
        // the dismount is checked for both kinds of mount.
        const int horse = c.player ? world.GiveSaddleHorse({5, 0, 0}) : world.Spawn(sim::EntityKind::Horse, 1, {5, 0, 0});
        const int rider = c.player ? world.playerPed : world.Spawn(sim::EntityKind::Ped, 2, {5, 0, 0});
        world.Mount(rider, horse);
        NativeInvoke<void>(c.native, rider, 1, 1);
        // A mount of 0 means on foot; otherwise the rider is still in the saddle.
        EXPECT_EQ(world.Find(rider)->mount != 0, c.stillRiding) << c.what;
        EXPECT_TRUE(world.Exists(horse)) << c.what << ": the horse stays";
    }
}

TEST(WorldEffects, AnExplosionKillsThePedsWithinItsReachOnly) {
    sim::Host host;
    sim::World world{host};
    const int near = world.Spawn(sim::EntityKind::Ped, 1, {3, 0, 0});
    const int nearHorse = world.Spawn(sim::EntityKind::Horse, 1, {0, 4, 0});
    // Exactly on the radius, so a strict less-than would spare this ped. The horse at 4 and the
    // ped at 5.5 bracket the radius from either side.
    const int edge = world.Spawn(sim::EntityKind::Ped, 1, {0, 0, sim::World::kExplosionKillRadius});
    const int far = world.Spawn(sim::EntityKind::Ped, 1, {0, 5.5f, 0});
    const int guarded = world.Spawn(sim::EntityKind::Ped, 1, {1, 0, 0});
    world.Find(guarded)->attributes["invincible"] = 1;
    const int wagon = world.Spawn(sim::EntityKind::Vehicle, 1, {0, 1, 0});
    // One unit from the blast, well inside the reach, so only invincibility can save him.
    world.Place(world.playerPed, {0, -1, 0});
    NativeInvoke<void>(kSetPlayerInvincible, world.player, 1);
    NativeInvoke<void>(kExplosion, world.playerPed, 0.0f, 0.0f, 0.0f, 2, 1.0f, 1, 0, 1.0f);
    EXPECT_TRUE(world.Find(near)->dead);
    EXPECT_EQ(world.Find(near)->attributes["health"], 0);
    EXPECT_TRUE(world.Find(nearHorse)->dead);
    EXPECT_TRUE(world.Find(edge)->dead) << "the reach is inclusive";
    EXPECT_FALSE(world.Find(far)->dead);
    EXPECT_FALSE(world.Find(guarded)->dead) << "an invincible ped lives";
    EXPECT_FALSE(world.Find(wagon)->dead) << "a vehicle is no ped";
    EXPECT_FALSE(world.Find(world.playerPed)->dead) << "the player with God Mode lives";
    // The second blast repeats the first with the same arguments, so the player's death can come
    // only from this switch.
    NativeInvoke<void>(kSetPlayerInvincible, world.player, 0);
    NativeInvoke<void>(kExplosion, world.playerPed, 0.0f, 0.0f, 0.0f, 2, 1.0f, 1, 0, 1.0f);
    EXPECT_TRUE(world.Find(world.playerPed)->dead) << "without it he does not";
    EXPECT_EQ(world.explosions.size(), 2u);
}

}  // namespace
