// The horse's per-frame work, its statistics from the file, its cores and the
// spawning list, driven directly against the simulated world: one HorseTick
// call is one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/horses.h"
#include "features/horse/horse.h"
#include "game_hash.h"
#include "hud.h"
#include "menu/menu_state.h"
#include "menu/text.h"
#include "menu_reset.h"
#include "page_driver.h"
#include "sim_host.h"
#include "temp_folder.h"
#include "world.h"

namespace {

// Drives the mount's feature functions against a simulated world and checks what reaches the game.
// A test sets the feature globals or writes a settings file, calls a function such as HorseTick,
// then reads either the attributes left on the entity or the native calls recorded since a saved
// log index. The globals outlive a test, so the base fixture resets them before and after each
// one. The spawning fixture builds on it with a helper that turns a catalogue position into a
// handle. Handles, the spawned list and the last spawned handle are checked separately because
// they change at different moments.
constexpr std::uint64_t kScale = 0x25ACFC650B65C538, kRank = 0x5DA12E025D47D4E5, kInvincible = 0xA5C38736C426FCB8,
                        kStamina = 0x675680D089BFA21F, kSetCore = 0xC6258F41D86676E0, kRagdoll = 0xB128377056A54E2A,
                        kPush = 0xF15E8F5D333F09C4, kSound = 0x67C540AA08E4A6F5, kSetHealth = 0xAC2767ED8BDFAB15,
                        kDelete = 0x4CD38C78BD19A497, kRelease = 0x4971D2F8162B9674, kCreatePed = 0xD49F9B0955C367DE,
                        kRequestModel = 0xFA28FE3A6246FC30;

// The values double as the baseline that tests rely on: a scale of 1.0 is what the frame with
// every switch off expects to see sent, and a run speed of 0.0 is what the default push test
// expects. Clearing the handle list deletes no entity; it only forgets the numbers. A new feature
// global that HorseTick reads belongs here too, or one test's setting leaks into the next.
void ResetHorseFeatures() {
    HorseGodMode = HorseInfiniteStamina = HorseInfiniteCores = HorseSuperJump = HorseNoRagdoll = false;
    HorseAutoClean = false;
    FortifiedTime = 300.0f;
    HorseStatsSwitch = false;
    HorseBondingLevel = HorseSpeed = HorseAcceleration = HorseHandling = HorseWeight = 0;
    HorseRunSpeed = 0.0f;
    HorseScale = 1.0f;
    PageHorse = 0;
    SpawnedHorses.handles.clear();
    LastSpawnedHorse = 0;
    HorseGenderChoice = 0;
}

// Gives the form in which a float is compared with a recorded native argument: its 32 bits in the
// low half of a 64-bit word, the upper half zero. 1.0f becomes 0x3F800000. The comparison is
// therefore exact, and 0.0f and -0.0f differ.
std::uint64_t Bits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Base for the tests below. It gives the player a saddle horse whose handle is kept in `horse`; a
// test that replaces the animal must update that field, since Horse() and the checks look it up by
// number.
struct HorseFeatures : ::testing::Test, PageDriver {
    TempFolder game;
    int horse = 0;

    void SetUp() override {
        ResetHorseFeatures();
        // The listener's clear at test start runs before the fixture is constructed; this one runs
        // after construction, so no answer remembered in between is left when the horse is added.
        host.SetFrameForTests(1); memo::ForgetAll();
        horse = world.GiveSaddleHorse({10, 20, 30});
    }
    void TearDown() override { ResetHorseFeatures(); }

