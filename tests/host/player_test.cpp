// "Player Options" in the simulated game: the statistics switch set by hand in
// the file, the cash drop with models that load late or never, and switches
// that start from the file.
#include <algorithm>

#include "trainer_session.h"
#include "world.h"

namespace {

// Checks the switches of one menu page by what they leave behind: calls in the host's log, pickups
// and player state in the world, and tick marks on the hud. Switches are turned on by tapping a
// row, by writing the settings file while the game runs, or by starting with a file that already
// has them. The cash drop tests first tell the world how many frames the model takes to load, then
// compare the frames of the request and the first pickup.
constexpr std::uint64_t kRequestModel = 0xFA28FE3A6246FC30, kReleaseModel = 0x4AD96EF928BD4F9A,
                        kCreatePickup = 0x673966A0C0FD7171, kDeleteObject = 0x931914268722C263;

struct PlayerOptionsTest : TrainerTest {
    sim::World world{host};

    void OpenPlayerOptions() {
        OpenMenu();
        Tap(vk::Num2);
        Tap(vk::Num5);
        host.RunFrames(1);
        ASSERT_EQ(SubtitleShown(), "Player Options");
    }
    void GoToRow(const std::string& label) {
        // Sixty taps at most, so a label that is not on the page ends in the failed check below
        // and not in an endless loop.
        for (int i = 0; i < 60 && CurrentRow() != label; ++i) Tap(vk::Num2);
        ASSERT_EQ(CurrentRow(), label);
    }
    std::size_t Ticks() const {
        const auto sprites = hud.Sprites();
        // Each tick drawn marks a switch shown as on, so the count tells whether the row just used
        // is on.
        return static_cast<std::size_t>(std::count_if(sprites.begin(), sprites.end(), [](const sim::DrawnSprite& s) {
            return s.name == "scoretimer_generic_tick";
        }));
    }
    std::size_t Pickups() const { return world.All(sim::EntityKind::Pickup).size(); }
};

TEST_F(PlayerOptionsTest, StatisticsSwitchSetByHandShowsTheStoredLevelsNextFrame) {
    Start();
    OpenPlayerOptions();
    GoToRow("Player Stats Must Be Active To view");
    // Written while the trainer is running, so it has to notice the change in the file by itself;
    // no key is pressed for it.
    game.Write("Dustveil.ini", "[Player Stats]\nSave Player Stats=True\n");
    host.RunFrames(2);
    const auto labels = RowLabels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Player Stats Must Be Active To view"), 0);
    EXPECT_EQ(CurrentRow(), "Health Level");
    GoToRow("Dead Eye Ability Level");
    for (const char* row : {"Health Level", "Stamina Level", "Dead Eye Level", "Dead Eye Ability Level"})
        EXPECT_NE(std::find(RowLabels().begin(), RowLabels().end(), row), RowLabels().end()) << row;
    const auto texts = hud.Texts();
    const auto zeros = std::count_if(texts.begin(), texts.end(), [](const sim::DrawnText& t) { return t.text == "[ 0 ]"; });
    // Three levels at 0 and the ability at 1 account for the four rows.
    EXPECT_EQ(zeros, 3);
    EXPECT_TRUE(hud.FindText("[ 1 ]").has_value()) << "dead eye ability defaults to 1";
    EXPECT_EQ(world.me.deadEyeAbilityLevel, 1);
}

TEST_F(PlayerOptionsTest, CashDropWithAModelThatLoadsAfterThreeFramesAndTurningItOff) {
    world.SetModel("p_inv_treasuregoldbar01x", true, 3);
    Start();
    OpenPlayerOptions();
    GoToRow("Cash Drop");
    // Drops the calls made so far, so that index 0 below is the first request and the first pickup
    // of the cash drop itself.
    host.ClearCalls();
    Tap(vk::Num5);
    host.RunFrames(10);
    const auto requests = host.CallsTo(kRequestModel);
    const auto created = host.CallsTo(kCreatePickup);
    ASSERT_FALSE(requests.empty());
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(created[0].frame, requests[0].frame + 3) << "the script waited for the model";
    EXPECT_EQ(Pickups(), created.size());
    EXPECT_EQ(host.CallsTo(kReleaseModel).size(), created.size());
    const auto pickup = world.All(sim::EntityKind::Pickup).front();
    EXPECT_EQ(pickup->attributes.at("regeneration"), 10);
    EXPECT_EQ(pickup->attributes.at("amount"), 1000);
    // While the model loads the script waits and the menu draws nothing; from
    // here on it loads at once, one pickup a frame.
    world.SetModel("p_inv_treasuregoldbar01x", true, 0);
    // Lets a load that began under the old three-frame setting finish before the pickups are
    // counted.
    host.RunFrames(4);
    const std::size_t before = Pickups();
    host.RunFrames(3);
    EXPECT_EQ(Pickups(), before + 3) << "one pickup every frame";
    EXPECT_EQ(Ticks(), 1u);

    Tap(vk::Num5);
    EXPECT_EQ(Pickups(), 0u) << "every pickup removed";
    // Both counts start at ClearCalls(), so equal numbers mean one delete for each pickup ever
    // created by the switch.
    EXPECT_EQ(host.CallsTo(kDeleteObject).size(), host.CallsTo(kCreatePickup).size());
    EXPECT_EQ(Ticks(), 0u);
}

TEST_F(PlayerOptionsTest, CashDropWithAModelThatNeverLoadsSwitchesItselfOff) {
    world.SetModel("p_inv_treasuregoldbar01x", true, -1);
    Start();
    OpenPlayerOptions();
    GoToRow("Cash Drop");
    host.ClearCalls();
    Tap(vk::Num5);
    host.RunFrames(400);  // well past the few seconds a model may take
    // At about 17 ms a frame, 400 frames are some 6.8 seconds. A switch left on would have asked
    // for the model again in that time.
    EXPECT_EQ(host.CallsTo(kRequestModel).size(), 1u) << "given up once, not retried every frame";
    EXPECT_EQ(host.CallsTo(kReleaseModel).size(), 1u);
    EXPECT_EQ(Pickups(), 0u);
    EXPECT_EQ(Ticks(), 0u) << "the switch is off";
    // The script goes on: the menu still moves.
    Tap(vk::Num2);
    EXPECT_NE(CurrentRow(), "Cash Drop");
}

TEST_F(PlayerOptionsTest, SwitchesFromTheFileActFromTheFirstFrame) {
    // The menu stays closed in this test, so whatever acts below comes from the file alone.
    Start("[Toggles]\nPlayer : God Mode=True\nPlayer : Ignored By Everyone=True\nWanted : Never Wanted=True\n"
          "[Integers & Floats]\nPlayer : Scale=1.5\n");
    const auto god = host.CallsTo(0xFEBEEBC9CBDF4B12);
    ASSERT_FALSE(god.empty());
    EXPECT_EQ(god.front().frame, 1u);
    EXPECT_EQ(god.front().Int(1), 1);
    EXPECT_TRUE(world.me.everyoneIgnores);
    EXPECT_FLOAT_EQ(world.me.wantedMultiplier, 0.0f);
    EXPECT_FLOAT_EQ(world.Find(world.playerPed)->scale, 1.5f);
}

}  // namespace
