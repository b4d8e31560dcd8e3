// "Player Horse Options" and "Spawn Horses" as a player meets them: the rows
// that move, heal and groom the horse with and without one, stored switches,
// and spawning with models that load late or never.
#include <algorithm>

#include "trainer_session.h"
#include "world.h"

namespace {

// Natives are told apart by hash alone: the tests search the host's call log for these values, so
// a wrong digit makes a "never called" check pass without testing anything.
constexpr std::uint64_t kSetEntityCoords = 0x06843DA7060A026B, kSex = 0x5653AB26C82938CF,
                        kVariation = 0xCC8CA3E88256E58F, kClearBlood = 0x56E3B78C5408D9F4,
                        kClearDirt = 0x6585D955A68452A5, kSetCore = 0xC6258F41D86676E0, kSetHealth = 0xAC2767ED8BDFAB15,
                        kStamina = 0x675680D089BFA21F, kFadeOut = 0x40C719A5E410B9E4, kCreatePed = 0xD49F9B0955C367DE,
                        kReleaseModel = 0x4AD96EF928BD4F9A;
// Compared for equality with each logged wait, so a transition of any other length counts as none
// at all.
constexpr unsigned kTransitionMs = 11080;

// `world` is built from `host`, which belongs to the base class and therefore exists before it.
// Kept apart from the gtest fixture so that a plain TEST can create a new session for each case.
struct HorseSession : TrainerSession {
    sim::World world{host};