    // Dereferences the lookup without a check, so the handle must still exist; use Attribute where
    // the entity may be gone.
    sim::Entity& Horse() { return *world.Find(horse); }
    // Answers -1 both for a missing entity and for an attribute that was never set, which lets a
    // test tell "set to 0" from "not touched". The lookup uses find, so asking does not create the
    // attribute.
    double Attribute(int handle, const std::string& name) const {
        const sim::Entity* e = world.Find(handle);
        if (e == nullptr) return -1;
        const auto it = e->attributes.find(name);
        return it == e->attributes.end() ? -1 : it->second;
    }
    // `from` is the log's size taken just before the action under test, so calls made by the setup
    // or by earlier steps are left out. The result is a copy and stays valid while further calls
    // are recorded.
    std::vector<sim::RecordedCall> Since(std::size_t from, std::uint64_t hash) const {
        std::vector<sim::RecordedCall> out;
        for (std::size_t i = from; i < host.Calls().size(); ++i)
            if (host.Calls()[i].hash == hash) out.push_back(host.Calls()[i]);
        return out;
    }
    // The natives that change the game, in call order, with their arguments.
    struct Acting {
        std::uint64_t hash;
        std::vector<std::uint64_t> args;
        bool operator==(const Acting&) const = default;
    };
    // The outer loop walks the log, so the result keeps call order across different natives. The
    // listed hashes are all different, so a call is added at most once. Natives outside the list,
    // such as plain queries, are dropped and do not disturb the exact comparison.
    std::vector<Acting> ActingSince(std::size_t from) const {
        const std::uint64_t acting[] = {kScale, kRank, kInvincible, kStamina, kSetCore, kRagdoll, kPush};
        std::vector<Acting> out;
        for (std::size_t i = from; i < host.Calls().size(); ++i)
            for (const std::uint64_t h : acting)
                if (host.Calls()[i].hash == h) out.push_back({h, host.Calls()[i].args});
        return out;
    }
};

// Lets a failed comparison print readable calls instead of raw bytes. Hex mode stays set on a
// stream, so it is switched back to decimal at the end for whatever is printed next.
std::ostream& operator<<(std::ostream& out, const HorseFeatures::Acting& a) {
    out << std::hex << "0x" << a.hash << "(";
    for (const auto arg : a.args) out << "0x" << arg << " ";
    return out << ")" << std::dec;
}

// Both blocks run on the same mounted, sprinting and jumping horse, so only the switches differ.
// With the boost off the jump suppresses the gallop push, which is why the first list holds no
// push at all.
TEST_F(HorseFeatures, OneFrameWithEverySwitchOffAndWithEverySwitchOn) {
    const std::uint64_t h = static_cast<std::uint64_t>(horse), pp = static_cast<std::uint64_t>(world.playerPed);
    world.Mount(world.playerPed, horse);
    Horse().gait = sim::Gait::Sprinting;
    Horse().jumping = true;
    const std::uint64_t zero = Bits(0.0f), up = Bits(10.0f);
    {
        SCOPED_TRACE("every switch off: scale, invincibility and ragdoll only; no push in the air");
        const std::size_t from = host.Calls().size();
        HorseTick();
        const std::vector<Acting> expected = {
            {kScale, {h, Bits(1.0f)}},
            {kInvincible, {h, 0}},
            {kRagdoll, {h, 1}},
        };
        EXPECT_EQ(ActingSince(from), expected);
        EXPECT_EQ(Attribute(horse, "invincible"), 0);
    }
    {
        SCOPED_TRACE("every switch on");
        HorseGodMode = HorseInfiniteStamina = HorseInfiniteCores = HorseSuperJump = HorseNoRagdoll = true;
        HorseAutoClean = true;
        HorseStatsSwitch = true;
        // The five levels are all different, so a level sent under another level's rank index
        // fails the comparison: speed goes to 5, bonding to 7, acceleration to 6, handling to 4
        // and weight to 13.
        HorseBondingLevel = 4;
        HorseSpeed = 9;
        HorseAcceleration = 8;
        HorseHandling = 6;
        HorseWeight = 100;
        HorseRunSpeed = 12.0f;
        HorseScale = 1.5f;
        const std::size_t from = host.Calls().size();
        HorseTick();
        // The whole sequence must match in order and number. In a push, argument 3 is the forward
        // force and argument 4 the upward one, so 12.0 appears in the first push and 10.0 in the
        // second. Each push follows ragdoll being turned off for both horse and rider; the lone
        // ragdoll call between them belongs to the no-ragdoll switch.
        const std::vector<Acting> expected = {
            {kScale, {h, Bits(1.5f)}},
            // The gallop push: with the boost on, a jump does not hold it back.
            {kRagdoll, {h, 0}},
            {kRagdoll, {pp, 0}},
            {kPush, {h, 1, zero, Bits(12.0f), zero, zero, zero, zero, 1, 1, 1, 1, 0, 1}},
            {kRank, {h, 5, 9}},
            {kRank, {h, 7, 4}},
            {kRank, {h, 6, 8}},
            {kRank, {h, 4, 6}},
            {kRank, {h, 13, 100}},
            {kInvincible, {h, 1}},
            {kStamina, {h, Bits(100.0f)}},
            {kSetCore, {h, 0, 100}},
            {kSetCore, {h, 1, 100}},
            {kRagdoll, {h, 0}},
            // The jump boost.
            {kRagdoll, {h, 0}},
            {kRagdoll, {pp, 0}},
            {kPush, {h, 1, zero, zero, up, zero, zero, zero, 1, 1, 1, 1, 0, 1}},
        };
        EXPECT_EQ(ActingSince(from), expected);
        EXPECT_FLOAT_EQ(Horse().scale, 1.5f);
        EXPECT_EQ(Attribute(horse, "invincible"), 1);
        EXPECT_EQ(Attribute(horse, "stamina"), 100);
        EXPECT_EQ(Attribute(horse, "core 0"), 100);
        EXPECT_EQ(Attribute(horse, "core 1"), 100);
        EXPECT_EQ(Attribute(horse, "rank 13"), 100);
        EXPECT_EQ(Attribute(horse, "can ragdoll"), 0);
        EXPECT_EQ(Attribute(horse, "blood cleared"), -1) << "auto clean acts when its row is flipped, not every frame";
    }
}

// The forward push while galloping and the upward boost while jumping, by how
// the horse moves and whether the player rides.
TEST_F(HorseFeatures, GallopPushAndJumpBoost) {
    enum Motion { Still, Running, Sprinting, Jumping, Falling, JumpingWhileFalling };
    const struct {
        const char* what;
        bool mounted;
        Motion motion;
        bool superJump;
        std::vector<float> aheadPushes, upPushes;
    } cases[] = {
        {"on foot, horse sprinting", false, Sprinting, false, {}, {}},
        {"on foot, horse jumping, boost on", false, Jumping, true, {}, {}},
        {"mounted, standing", true, Still, false, {}, {}},
        {"mounted, running", true, Running, false, {7.0f}, {}},
        {"mounted, sprinting", true, Sprinting, false, {7.0f}, {}},
        {"mounted, sprinting, boost on", true, Sprinting, true, {7.0f}, {}},
        {"mounted, jumping from a sprint", true, Jumping, false, {}, {}},
        {"mounted, jumping from a sprint, boost on", true, Jumping, true, {7.0f}, {10.0f}},
        {"mounted, falling, boost on", true, Falling, true, {}, {}},
        {"mounted, jumping while falling, boost on", true, JumpingWhileFalling, true, {}, {}},
    };
    HorseRunSpeed = 7.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.Mount(world.playerPed, c.mounted ? horse : 0);
        // A jump counts as made from a sprint, so the Jumping cases could also earn a forward
        // push. Both falling motions use a still gait, so they say nothing about the forward push
        // and test only that falling blocks the boost.
        Horse().gait = c.motion == Running ? sim::Gait::Running
                       : c.motion == Still || c.motion == Falling || c.motion == JumpingWhileFalling
                           ? sim::Gait::Still
                           : sim::Gait::Sprinting;
        Horse().jumping = c.motion == Jumping || c.motion == JumpingWhileFalling;
        Horse().falling = c.motion == Falling || c.motion == JumpingWhileFalling;
        HorseSuperJump = c.superJump;
        // The cases share one world. Without clearing, a ragdoll value of 0 or a push from an
        // earlier case would still be there and be counted for this one.
        world.Find(world.playerPed)->attributes.clear();
        world.forces.clear();
        HorseTick();
        EXPECT_EQ(world.forces.count(world.playerPed), 0u) << "only the horse is pushed";
        std::vector<float> ahead, up;
        // Components equal to zero are skipped, so a push with no force would go unseen here. The
        // run speed of 7.0 set above keeps the forward push visible.
        for (const sim::Force& push : world.forces[horse]) {
            EXPECT_EQ(push.force.x, 0.0f);
            if (push.force.y != 0.0f) ahead.push_back(push.force.y);
            if (push.force.z != 0.0f) up.push_back(push.force.z);
        }
        EXPECT_EQ(ahead, c.aheadPushes);
        EXPECT_EQ(up, c.upPushes);
        // Pushing or boosting keeps the rider in the saddle for the frame.
        const bool held = !c.aheadPushes.empty() || (c.superJump && c.mounted);
        // The rider is held whenever the boost is on and he is mounted, even if nothing is pushed:
        // "mounted, falling, boost on" expects 0 with both push lists empty. On foot with the
        // boost on, the attribute is never set and reads -1.
        EXPECT_EQ(Attribute(world.playerPed, "can ragdoll"), held ? 0 : -1);
    }
}

