// The vehicle page as the game runs it: reached from the main page, spawning
// from its catalogue rows, its count kept by the per-frame pruning, and a
// model that never loads.
#include "features/peds/spawning.h"
#include "game_hash.h"
#include "trainer_session.h"
#include "world.h"

namespace {

constexpr std::uint64_t kCreateVehicle = 0xAF35D0D2583051B0, kReleaseModel = 0x4AD96EF928BD4F9A;
constexpr int kFirstCatalogueRow = 7;

struct VehicleSession : ::testing::Test, TrainerSession {
    sim::World world{host};

    void OpenVehicleOptions() {
        OpenMenu();
        Taps(vk::Num2, 7);
        Tap(vk::Num5);
        host.RunFrames(1);
    }
    std::size_t Vehicles() const { return world.All(sim::EntityKind::Vehicle).size(); }
    bool Shows(const std::string& text) const { return hud.FindText("~italic~" + text).has_value(); }
};

TEST_F(VehicleSession, PageListsTheActionsTheCountAndEveryModel) {
    Start();
    OpenVehicleOptions();
    EXPECT_EQ(SubtitleShown(), "Vehicle Options");
    EXPECT_EQ(Counter(), "1 of 120");
    EXPECT_EQ(RowLabels(),
              (std::vector<std::string>{"Set On Ground", "Warp Into Vehicle", "Explode Vehicle", "Delete Last Spawned",
                                        "Delete All Spawned", "armoredCar01x", "armoredCar03x", "ArmySupplyWagon",
                                        "boatSteam02x", "bountywagon01x"}));
    EXPECT_TRUE(Shows("Vehicles Spawned : 0"));
    Tap(vk::Num8);  // wraps to the last row
    EXPECT_EQ(CurrentRow(), "winterSteamer");
    EXPECT_EQ(Counter(), "120 of 120");
}

TEST_F(VehicleSession, TwoSpawnsThenDeleteLastCountedFromTheNextFrame) {
    Start();
    OpenVehicleOptions();
    Taps(vk::Num2, kFirstCatalogueRow - 2);  // the heading is passed over
    ASSERT_EQ(CurrentRow(), "armoredCar01x");
    Taps(vk::Num5, 2);
    EXPECT_EQ(Vehicles(), 2u);
    EXPECT_EQ(SubtitleShown(), "Vehicle Options") << "the page stays open";
    EXPECT_TRUE(Shows("Vehicles Spawned : 2"));

    Taps(vk::Num8, 2);  // up over the heading, then onto "Delete Last Spawned"
    ASSERT_EQ(CurrentRow(), "Delete Last Spawned");
    host.KeyDown(vk::Num5);
    host.RunFrames(1);
    host.KeyUp(vk::Num5);
    host.RunFrames(1);  // the row acts in this frame, before the heading is drawn
    EXPECT_EQ(Vehicles(), 1u);
    EXPECT_TRUE(Shows("Vehicles Spawned : 2")) << "the list is pruned in the next frame";
    host.RunFrames(1);
    EXPECT_TRUE(Shows("Vehicles Spawned : 1"));
}

// A model the game never streams in holds the script only so long: nothing is
// created, the model is released and the menu runs on.
TEST_F(VehicleSession, AModelThatNeverLoadsCreatesNothing) {
    Start();
    world.SetModel("armoredCar01x", true, -1);
    OpenVehicleOptions();
    Taps(vk::Num2, kFirstCatalogueRow - 2);
    host.ClearCalls();
    Tap(vk::Num5);
    // The row yields a frame at a time while it waits; it gives up after its time limit.
    host.RunFrames(kModelLoadTimeoutMs / 16 + 3);
    EXPECT_EQ(Vehicles(), 0u);
    EXPECT_TRUE(host.CallsTo(kCreateVehicle).empty());
    ASSERT_EQ(host.CallsTo(kReleaseModel).size(), 1u);
    EXPECT_EQ(host.CallsTo(kReleaseModel)[0].args[0], sim::GameHash("armoredCar01x"));
    EXPECT_TRUE(Shows("Vehicles Spawned : 0"));
    Tap(vk::Num2);
    EXPECT_EQ(CurrentRow(), "armoredCar03x");
}

}  // namespace
