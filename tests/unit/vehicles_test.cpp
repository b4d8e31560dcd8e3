// The vehicle area against the simulated world: spawning from the catalogue,
// the four rows that act on the vehicle spawned last, deleting and pruning.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/vehicles/vehicles.h"
#include "game_hash.h"
#include "sim_host.h"
#include "world.h"

namespace {

namespace native {
constexpr std::uint64_t Create = 0xAF35D0D2583051B0, Mission = 0xDC19C288082E586E, Release = 0x4AD96EF928BD4F9A,
                        Request = 0xFA28FE3A6246FC30, OnGround = 0x7263332501E07F52, IntoSeat = 0xF75B0D629E1C063D,
                        Explode = 0x75DCED9EEC5769D7, Delete = 0xE20A909D8C4A70F8, NoLongerNeeded = 0x629BFA74418D6239;
}  // namespace native

void ResetVehicles() {
    LastSpawnedVehicle = 0;
    SpawnedVehicles.handles.clear();
}

struct Vehicles : ::testing::Test {
    sim::Host host;
    sim::World world{host};

    Vehicles() {
        ResetVehicles();
        host.SetStrictNatives(true);
        host.SetFrameForTests(1); memo::ForgetAll();
    }
    ~Vehicles() override { ResetVehicles(); }
    // A frame's pruning, as FeatureTick runs it.
    void NextFrame() {
        host.SetFrameForTests(host.Frame() + 1); memo::ForgetAll();
        PruneSpawnedVehicles();
    }
    sim::Entity& Me() { return *world.Find(world.playerPed); }
    // The four rows that act on the last vehicle, each once.
    void UseEveryLastVehicleRow() {
        SetVehicleOnGround();
        WarpIntoVehicle();
        ExplodeVehicle();
        DeleteLastSpawnedVehicle();
    }
    std::size_t CallsToLastVehicleNatives() const {
        std::size_t n = 0;
        for (const std::uint64_t hash :
             {native::OnGround, native::IntoSeat, native::Explode, native::Delete, native::NoLongerNeeded})
            n += host.CallsTo(hash).size();
        return n;
    }
};

TEST_F(Vehicles, SpawnCreatesTheVehicleFiveUnitsEastAndKeepsIt) {
    Me().position = {10.0f, 20.0f, 30.0f};
    Me().heading = 90.0f;
    world.cameraRotation = {0, 0, 135.0f};  // 45 degrees left of the player's own heading
    const std::uint32_t model = sim::GameHash("armoredCar01x");

    SpawnVehicle("armoredCar01x");

    ASSERT_EQ(host.CallsTo(native::Create).size(), 1u);
    const auto create = host.CallsTo(native::Create)[0];
    EXPECT_EQ(create.args.size(), 9u);
    EXPECT_EQ(create.args[0], model);
    EXPECT_FLOAT_EQ(create.Float(1), 15.0f) << "along the world's x axis, whatever the facing";
    EXPECT_FLOAT_EQ(create.Float(2), 20.0f);
    EXPECT_FLOAT_EQ(create.Float(3), 30.0f);
    EXPECT_FLOAT_EQ(create.Float(4), 45.0f) << "the camera's heading relative to the player";
    EXPECT_EQ(std::vector<std::uint64_t>(create.args.begin() + 5, create.args.end()),
              (std::vector<std::uint64_t>{0, 1, 0, 0}));

    const auto vehicles = world.All(sim::EntityKind::Vehicle);
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_EQ(vehicles[0]->model, model);
    EXPECT_EQ(LastSpawnedVehicle, vehicles[0]->handle);
    ASSERT_EQ(SpawnedVehicles.Count(), 1u);
    EXPECT_EQ(SpawnedVehicles.At(0), vehicles[0]->handle);
    EXPECT_EQ(vehicles[0]->attributes.at("mission entity"), 1);
    EXPECT_EQ(host.CallsTo(native::Mission).at(0).args,
              (std::vector<std::uint64_t>{static_cast<std::uint64_t>(vehicles[0]->handle), 1, 1}));
    EXPECT_EQ(host.CallsTo(native::Release).size(), 1u) << "the model is released once the vehicle exists";
    EXPECT_FALSE(world.ModelOf(model).requestedAt.has_value());
}

// Either model test alone keeps the model from being loaded: nothing is
// requested, created or released, and the last vehicle stays as it was.
TEST_F(Vehicles, EachModelTestRejectsOnItsOwn) {
    const struct {
        bool inImage, vehicle, created;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "in image " << c.inImage << ", vehicle " << c.vehicle);
        ResetVehicles();
        host.ClearCalls();
        const std::uint32_t model = sim::GameHash("hotAirBalloon01");
        world.SetModel(model, c.inImage, 0);
        world.ModelOf(model).vehicle = c.vehicle;

        SpawnVehicle("hotAirBalloon01");

        EXPECT_EQ(host.CallsTo(native::Request).size(), c.created ? 1u : 0u);
        EXPECT_EQ(host.CallsTo(native::Create).size(), c.created ? 1u : 0u);
        EXPECT_EQ(host.CallsTo(native::Release).size(), c.created ? 1u : 0u);
        EXPECT_EQ(SpawnedVehicles.Count(), c.created ? 1u : 0u);
        EXPECT_EQ(LastSpawnedVehicle != 0, c.created);
    }
}

