// The model change as the game runs it: the pages reached from "Player
// Options", and a model that takes frames to load, or never loads, while the
// script waits for it.
#include "trainer_session.h"
#include "game_hash.h"
#include "world.h"

namespace {

constexpr int kModelChangeGlobal = 1935632;
constexpr std::uint64_t kRequest = 0xFA28FE3A6246FC30, kSetModel = 0xED40380076A31506,
                        kRelease = 0x4AD96EF928BD4F9A, kOutfit = 0x283978A15512B2FE;
constexpr std::uint32_t kJohn = sim::GameHash("player_three");

struct ModelSession : ::testing::Test, TrainerSession {
    sim::World world{host};

    // Moves the cursor down until the row is current; false if it never is.
    bool CursorTo(const std::string& label) {
        for (int i = 0; i < 60 && CurrentRow() != label; ++i) Tap(vk::Num2);
        return CurrentRow() == label;
    }
    // "Player Options", then its row that opens `page`.
    void OpenFromPlayerOptions(const std::string& row) {
        Start();
        OpenMenu();
        Tap(vk::Num2);
        Tap(vk::Num5);
        host.RunFrames(1);
        ASSERT_EQ(SubtitleShown(), "Player Options");
        ASSERT_TRUE(CursorTo(row));
        Tap(vk::Num5);
        host.RunFrames(1);
    }
    // The cursor on "John Marston" of the "Players" category, ready to choose.
    void ReadyToChooseJohn() {
        OpenFromPlayerOptions("Change Model");
        ASSERT_EQ(SubtitleShown(), "Change Model");
        Taps(vk::Num6, 2);
        ASSERT_TRUE(hud.FindText("[ Players ]").has_value());
        ASSERT_TRUE(CursorTo("John Marston"));
    }
    // Select pressed and let go; the row acts in the frame after the release.
    void Choose() {
        host.KeyDown(vk::Num5);
        host.RunFrames(1);
        host.KeyUp(vk::Num5);
        host.RunFrames(1);
    }
};

TEST_F(ModelSession, PagesOpenFromPlayerOptions) {
    OpenFromPlayerOptions("Movement Styles");
    EXPECT_EQ(SubtitleShown(), "Movement Style");
    EXPECT_EQ(RowLabels().at(0), "Catagory");
    EXPECT_EQ(RowLabels().at(1), "algie");
    EXPECT_EQ(Counter(), "1 of 21");
    Tap(vk::Num0);
    ASSERT_TRUE(CursorTo("Change Model"));
    Tap(vk::Num5);
    host.RunFrames(1);
    EXPECT_EQ(SubtitleShown(), "Change Model");
    EXPECT_EQ(RowLabels().at(0), "Model Category");
    EXPECT_EQ(RowLabels().at(1), "Alligator 01");
    EXPECT_EQ(Counter(), "1 of 99");
}

// The script waits a frame at a time while the model loads, then the player
// takes it and the new ped gets the outfit.
TEST_F(ModelSession, ModelLoadingOverFramesIsWaitedFor) {
    ReadyToChooseJohn();
    world.SetModel(kJohn, true, 3);
    host.Global(kModelChangeGlobal) = 77;
    const int before = world.playerPed;
    host.ClearCalls();
    Choose();
    host.RunFrames(5);

    const auto requests = host.CallsTo(kRequest);
    const auto changes = host.CallsTo(kSetModel);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].frame, requests[0].frame + 3) << "three frames waited";
    EXPECT_EQ(host.Global(kModelChangeGlobal), 0u);
    ASSERT_NE(world.playerPed, before);
    EXPECT_EQ(world.Find(world.playerPed)->model, kJohn);
    EXPECT_EQ(host.CallsTo(kOutfit).at(0).Int(0), world.playerPed);
    EXPECT_EQ(host.CallsTo(kRelease).size(), 1u);
    EXPECT_EQ(SubtitleShown(), "Change Model") << "the menu runs on";
}

// A model the game never streams in: the wait ends after five seconds, the
// model is released and the player keeps his ped.
TEST_F(ModelSession, ModelThatNeverLoadsIsGivenUp) {
    ReadyToChooseJohn();
    world.SetModel(kJohn, true, -1);
    const int before = world.playerPed;
    host.ClearCalls();
    Choose();
    const std::uint64_t start = host.NowMs();
    ASSERT_TRUE(host.RunUntil([&] { return !host.CallsTo(kRelease).empty(); }, 400));
    EXPECT_GE(host.NowMs() - start, 5000u);
    EXPECT_TRUE(host.CallsTo(kSetModel).empty());
    EXPECT_TRUE(host.CallsTo(kOutfit).empty());
    EXPECT_EQ(world.playerPed, before);
    EXPECT_EQ(world.me.modelChanges, 0);
    // The menu answers again.
    Tap(vk::Num8);
    EXPECT_EQ(CurrentRow(), "Arthur Morgan");
}

}  // namespace