    // The ASSERT returns from this helper only; after a failure the calling test still runs on,
    // from whatever page is showing.
    void OpenHorseOptions() {
        OpenMenu();
        Taps(vk::Num2, 2);
        Tap(vk::Num5);
        host.RunFrames(1);
        ASSERT_EQ(SubtitleShown(), "Player Horse Options");
    }
    // Moves down only, so a row above the cursor is reached by wrapping past the end of the page.
    // The limit of 140 taps turns a missing or renamed label into a failed assertion instead of an
    // endless loop. Nothing is tapped when the cursor is already there.
    void GoToRow(const std::string& label) {
        for (int i = 0; i < 140 && CurrentRow() != label; ++i) Tap(vk::Num2);
        ASSERT_EQ(CurrentRow(), label);
    }
    // Gives -1 both for an entity that is gone and for an attribute never set, so neither can be
    // mistaken for the 1, 2 or 100 the tests expect.
    double Attribute(int handle, const std::string& name) const {
        const sim::Entity* e = world.Find(handle);
        if (e == nullptr) return -1;
        const auto it = e->attributes.find(name);
        return it == e->attributes.end() ? -1 : it->second;
    }
    // Counts over the whole session, not since a key press, so it suits a session that makes one
    // transition at most.
    std::size_t TransitionWaits() const {
        return static_cast<std::size_t>(std::count(host.Waits().begin(), host.Waits().end(), kTransitionMs));
    }
    // The given frame is included: with calls in frames 9, 10 and 12, asking from 10 gives 2.
    std::size_t CallsSince(std::uint64_t hash, std::uint64_t frame) const {
        std::size_t n = 0;
        for (const auto& c : host.CallsTo(hash)) n += c.frame >= frame ? 1 : 0;
        return n;
    }
};

struct HorseTest : ::testing::Test, HorseSession {};

// The trace prints these as numbers: 0 for None up to 3 for Mounted.
enum class Horse { None, Vanished, OnFoot, Mounted };

// Every row that acts on the horse, with no horse, one the game no longer has,
// one beside the player and one he rides.
TEST(HorseRows, ActOnlyOnAHorseThatExists) {
    const struct {
        const char* row;
        bool needsFoot;  // fetching and travelling happen only with the player on foot
    } rows[] = {
        {"Fetch Horse", true},  {"Travel To Horse", true}, {"Restore Cores", false},
        {"Clean Horse", false}, {"Set To Female", false},
    };
    const Horse states[] = {Horse::None, Horse::Vanished, Horse::OnFoot, Horse::Mounted};
    // The union for all five rows. One call to any of them shows that a row acted, while a row
    // that must do nothing has to leave every one of them uncalled.
    const std::uint64_t acting[] = {kSetEntityCoords, kSex,     kVariation, kClearBlood,
                                    kClearDirt,       kSetCore, kSetHealth, kStamina};
    for (const auto& r : rows)
        for (const Horse state : states) {
            SCOPED_TRACE(std::string(r.row) + ", horse state " + std::to_string(static_cast<int>(state)));
            // A new session for each of the 20 combinations, since the waits and screen effects
            // below are checked as totals from zero.
            HorseSession s;
            int horse = 0;
            // A horse that will vanish is created here too, so the page opens and the row is
            // reached while it still exists.
            if (state != Horse::None) horse = s.world.GiveSaddleHorse({-250.0f, 800.0f, 119.0f});
            if (state == Horse::Mounted) s.world.Mount(s.world.playerPed, horse);
            s.world.cameraPosition = {-290.0f, 780.0f, 120.0f};
            s.Start();
            s.OpenHorseOptions();
            s.GoToRow(r.row);
            if (state == Horse::Vanished) s.world.Vanish(horse);  // the game still names it
            // Baselines taken just before the press, so that calls, sounds and notifications from
            // opening the menu aren't credited to the row.
            const std::uint64_t pressed = s.host.Frame();
            const std::size_t sounds = s.hud.Sounds().size(), notes = s.hud.Notifications().size();
            s.Tap(vk::Num5);
            s.host.RunFrames(1);

            const bool exists = state == Horse::OnFoot || state == Horse::Mounted;
            // For a mounted player, "Fetch Horse" gives false while "Restore Cores" gives true;
            // with no horse or a vanished one, every row gives false.
            const bool acts = exists && (!r.needsFoot || state == Horse::OnFoot);
            const bool moves = acts && r.needsFoot;
            EXPECT_EQ(s.TransitionWaits(), moves ? 1u : 0u);
            EXPECT_EQ(s.world.screen.empty(), !moves);
            if (moves) {
                // The whole list is compared, so an extra, missing or reordered effect fails, not
                // just a wrong text.
                std::vector<std::string> screen;
                for (const auto& e : s.world.screen) screen.push_back(e.what);
                const std::string text =
                    std::string("loading screen ") +
                    (r.row == std::string("Fetch Horse") ? "Fetching Horse" : "Travelling To Horse");
                EXPECT_EQ(screen, (std::vector<std::string>{"fade out 200", text, "fade out 2000", "loading screen off",
                                                            "fade in 2000"}));
            }
            std::size_t actingCalls = 0;
            for (const std::uint64_t h : acting) actingCalls += s.CallsSince(h, pressed);
            EXPECT_EQ(actingCalls > 0, acts) << "natives that act on the horse";
            const std::vector<std::string> newSounds = s.SoundsSince(sounds);
            const bool filled = std::find(newSounds.begin(), newSounds.end(), "Core_Fill_Up") != newSounds.end();
            EXPECT_EQ(filled, acts && r.row == std::string("Restore Cores"));
            // The size is tested first: it keeps `back()` off an empty list and keeps an older
            // notification from passing as this row's.
            const bool cleanedNote = s.hud.Notifications().size() > notes &&
                                     s.hud.Notifications().back().text == "~italic~~t8~Horse Cleaned";
            EXPECT_EQ(cleanedNote, acts && r.row == std::string("Clean Horse"));
            EXPECT_EQ(s.hud.Notifications().size(), notes + (cleanedNote ? 1 : 0)) << "no other notification";
            // Needed before the dereferences below: without a horse the handle is 0, and a
            // vanished one can't be relied on to be found.
            if (!acts) continue;
            const std::string row = r.row;
            const sim::Entity& h = *s.world.Find(horse);
            const sim::Entity& me = *s.world.Find(s.world.playerPed);
            if (row == "Fetch Horse") {
                // The camera stands at y 780, so the horse lands at 785 with x and z unchanged.
                EXPECT_EQ(h.position, (sim::Vec3{-290.0f, 785.0f, 120.0f})) << "five units ahead of the camera";
            } else if (row == "Travel To Horse") {
                EXPECT_EQ(me.position, (sim::Vec3{-250.0f, 800.0f, 119.0f}));
            } else if (row == "Restore Cores") {
                EXPECT_EQ(s.Attribute(horse, "core 0"), 100);
                EXPECT_EQ(s.Attribute(horse, "core 1"), 100);
                EXPECT_EQ(s.Attribute(horse, "health"), 100);
                EXPECT_FALSE(h.dead);
            } else if (row == "Clean Horse") {
                EXPECT_EQ(s.Attribute(horse, "blood cleared"), 1);
                EXPECT_EQ(s.Attribute(horse, "dirt cleared"), 1);
            } else {
                // Reached by "Set To Female" only because it is the one row left; a row added to
                // the table needs its own branch above.
                EXPECT_EQ(s.Attribute(horse, "sex"), 1.0);
                EXPECT_EQ(s.Attribute(horse, "variation updates"), 1);
            }
        }
}

// Auto clean is flipped twice, so the blood count goes 1, then 2, and the file ends with False;
// God Mode is flipped once and ends True.
TEST_F(HorseTest, StoredRowsWriteTheirKeysAndAutoCleanGroomsOnceEachFlip) {
    const int horse = world.GiveSaddleHorse({1, 2, 3});
    Start();
    OpenHorseOptions();
    GoToRow("God Mode");
    Tap(vk::Num5);
    EXPECT_EQ(Attribute(horse, "invincible"), 1);
    GoToRow("Auto Clean Horse");
    Tap(vk::Num5);
    EXPECT_EQ(Attribute(horse, "blood cleared"), 1);
    host.RunFrames(5);
    EXPECT_EQ(Attribute(horse, "blood cleared"), 1) << "cleaned when flipped, not every frame";
    Tap(vk::Num5);
    EXPECT_EQ(Attribute(horse, "blood cleared"), 2) << "turning it off cleans too";
    EXPECT_TRUE(FeatureNotifications().empty()) << "auto clean says nothing";
    GoToRow("Horse Scale");
    Tap(vk::Num6);
    const std::string ini = game.Read("Dustveil.ini");
    for (const char* line : {"Horse : God Mode=True", "Horse : Auto Clean=False", "Horse : Scale=1.010000"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << " in\n" << ini;
    EXPECT_FLOAT_EQ(world.Find(horse)->scale, 1.01f);
}

TEST_F(HorseTest, StatisticsRowsAppearWithTheSwitchSetByHandAndWriteOnlyWhileItIsOn) {
    Start();
    OpenHorseOptions();
    GoToRow("Horse Stats Must Be Active To view");
    Tap(vk::Num5);
    ASSERT_FALSE(hud.Notifications().empty());
    EXPECT_EQ(hud.Notifications().back().text,
              "Enable Save Horse Stats in the .ini to view, edit and save Horse Stats");
    // Replaces the whole file while the trainer runs. The cursor isn't moved afterwards, so the
    // next check finds a statistics row where the placeholder was.
    game.Write("Dustveil.ini", "[Horse Stats]\nSave Horse Stats=True\nSpeed=4\n");
    host.RunFrames(2);
    EXPECT_EQ(CurrentRow(), "Bonding Level");
    GoToRow("Speed");
    // One step right from the 4 in the file gives the 5 looked for below.
    Tap(vk::Num6);
    EXPECT_NE(game.Read("Dustveil.ini").find("Speed=5"), std::string::npos) << game.Read("Dustveil.ini");
    GoToRow("Weight");
    EXPECT_EQ(game.Read("Dustveil.ini").find("Save Horse Stats=False"), std::string::npos)
        << "the switch is never written";
}

TEST_F(HorseTest, SpawnPageCountsItsHorsesOneFrameAfterADeletion) {
    Start();
    OpenHorseOptions();
    Tap(vk::Num5);  // "Spawn Horses"
    host.RunFrames(1);
    ASSERT_EQ(SubtitleShown(), "Spawn Horses");
    EXPECT_TRUE(hud.FindText("~italic~Horses Spawned : 0").has_value());
    GoToRow("Mule Painted");
    Tap(vk::Num5);
    Tap(vk::Num2);
    Tap(vk::Num5);  // "Mule"
    EXPECT_TRUE(hud.FindText("~italic~Horses Spawned : 2").has_value());
    for (int i = 0; i < 4; ++i) Tap(vk::Num8);
    ASSERT_EQ(CurrentRow(), "Delete Last Spawned");
    // Pressed by hand instead of with Tap, because the count must be read between single frames:
    // still 2 in the frame where the row acts, 1 in the following one.
    host.KeyDown(vk::Num5);
    host.RunFrames(1);
    host.KeyUp(vk::Num5);
    host.RunFrames(1);  // the row acts
    EXPECT_TRUE(hud.FindText("~italic~Horses Spawned : 2").has_value()) << "the list drops it at the next prune";
    host.RunFrames(1);
    EXPECT_TRUE(hud.FindText("~italic~Horses Spawned : 1").has_value());
    EXPECT_EQ(world.All(sim::EntityKind::Ped).size(), 2u) << "the player and the first horse";
}

TEST_F(HorseTest, AModelThatNeverLoadsIsGivenUpAndNothingIsCreated) {
    // The -1 stands in for a load time and makes the model one that never arrives, unlike a merely
    // slow one.
    world.SetModel("A_C_HorseMulePainted_01", true, -1);
    Start();
    OpenHorseOptions();
    Tap(vk::Num5);
    host.RunFrames(1);
    GoToRow("Mule Painted");
    const std::uint64_t pressed = host.Frame();
    Tap(vk::Num5);
    // Long enough for the trainer to stop waiting; the release of the model and the redrawn count
    // then show that it gave up rather than hung.
    host.RunFrames(400);
    EXPECT_EQ(CallsSince(kCreatePed, pressed), 0u);
    EXPECT_GE(CallsSince(kReleaseModel, pressed), 1u);
    EXPECT_TRUE(hud.FindText("~italic~Horses Spawned : 0").has_value()) << "the menu runs again";
}

}  // namespace