// A creation the game refuses keeps nothing: the last vehicle stays the one before.
TEST_F(Vehicles, RefusedCreationKeepsTheLastVehicleAndReleasesTheModel) {
    SpawnVehicle("cart01");
    const int first = LastSpawnedVehicle;
    ASSERT_NE(first, 0);
    host.ClearCalls();
    world.failCreations = true;

    SpawnVehicle("cart02");

    EXPECT_EQ(host.CallsTo(native::Create).size(), 1u);
    EXPECT_TRUE(host.CallsTo(native::Mission).empty()) << "nothing is set up on handle 0";
    EXPECT_EQ(host.CallsTo(native::Release).size(), 1u);
    EXPECT_EQ(LastSpawnedVehicle, first);
    EXPECT_EQ(SpawnedVehicles.Count(), 1u);
}

// The same row twice makes two vehicles; "Delete Last Spawned" takes only the
// second, and the list shows it from the next frame's prune.
TEST_F(Vehicles, DeleteLastRemovesOnlyTheSecondAndTheCountFollowsNextFrame) {
    SpawnVehicle("coach2");
    SpawnVehicle("coach2");
    const int first = SpawnedVehicles.At(0), second = SpawnedVehicles.At(1);
    ASSERT_NE(first, second);
    ASSERT_EQ(LastSpawnedVehicle, second);

    DeleteLastSpawnedVehicle();

    EXPECT_FALSE(world.Exists(second));
    EXPECT_TRUE(world.Exists(first));
    EXPECT_EQ(LastSpawnedVehicle, 0) << "a deleted vehicle is no longer the last one";
    const auto deleted = host.CallsTo(native::Delete), released = host.CallsTo(native::NoLongerNeeded);
    ASSERT_EQ(deleted.size(), 1u);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(deleted[0].args[0], released[0].args[0]) << "both steps take the address of the same handle";
    EXPECT_EQ(SpawnedVehicles.Count(), 2u) << "unchanged until the next frame";
    NextFrame();
    ASSERT_EQ(SpawnedVehicles.Count(), 1u);
    EXPECT_EQ(SpawnedVehicles.At(0), first);

    // The handle is gone: the rows act on nothing, not even the first vehicle.
    host.ClearCalls();
    UseEveryLastVehicleRow();
    EXPECT_EQ(CallsToLastVehicleNatives(), 0u);
    EXPECT_TRUE(world.Exists(first));
    EXPECT_FALSE(world.Find(first)->dead);
}

TEST_F(Vehicles, DeleteAllRemovesEveryVehicleThroughItsOwnEntry) {
    for (const char* name : {"buggy01", "buggy02", "buggy03"}) SpawnVehicle(name);
    const std::vector<int> spawned = SpawnedVehicles.handles;

    DeleteAllSpawnedVehicles();

    for (const int v : spawned) EXPECT_FALSE(world.Exists(v)) << v;
    EXPECT_EQ(host.CallsTo(native::Delete).size(), 3u);
    EXPECT_EQ(host.CallsTo(native::NoLongerNeeded).size(), 3u);
    EXPECT_EQ(SpawnedVehicles.Count(), 3u) << "nothing is taken off the list but by pruning";
    EXPECT_EQ(LastSpawnedVehicle, 0);
    NextFrame();
    EXPECT_EQ(SpawnedVehicles.Count(), 0u);
}