// With no settings at all the push still runs while the player rides, at 0.0.
TEST_F(HorseFeatures, GallopPushWithTheDefaultSpeedPushesWithNothing) {
    world.Mount(world.playerPed, horse);
    Horse().gait = sim::Gait::Running;
    const std::size_t from = host.Calls().size();
    HorseTick();
    const auto pushes = Since(from, kPush);
    // The recorded calls are counted rather than the non-zero forces, because a push of 0.0 shows
    // up only as a call.
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].Float(3), 0.0f);
}

// The levels the file holds reach the game within the rows' ranges; the stored
// values stay as read, as for the player.
TEST_F(HorseFeatures, StatisticsFromTheFileReachTheGameWithinTheRowsRanges) {
    // Expected values are listed speed first, then bonding, unlike the order in the file. Missing
    // keys give 1, 1, 1, 2 and 0. Out-of-range numbers go to the nearest end: speed 99 becomes 9,
    // bonding -5 becomes 1, handling -2147483648 becomes 0 and weight 101 becomes 100. Text that
    // is no number gives weight its default. The switch must be spelt "True"; "TRUE" leaves it off
    // and no rank is sent.
    const struct {
        const char* file;
        bool applied;
        int speed, bonding, acceleration, handling, weight;
    } cases[] = {
        {"", false, -1, -1, -1, -1, -1},
        {"Save Horse Stats=True\n", true, 1, 1, 1, 2, 0},
        {"Save Horse Stats=True\nBonding Level=3\nSpeed=7\nAcceleration=2\nHandling=4\nWeight=60\n", true, 7, 3, 2, 4,
         60},
        {"Save Horse Stats=True\nBonding Level=-5\nSpeed=99\nAcceleration=2147483647\nHandling=-2147483648\n"
         "Weight=abc\n",
         true, 9, 1, 9, 0, 0},
        {"Save Horse Stats=True\nBonding Level=0\nWeight=101\n", true, 1, 1, 1, 2, 100},
        {"Save Horse Stats=TRUE\nSpeed=3\n", false, -1, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Ranks from the previous case would otherwise remain, and the last case could not show
        // that nothing was sent.
        Horse().attributes.clear();
        game.Write("Dustveil.ini", std::string("[Horse Stats]\n") + c.file);
        RefreshHorseStats();
        EXPECT_EQ(HorseStatsSwitch, c.applied);
        HorseTick();
        EXPECT_EQ(Attribute(horse, "rank 5"), c.speed);
        EXPECT_EQ(Attribute(horse, "rank 7"), c.bonding);
        EXPECT_EQ(Attribute(horse, "rank 6"), c.acceleration);
        EXPECT_EQ(Attribute(horse, "rank 4"), c.handling);
        EXPECT_EQ(Attribute(horse, "rank 13"), c.weight);
    }
}

// Scale and run speed reach the game within their rows' ranges, like the
// player's; what holds no finite number loads as the default.
TEST_F(HorseFeatures, ScaleAndRunSpeedFromTheFileWithinTheRowsRanges) {
    // Scale is held to 0.5 through 2.0 and run speed to 0.0 through 30.0, so "5" gives 2.0 and
    // "1000" gives 30.0. Infinity is not clamped to an end: "-inf" loads as the scale's default
    // 1.0, not 0.5.
    const struct {
        const char* scale;
        const char* runSpeed;
        float expectedScale, expectedRunSpeed;
    } cases[] = {
        {"1.250000", "12.000000", 1.25f, 12.0f},
        {"5", "-3", 2.0f, 0.0f},
        {"0.25", "1000", 0.5f, 30.0f},
        {"nan", "inf", 1.0f, 0.0f},
        {"-inf", "abc", 1.0f, 0.0f},
    };
    // The run speed can be observed only as the forward force of a push, and a push needs a
    // mounted player on a galloping horse.
    world.Mount(world.playerPed, horse);
    Horse().gait = sim::Gait::Sprinting;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scale) + " / " + c.runSpeed);
        game.Write("Dustveil.ini", std::string("[Integers & Floats]\nHorse : Scale=") + c.scale +
                                       "\nHorse : Run/Sprint Speed=" + c.runSpeed + "\n");
        StoredHorseScale.Load();
        StoredHorseRunSprintSpeed.Load();
        const std::size_t from = host.Calls().size();
        HorseTick();
        EXPECT_FLOAT_EQ(Horse().scale, c.expectedScale);
        const auto pushes = Since(from, kPush);
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_FLOAT_EQ(pushes[0].Float(3), c.expectedRunSpeed);
    }
}

