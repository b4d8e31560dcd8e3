// Entities as the spawning pages leave them: released or deleted through the
// handle the trainer passes by address, and the forces applied to each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game_hash.h"
#include "host/natives.h"
#include "sim_host.h"
#include "world.h"

namespace {

// The releases and deletions take the address of a handle, so they can write to it, while
// kApplyForce takes the handle itself as the first of fourteen arguments.
constexpr std::uint64_t kReleaseEntity = 0x4971D2F8162B9674, kReleasePed = 0x2595DD4236549CE3,
                        kReleaseVehicle = 0x629BFA74418D6239, kDeleteEntity = 0x4CD38C78BD19A497,
                        kDeleteVehicle = 0xE20A909D8C4A70F8, kApplyForce = 0xF15E8F5D333F09C4;

// A handle as the trainer keeps it, with the four bytes after it watched.
struct HandleSlot {
    // The handle has to stay first with `after` directly behind it. Two four-byte integers leave
    // no padding, so a native that wrote eight bytes through &handle would change `after`.
    std::int32_t handle;
    // The default lets a slot be made from a handle alone, as in HandleSlot{target}, with the
    // pattern already in place.
    std::int32_t after = 0x5A5A5A5A;
};

bool Listed(const std::vector<int>& list, int handle) {
    return std::find(list.begin(), list.end(), handle) != list.end();
}

// Each row gets a world of its own with two entities of one kind, and only the target's handle
// goes to the native. The bystander shows that the call reaches no further than that handle.
TEST(EntityRelease, ClearsTheHandleAndLeavesTheEntityWhereDeletionRemovesIt) {
    const struct {
        const char* what;
        std::uint64_t native;
        sim::EntityKind kind;
        bool gone;  // the entity was removed before the call
        // Whether the target exists after the call. It is false both for a deletion and for an
        // entity that was already gone, and `deleted` below tells the two apart.
        bool stays;
    } cases[] = {
        {"entity released", kReleaseEntity, sim::EntityKind::Object, false, true},
        {"ped released", kReleasePed, sim::EntityKind::Ped, false, true},
        {"horse released as a ped", kReleasePed, sim::EntityKind::Horse, false, true},
        {"vehicle released", kReleaseVehicle, sim::EntityKind::Vehicle, false, true},
        {"entity deleted", kDeleteEntity, sim::EntityKind::Ped, false, false},
        {"vehicle deleted", kDeleteVehicle, sim::EntityKind::Vehicle, false, false},
        {"ped released after it vanished", kReleasePed, sim::EntityKind::Ped, true, false},
    };
    for (const auto& c : cases) {
        sim::Host host;
        sim::World world{host};
        const int target = world.Spawn(c.kind, sim::GameHash("a_m_m_valfarmer_01"), {1, 2, 3});
        const int bystander = world.Spawn(c.kind, sim::GameHash("a_m_m_valfarmer_01"), {4, 5, 6});
        // Removed before the count is taken, so the row for a vanished ped expects no change in
        // the count across the call.
        if (c.gone) world.Remove(target);
        const std::size_t before = world.All(c.kind).size();
        HandleSlot slot{target};
        NativeInvoke<void>(c.native, &slot.handle);
        EXPECT_EQ(slot.handle, 0) << c.what << ": the handle is cleared";
        EXPECT_EQ(slot.after, 0x5A5A5A5A) << c.what << ": only the handle's four bytes are written";
        // An ASSERT, because Find's result is dereferenced next. It leaves the whole test, so the
        // rows after a failing one are not run.
        ASSERT_EQ(world.Exists(target), c.stays) << c.what;
        if (c.stays) {
            EXPECT_TRUE(world.Find(target)->noLongerNeeded) << c.what;
            // Horses share the host's ped list. An object belongs to neither list, so its row
            // skips the lookup below although `list` is bound to the vehicles by then.
            const bool ped = c.kind == sim::EntityKind::Ped || c.kind == sim::EntityKind::Horse;
            const std::vector<int>& list = ped ? host.peds : host.vehicles;
            if (ped || c.kind == sim::EntityKind::Vehicle) {
                EXPECT_TRUE(Listed(list, target)) << c.what << ": still in the game's world list";
            }
        }
        ASSERT_TRUE(world.Exists(bystander)) << c.what;
        EXPECT_FALSE(world.Find(bystander)->noLongerNeeded) << c.what << ": only the entity given is released";
        // Only a deletion of a living target lowers the count by one. A release keeps the entity,
        // and the vanished ped was missing from `before` already.
        const bool deleted = !c.stays && !c.gone;
        EXPECT_EQ(world.All(c.kind).size(), before - (deleted ? 1 : 0))
            << c.what << ": nothing else created or removed";
    }
}

// Only the three release natives are given a null address here. Each must return without touching
// the ped, yet still leave its call in the host's trace.
TEST(EntityRelease, ANullAddressChangesNothing) {
    sim::Host host;
    sim::World world{host};
    const int ped = world.Spawn(sim::EntityKind::Ped, sim::GameHash("a_m_m_valfarmer_01"), {});
    // The cast gives NativeInvoke a pointer to a handle, the same argument type a real call
    // passes, where a bare nullptr would have a type of its own.
    for (const std::uint64_t native : {kReleaseEntity, kReleasePed, kReleaseVehicle})
        NativeInvoke<void>(native, static_cast<std::int32_t*>(nullptr));
    ASSERT_TRUE(world.Exists(ped));
    EXPECT_FALSE(world.Find(ped)->noLongerNeeded);
    // One call for each native in the loop. Spawning through World directly adds none to the
    // trace.
    EXPECT_EQ(host.Calls().size(), 3u);
}

// Pushes the handle, the flags, three numbers of force, three of offset, the bone and five
// switches widened to int: 1 + 1 + 3 + 3 + 1 + 5 = 14 arguments. The frame a Force holds is not
// passed, so the world has to take it from the host.
void ApplyForce(int entity, const sim::Force& f) {
    NativeInvoke<void>(kApplyForce, entity, f.flags, f.force.x, f.force.y, f.force.z, f.offset.x, f.offset.y,
                       f.offset.z, f.bone, static_cast<int>(f.directionRelative), static_cast<int>(f.ignoreUpVector),
                       static_cast<int>(f.forceRelative), static_cast<int>(f.p12), static_cast<int>(f.p13));
}

TEST(EntityForces, ListedPerEntityInCallOrder) {
    sim::Host host;
    sim::World world{host};
    const int ped = world.Spawn(sim::EntityKind::Ped, sim::GameHash("a_m_m_valfarmer_01"), {});
    const int horse = world.Spawn(sim::EntityKind::Horse, sim::GameHash("a_c_horse_arabian_white"), {});
    const int gone = 0x7777;  // no entity: the call is still kept under its handle
    // The first number in each Force repeats the row's frame. The comparison at the end therefore
    // also checks that the force was stamped with the frame of its call.
    const struct {
        std::uint64_t frame;
        int entity;
        sim::Force force;
    } calls[] = {
        {4, ped, {4, 1, {0, 0, 10}, {0, 0, 0}, 0, false, true, true, false, true}},
        {5, horse, {5, 3, {1.5f, -2, 3}, {0.25f, 0.5f, -0.75f}, 2, true, false, false, true, false}},
        {5, ped, {5, 1, {0, 5, 0}, {0, 0, 1}, 0, true, true, false, false, false}},
        {6, gone, {6, 0, {9, 9, 9}, {0, 0, 0}, 1, false, false, false, false, false}},
        {7, ped, {7, 1, {0, 0, -1}, {0, 0, 0}, 0, false, false, true, true, true}},
    };
    for (const auto& c : calls) {
        // The frame is set before the call, since the recorded force carries the frame current at
        // that moment.
        host.SetFrameForTests(c.frame);
        ApplyForce(c.entity, c.force);
        EXPECT_EQ(host.Calls().back().args.size(), 14u);
    }
    // Rows 0, 2 and 4 are the ped's, with the horse's call in between. Comparing whole vectors
    // checks the order and the number of forces as well as their values.
    const std::vector<sim::Force> pedForces = {calls[0].force, calls[2].force, calls[4].force};
    EXPECT_EQ(world.forces[ped], pedForces);
    EXPECT_EQ(world.forces[horse], std::vector<sim::Force>{calls[1].force});
    EXPECT_EQ(world.forces[gone], std::vector<sim::Force>{calls[3].force});
    // Counts entities and not calls: five calls went to three handles, one of which names no
    // entity.
    EXPECT_EQ(world.forces.size(), 3u);
    EXPECT_EQ(world.Find(ped)->position, sim::Vec3{}) << "a force moves nothing in the simulated world";
}

// Makes the call by hand with nativeInit, one push per argument and nativeCall, because
// NativeInvoke<void> gives no access to the result slots.
TEST(EntityForces, TheCallStillAnswersNothing) {
    sim::Host host;
    sim::World world{host};
    const int ped = world.Spawn(sim::EntityKind::Ped, sim::GameHash("a_m_m_valfarmer_01"), {});
    nativeInit(kApplyForce);
    // Floats travel as their bit patterns, so 0x41200000 is 10.0f in the force's z. The fourteen
    // slots spell out the first row of the test above: flags 1, no offset, bone 0, then the
    // switches 0, 1, 1, 0, 1.
    const std::uint64_t slots[] = {static_cast<std::uint64_t>(ped), 1, 0, 0, 0x41200000, 0, 0, 0, 0, 0, 1, 1, 0, 1};
    for (const std::uint64_t slot : slots) nativePush64(slot);
    const std::uint64_t* result = nativeCall();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(result[i], 0u) << "result slot " << i;
    EXPECT_EQ(world.forces[ped].size(), 1u);
}

// An entity taken away takes what it carried and did with it: a new one given
// its number starts with nothing.
TEST(EntityRemoval, ANumberHandedOutAgainCarriesNothingOfTheOldEntity) {
    const struct {
        const char* how;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*takeAway)(sim::World&, int);
    } cases[] = {
        {"removed", [](sim::World& w, int h) { w.Remove(h); }},
        {"vanished", [](sim::World& w, int h) { w.Vanish(h); }},
    };
    for (const auto& c : cases) {
        sim::Host host;
        sim::World world{host};
        // Switched on before anything is taken away, so that the freed number can go to the next
        // ped.
        world.ReuseHandles(true);
        const int old = world.Spawn(sim::EntityKind::Ped, sim::GameHash("a_m_m_valfarmer_01"), {});
        // These values all differ from those of a fresh ped, so anything left behind under the
        // number shows in the checks below.
        world.WeaponsOf(old).infiniteAmmo = true;
        world.WeaponsOf(old).ammoByType[0x38854A3B] = 40;
        world.ActivityOf(old).scenario = 0x1234;
        c.takeAway(world, old);
        const int again = world.Spawn(sim::EntityKind::Ped, sim::GameHash("a_m_m_valfarmer_01"), {});
        // Without the same number the checks below would look at an unrelated new ped and pass
        // without proving anything, so the row stops here.
        ASSERT_EQ(again, old) << c.how;
        EXPECT_FALSE(world.WeaponsOf(again).infiniteAmmo) << c.how;
        EXPECT_TRUE(world.WeaponsOf(again).ammoByType.empty()) << c.how;
        EXPECT_TRUE(world.ActivityOf(again).Idle()) << c.how;
    }
}