// The number of a deleted vehicle comes back for another one, here the wagon
// the player drives: none of the four rows may touch it.
TEST_F(Vehicles, AStaleHandleActsOnNothingWhenTheGameReusesItsNumber) {
    world.ReuseHandles(true);
    const struct {
        const char* name;
        void (*deleteIt)();
    } cases[] = {
        {"after Delete All Spawned", DeleteAllSpawnedVehicles},
        {"after Delete Last Spawned", DeleteLastSpawnedVehicle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetVehicles();
        SpawnVehicle("wagon02x");
        const int spawned = LastSpawnedVehicle;
        ASSERT_NE(spawned, 0);
        c.deleteIt();
        NextFrame();
        const int wagon = world.Spawn(sim::EntityKind::Vehicle, sim::GameHash("wagon04x"), {1, 2, 3});
        ASSERT_EQ(wagon, spawned) << "the game handed out the same number again";
        ASSERT_TRUE(world.EnterVehicle(world.playerPed, wagon, -1));
        host.ClearCalls();

        UseEveryLastVehicleRow();

        EXPECT_EQ(CallsToLastVehicleNatives(), 0u);
        ASSERT_TRUE(world.Exists(wagon));
        EXPECT_FALSE(world.Find(wagon)->dead);
        EXPECT_EQ(world.Occupant(wagon, -1), world.playerPed);
        world.Remove(wagon);
    }
}

// A vehicle that went away by other means (the game cleared it up) is not
// acted on either, even before the prune drops it from the list.
TEST_F(Vehicles, NoVehicleEverOrOneThatVanishedActsOnNothing) {
    UseEveryLastVehicleRow();
    EXPECT_EQ(CallsToLastVehicleNatives(), 0u) << "handle 0: none spawned yet";

    SpawnVehicle("canoe");
    world.Remove(LastSpawnedVehicle);
    host.ClearCalls();
    UseEveryLastVehicleRow();
    EXPECT_EQ(CallsToLastVehicleNatives(), 0u);
}

TEST_F(Vehicles, RowsActOnTheLastVehicleWithTheirArguments) {
    world.ground = sim::GroundBelow(-1000.0f, 112.5f);
    Me().position = {0, 0, 118.0f};
    SpawnVehicle("stagecoach001x");
    const int v = LastSpawnedVehicle;
    const auto slot = static_cast<std::uint64_t>(v);

    SetVehicleOnGround();
    EXPECT_EQ(host.CallsTo(native::OnGround).at(0).args, (std::vector<std::uint64_t>{slot, 0x3F800000}));
    EXPECT_FLOAT_EQ(world.Find(v)->position.z, 112.5f);

    WarpIntoVehicle();
    // Seat -1 is pushed as a 32-bit value: zeros in the slot's high half.
    EXPECT_EQ(host.CallsTo(native::IntoSeat).at(0).args,
              (std::vector<std::uint64_t>{static_cast<std::uint64_t>(world.playerPed), slot, 0xFFFFFFFF}));
    EXPECT_EQ(world.Occupant(v, -1), world.playerPed) << "the driver's seat";
    EXPECT_EQ(Me().vehicle, v);

    ExplodeVehicle();
    // Five arguments: a missing fifth would be whatever the previous call left there.
    EXPECT_EQ(host.CallsTo(native::Explode).at(0).args, (std::vector<std::uint64_t>{slot, 1, 0, 1, 0}));
    EXPECT_TRUE(world.Find(v)->dead);
    EXPECT_EQ(LastSpawnedVehicle, v) << "a wreck is still the last vehicle";
}

// The simulated seats the warp relies on: the driver's seat is -1, a seat the
// vehicle lacks takes nobody, and whoever sat in a seat leaves it.
TEST_F(Vehicles, SimulatedSeats) {
    world.vehicleSeats = 2;
    const int wagon = world.Spawn(sim::EntityKind::Vehicle, 1, {5, 5, 5});
    const int horse = world.Spawn(sim::EntityKind::Horse, 2, {});
    const int other = world.Spawn(sim::EntityKind::Ped, 3, {});
    const struct {
        int ped, vehicle, seat;
        bool enters;
    } cases[] = {
        {other, wagon, -1, true},
        {world.playerPed, wagon, 1, false},  // two seats: -1 and 0
        {world.playerPed, wagon, -2, false},
        {world.playerPed, horse, -1, false},
        {world.playerPed, wagon, 0, true},
        {world.playerPed, wagon, -1, true},  // takes the driver's seat from the other ped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat);
        EXPECT_EQ(world.EnterVehicle(c.ped, c.vehicle, c.seat), c.enters);
    }
    EXPECT_EQ(world.Occupant(wagon, -1), world.playerPed);
    EXPECT_EQ(world.Occupant(wagon, 0), 0);
    EXPECT_EQ(world.Find(other)->vehicle, 0);
    EXPECT_EQ(Me().position, (sim::Vec3{5, 5, 5}));
}

}  // namespace