// The range is 10 to 3600 with both ends allowed; a value inside it, such as 42.5, is kept with
// its fraction.
TEST_F(HorseFeatures, FortifiedTimeTypedIsClampedToItsRange) {
    const struct {
        float typed, stored;
    } cases[] = {{4000.0f, 3600.0f}, {3600.0f, 3600.0f}, {10.0f, 10.0f}, {-5.0f, 10.0f}, {42.5f, 42.5f}};
    for (const auto& c : cases) {
        FortifiedTime = c.typed;
        ClampFortifiedTime();
        EXPECT_FLOAT_EQ(FortifiedTime, c.stored) << c.typed;
    }
    // One stored time serves both cores. Deactivating writes 0 to them, which differs from the -1
    // that an untouched attribute would read.
    FortifiedTime = 120.0f;
    ActivateFortified();
    EXPECT_EQ(Attribute(horse, "overpower 0"), 120);
    EXPECT_EQ(Attribute(horse, "overpower 1"), 120);
    DeactivateFortified();
    EXPECT_EQ(Attribute(horse, "overpower 0"), 0);
    EXPECT_EQ(Attribute(horse, "overpower 1"), 0);
}

// The fill sound plays if either core is below 100, and is skipped when both are full. Health is
// set to the reported maximum: 250 gives 250. A reported maximum of 0 leaves health unset, hence
// -1, and the horse must not end up dead.
TEST_F(HorseFeatures, RestoreCores) {
    const struct {
        const char* what;
        int core0, core1;
        int maxHealth;  // -1: the world's own
        bool sound;
        double health;
    } cases[] = {
        {"both full", 100, 100, -1, false, 100},
        {"first low", 99, 100, -1, true, 100},
        {"second low", 100, 0, -1, true, 100},
        {"a maximum of 250", 20, 20, 250, true, 250},
        {"the game reports no maximum", 20, 20, 0, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Horse().attributes.clear();
        Horse().attributes["core 0"] = c.core0;
        Horse().attributes["core 1"] = c.core1;
        if (c.maxHealth >= 0) Horse().attributes["max health"] = c.maxHealth;
        const std::size_t sounds = hud.Sounds().size();
        RestoreHorseCores();
        // This has to stop the test on failure, because the lines below read the last sound and
        // the list could be empty.
        ASSERT_EQ(hud.Sounds().size(), sounds + (c.sound ? 1 : 0));
        if (c.sound) {
            EXPECT_EQ(hud.Sounds().back().name, "Core_Fill_Up");
            EXPECT_EQ(hud.Sounds().back().set, "Consumption_Sounds");
        }
        EXPECT_EQ(Attribute(horse, "core 0"), 100);
        EXPECT_EQ(Attribute(horse, "core 1"), 100);
        EXPECT_EQ(Attribute(horse, "health"), c.health);
        EXPECT_FALSE(Horse().dead);
        EXPECT_EQ(Attribute(horse, "stamina"), 100);
    }
}

// Spawning ------------------------------------------------------------------------

struct HorseSpawning : HorseFeatures {
    // Spawns the catalogue entry at `position` with the gender list at `gender`.
    int Spawn(std::size_t position, std::int32_t gender) {
        HorseGenderChoice = gender;
        // Success is judged by the list growing. After a failed spawn the list's last handle would
        // belong to an earlier horse, so 0 is returned instead.
        const std::size_t before = SpawnedHorses.Count();
        SpawnHorse(HorseCatalogue[position].model);
        return SpawnedHorses.Count() > before ? SpawnedHorses.handles.back() : 0;
    }
};

TEST_F(HorseSpawning, AnyHorseAsMaleOrFemaleAheadOfTheCameraFacingAsThePlayerFaces) {
    world.cameraPosition = {100, 200, 50};
    world.Find(world.playerPed)->heading = 135.0f;
    // Positions 0 and 120 are the two ends of the 121-entry table. Both genders occur, so a fixed
    // sex would fail.
    const struct {
        std::size_t position;
        std::int32_t gender;
        double sex;
    } cases[] = {{0, 0, 0.0}, {120, 1, 1.0}, {25, 1, 1.0}, {64, 0, 0.0}};
    for (const auto& c : cases) {
        const char* model = HorseCatalogue[c.position].model;
        SCOPED_TRACE(model);
        const int spawned = Spawn(c.position, c.gender);
        ASSERT_NE(spawned, 0);
        const sim::Entity& e = *world.Find(spawned);
        EXPECT_EQ(e.model, sim::GameHash(model));
        // The horse stands five units along y from the camera at {100, 200, 50}, not from the
        // player. Its heading comes from the player, which is why the two are set up separately.
        EXPECT_EQ(e.position, (sim::Vec3{100, 205, 50}));
        EXPECT_FLOAT_EQ(e.heading, 135.0f);
        EXPECT_EQ(Attribute(spawned, "sex"), c.sex);
        EXPECT_EQ(Attribute(spawned, "variation updates"), 1);
        EXPECT_EQ(Attribute(spawned, "honor_override"), 0);
        EXPECT_EQ(Attribute(spawned, "visible"), 1);
        EXPECT_EQ(Attribute(spawned, "mission entity"), 1);
        EXPECT_EQ(Attribute(spawned, "wandering"), 1);
        EXPECT_EQ(LastSpawnedHorse, spawned);
        EXPECT_FALSE(world.ModelOf(sim::GameHash(model)).requestedAt.has_value()) << "the model is released";
    }
    EXPECT_EQ(SpawnedHorses.Count(), 4u);
    HorseGenderChoice = 0;
    // Index 1 is the second case, spawned with gender 1; setting the choice back to 0 must not
    // reach it.
    EXPECT_EQ(Attribute(SpawnedHorses.At(1), "sex"), 1.0) << "a later choice leaves spawned horses as they are";
}

TEST_F(HorseSpawning, NothingIsMadeFromAModelTheGameLacksOrACreationThatFails) {
    const std::string model = HorseCatalogue[3].model;
    {
        SCOPED_TRACE("not in the game's image");
        world.SetModel(model, false, 0);
        const std::size_t from = host.Calls().size();
        EXPECT_EQ(Spawn(3, 0), 0);
        EXPECT_TRUE(Since(from, kRequestModel).empty()) << "never requested";
        EXPECT_TRUE(Since(from, kCreatePed).empty());
    }
    {
        SCOPED_TRACE("the creation answers 0");
        world.SetModel(model, true, 0);
        // A recognisable number that was never spawned, so that any write to the last handle,
        // including a reset to 0, is noticed.
        LastSpawnedHorse = 0x777;
        world.failCreations = true;
        const std::size_t from = host.Calls().size();
        EXPECT_EQ(Spawn(3, 1), 0);
        ASSERT_EQ(Since(from, kCreatePed).size(), 1u);
        // Here every call is kept, whatever its hash, so that the very last one can be checked:
        // anything done after the release would take its place.
        const auto after = std::vector<sim::RecordedCall>(host.Calls().begin() + static_cast<std::ptrdiff_t>(from),
                                                          host.Calls().end());
        EXPECT_EQ(after.back().hash, 0x4AD96EF928BD4F9Au) << "the model released, and nothing done with handle 0";
        EXPECT_EQ(LastSpawnedHorse, 0x777) << "the last horse is still the one before";
        EXPECT_EQ(SpawnedHorses.Count(), 0u);
    }
}

TEST_F(HorseSpawning, DeleteLastDeletesTheNewestAndTheCountFallsAtTheNextPrune) {
    const int first = Spawn(10, 0);
    const int second = Spawn(11, 1);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    // Taken after both spawns, so that only natives called by the deletion are counted.
    const std::size_t from = host.Calls().size();
    DeleteLastSpawnedHorse();
    EXPECT_FALSE(world.Exists(second));
    EXPECT_TRUE(world.Exists(first));
    const auto deletions = Since(from, kDelete);
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(Since(from, kRelease).size(), 1u);
    EXPECT_EQ(SpawnedHorses.Count(), 2u) << "the list keeps its handle until the next prune";
    EXPECT_EQ(SpawnedHorses.At(1), second);
    EXPECT_EQ(LastSpawnedHorse, 0);
    // The frame's work drops handles whose entity no longer exists. Until then the list may hold
    // dead numbers, so code that walks it between frames must expect them.
    HorseTick();
    ASSERT_EQ(SpawnedHorses.Count(), 1u);
    EXPECT_EQ(SpawnedHorses.At(0), first);
    {
        SCOPED_TRACE("a second press has nothing left to delete");
        const std::size_t again = host.Calls().size();
        // The last handle was set to 0 by the first press and does not fall back to the horse
        // spawned before, so `first` survives.
        DeleteLastSpawnedHorse();
        EXPECT_TRUE(Since(again, kDelete).empty());
        EXPECT_TRUE(world.Exists(first));
    }
}

TEST_F(HorseSpawning, DeleteAllDeletesEveryHorseInTheList) {
    int spawned[3];
    for (std::size_t i = 0; i < 3; ++i) spawned[i] = Spawn(20 + i, 0);
    // Leaves a dead handle in the middle of the list, so the deletion has to carry on past it to
    // reach the third horse.
    world.Remove(spawned[1]);  // the game took one away itself
    DeleteAllSpawnedHorses();
    for (const int h : spawned) EXPECT_FALSE(world.Exists(h));
    EXPECT_TRUE(world.Exists(horse)) << "the player's own horse stays";
    EXPECT_EQ(LastSpawnedHorse, 0);
    EXPECT_EQ(SpawnedHorses.Count(), 3u);
    HorseTick();
    EXPECT_EQ(SpawnedHorses.Count(), 0u);
}

// Once a spawned horse is gone the game may give its number to another entity:
// "Delete Last Spawned" must never delete that one.
TEST_F(HorseSpawning, AHandleTheGameReusedIsNeverDeleted) {
    // With reuse on, a new entity can receive a number that the spawned list or the last handle
    // still remembers.
    world.ReuseHandles(true);
    const struct {
        const char* what;
        // The lambdas below capture nothing and so convert to this plain function pointer; the
        // world is passed in because they cannot reach the fixture.
        void (*gone)(sim::World& world, int spawned);
    } cases[] = {
        {"deleted through Delete All", [](sim::World&, int) { DeleteAllSpawnedHorses(); }},
        {"removed by the game, then pruned",
         [](sim::World& w, int h) {
             w.Remove(h);
             HorseTick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The player's horse goes, then a spawned one takes the lowest free number.
        world.Remove(horse);
        const int spawned = Spawn(5, 0);
        ASSERT_NE(spawned, 0);
        c.gone(world, spawned);
        ASSERT_FALSE(world.Exists(spawned));
        // In the first case no frame has run since the deletion, so the list still holds this
        // number when the player's new horse receives it. The delete command must not act on it.
        horse = world.GiveSaddleHorse({1, 2, 3});
        ASSERT_EQ(horse, spawned) << "the game handed the number out again";
        DeleteLastSpawnedHorse();
        EXPECT_TRUE(world.Exists(horse));
        EXPECT_EQ(LastSpawnedHorse, 0);
        HorseTick();
        // The number now belongs to a living horse, so the list is emptied by hand and the next
        // case starts without it.
        SpawnedHorses.handles.clear();
    }
}

TEST_F(HorseSpawning, PageHeadingCountsTheListAndTheCatalogueRowsFollowInOrder) {
    ResetMenu(SpawnHorses);
    // Draws the page once and returns just the texts that this pass added to the HUD's record. The
    // row counter is set to 0 first because it is checked afterwards as this pass's total; left
    // alone, a second pass would count on from the first.
    const auto rows = [this] {
        const std::size_t from = hud.Drawn().size();
        RowCounter = 0;
        BeginTextFrame();
        SpawnHorsesPage();
        std::vector<std::string> texts;
        for (std::size_t i = from; i < hud.Drawn().size(); ++i)
            if (const auto* t = std::get_if<sim::DrawnText>(&hud.Drawn()[i])) texts.push_back(t->text);
        return texts;
    };
    auto texts = rows();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "~italic~Horses Spawned : 0"), texts.end());
    EXPECT_EQ(RowCounter, 125u) << "four rows of its own and the 121 horses";
    Spawn(0, 0);
    Spawn(1, 0);
    texts = rows();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "~italic~Horses Spawned : 2"), texts.end());
    // The last rows on screen are the last catalogue entries.
    ResetMenu(SpawnHorses);
    // Selects the last row, counting from 1: four rows of the page's own plus 121 horses make 125.
    // The end of the catalogue is on screen only when the selection is down there.
    CurrentOption = 125;
    texts = rows();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Winter"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Turkoman Silver"), texts.end());
}

}  // namespace