// Creations and removals keep the host's lists and the riders' references
// without walking the world: after every step of a long random mix of them, the
// lists are what a walk of the world in handle order gives (a vanished handle
// staying until the next creation or removal), what each entity rides or sits
// in is what the steps left (a removal clears it, a vanishing does not), and
// the occupant of each seat is the one a walk finds first.
TEST(EntityLists, FollowEveryCreationAndRemovalAsAWalkOfTheWorldWould) {
    // The walk gathers entities by these kinds and the spawning step picks one with random() % 5,
    // so a new kind has to be added here and to that number.
    const sim::EntityKind kinds[] = {sim::EntityKind::Ped, sim::EntityKind::Horse, sim::EntityKind::Vehicle,
                                     sim::EntityKind::Object, sim::EntityKind::Pickup};
    for (const bool reuse : {false, true}) {
        sim::Host host;
        sim::World world{host};
        // Three seats are numbered -1, 0 and 1, the range the entering step draws from.
        world.vehicleSeats = 3;
        // The seeds are fixed and mt19937 gives the same numbers everywhere, so the step named in
        // a failure comes up again on the next run.
        std::mt19937 random(reuse ? 7 : 11);
        // Gathers the entities anew on each call and sorts them by handle, which makes it the slow
        // but plain reference for the lists the world keeps up.
        const auto everything = [&] {
            std::vector<const sim::Entity*> out;
            for (const sim::EntityKind kind : kinds)
                for (const sim::Entity* e : world.All(kind)) out.push_back(e);
            std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->handle < b->handle; });
            return out;
        };
        const auto walk = [&](std::initializer_list<sim::EntityKind> listed) {
            std::vector<int> out;
            for (const sim::Entity* e : everything())
                if (std::find(listed.begin(), listed.end(), e->kind) != listed.end()) out.push_back(e->handle);
            return out;
        };
        // The lowest handle in the seat, or 0 for nobody. Vehicle 0 must be ruled out, because
        // everyone on foot has 0 as their vehicle and would match.
        const auto firstIn = [&](int vehicle, int seat) {
            for (const sim::Entity* e : everything())
                if (vehicle != 0 && e->vehicle == vehicle && e->seat == seat) return e->handle;
            return 0;
        };
        // Handles are never taken out, so later steps also act on entities already removed or
        // vanished, and a reused number can appear twice.
        std::vector<int> made;
        std::map<int, std::pair<int, int>> rides;  // handle: mount, vehicle, as the steps left them
        // Whatever the world starts with needs an entry too, or the count check after the first
        // step would fail.
        for (const sim::Entity* e : everything()) rides[e->handle] = {e->mount, e->vehicle};  // the player's ped
        std::vector<int> expectedPeds = host.peds, expectedVehicles = host.vehicles;
        for (int step = 0; step < 3000; ++step) {
            const std::string at = "step " + std::to_string(step) + (reuse ? ", handles reused" : "");
            // Reuse begins halfway, when the first 1500 steps have left gaps among the handles to
            // fill.
            if (step == 1500) world.ReuseHandles(reuse);
            // Both picks come from the same list and can be the same handle, so an entity may be
            // asked to mount or enter itself. Both are 0 until something was made.
            const int pick = made.empty() ? 0 : made[random() % made.size()];
            const int other = made.empty() ? 0 : made[random() % made.size()];
            // Set only by a creation or by a removal that found its entity. After any other step
            // the expected lists stay as they were, which is how a vanished handle remains in
            // them.
            bool relist = false;
            switch (random() % 7) {
                case 0:
                case 1: {
                    const int h = world.Spawn(kinds[random() % 5], 0x1234, {});
                    made.push_back(h);
                    rides[h] = {0, 0};
                    relist = true;
                    break;
                }
                case 2:
                    // Asked before the removal, when the answer still tells whether there is
                    // anything to remove. Removing a dead handle must change neither the lists nor
                    // the riders.
                    relist = world.Exists(pick);
                    world.Remove(pick);
                    if (!relist) break;
                    rides.erase(pick);
                    for (auto& [h, r] : rides) {
                        if (r.first == pick) r.first = 0;
                        if (r.second == pick) r.second = 0;
                    }
                    break;
                case 3:
                    world.Vanish(pick);
                    // Only the vanished entity's own entry goes. Those riding it keep its number,
                    // even if a later spawn is given that number.
                    rides.erase(pick);
                    break;
                case 4:
                    world.Mount(pick, other);
                    // The mount is taken as given, whether or not `other` still exists, and the
                    // rider's vehicle is left alone.
                    if (world.Exists(pick)) rides[pick].first = other;
                    break;
                case 5: {
                    // Cast to int before subtracting, because an unsigned 0 minus 1 would wrap to
                    // a huge number instead of giving seat -1.
                    const int seat = static_cast<int>(random() % 3) - 1;
                    // Looked up before entering, since afterwards the seat already belongs to the
                    // newcomer.
                    const int before = firstIn(other, seat);
                    if (!world.EnterVehicle(pick, other, seat)) break;
                    // The one who sat there is put out of the vehicle but keeps any mount, while
                    // the newcomer loses theirs. A refused entry changes nothing.
                    if (before != 0 && before != pick) rides[before].second = 0;
                    rides[pick] = {0, other};
                    break;
                }
                case 6: world.Place(other, {static_cast<float>(step), 0, 0}); break;
            }
            if (relist) {
                expectedPeds = walk({sim::EntityKind::Ped, sim::EntityKind::Horse});
                expectedVehicles = walk({sim::EntityKind::Vehicle});
            }
            ASSERT_EQ(host.peds, expectedPeds) << at;
            ASSERT_EQ(host.vehicles, expectedVehicles) << at;
            for (const sim::Entity* e : everything()) {
                // Checked before rides is indexed, because operator[] would add a pair of zeros
                // for an unknown handle and hide it.
                ASSERT_EQ(rides.count(e->handle), 1u) << at << ": " << e->handle;
                ASSERT_EQ(e->mount, rides[e->handle].first) << at << ": " << e->handle << " rides";
                ASSERT_EQ(e->vehicle, rides[e->handle].second) << at << ": " << e->handle << " sits in";
            }
            // Each seat checked costs a full walk, so this part runs on every hundredth step, 30
            // times in each pass.
            if (step % 100 != 0) continue;
            for (const sim::Entity* e : everything())
                for (int seat = -1; e->kind == sim::EntityKind::Vehicle && seat < e->seats - 1; ++seat)
                    ASSERT_EQ(world.Occupant(e->handle, seat), firstIn(e->handle, seat)) << at << ", seat " << seat;
        }
        if (reuse) {
            // The lowest free handle comes back.
            int lowest = 0x100;
            // Relies on handle order: with 0x100, 0x101 and 0x103 taken, `lowest` moves up twice
            // and stops at 0x102.
            for (const sim::Entity* e : everything()) lowest += e->handle == lowest ? 1 : 0;
            EXPECT_EQ(world.Spawn(sim::EntityKind::Pickup, 0x1234, {}), lowest);
        }
    }
}

}  // namespace
