// The player's per-frame work, page rows, statistics, money and appearance,
// driven directly against the simulated world: one PlayerTick call is one frame.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "features/player/player.h"
#include "features/player/wanted.h"
#include "game_hash.h"
#include "host/keys.h"
#include "hud.h"
#include "menu/menu_state.h"
#include "menu/rows.h"
#include "menu/text.h"
#include "menu_view.h"
#include "page_driver.h"
#include "settings/ini.h"
#include "sim_host.h"
#include "temp_folder.h"
#include "world.h"

namespace {

// Windows virtual-key codes of the number pad digits. On the rows tested below, 5 flips a switch,
// 6 raises a number and 4 lowers it.
constexpr std::uint32_t kNum2 = 98, kNum4 = 100, kNum5 = 101, kNum6 = 102;

// Natives that change the game, as opposed to the questions PlayerTick asks.
constexpr std::uint64_t kInvincible = 0xFEBEEBC9CBDF4B12, kRagdoll = 0xB128377056A54E2A,
                        kNoise = 0xB5EC6BDAEBCA454C, kSneakNoise = 0x4DE44FA389DCA565,
                        kIgnore = 0x34630A768925B852, kEagleEye = 0x28A13BF6B05C3D83, kScent = 0x01B21B81865E2A1F,
                        kScale = 0x25ACFC650B65C538, kRecharge = 0x8899C244EBCF70DE, kPush = 0xF15E8F5D333F09C4,
                        kExists = 0xD42BD6EB2E0F1677, kClearTasks = 0xAAA34F8A7CB32098,
                        kClearDamage = 0xBB19AC7D4DCEFD0F, kSetLooted = 0x6BCF5F3D8FFE988D,
                        kRequestModel = 0xFA28FE3A6246FC30;

// The feature variables are globals that outlive a test, so the fixture calls this both before and
// after each one. A new switch or number has to be added here, or its value leaks into the next
// test.
void ResetPlayerFeatures() {
    PlayerGodMode = PlayerInfiniteStamina = InfiniteDeadEye = ClearDeadEye = PlayerInfiniteCores = false;
    PlayerSuperJump = PlayerNoRagdoll = Noiseless = EveryoneIgnore = InfiniteEagleEye = NoScent = false;
    FastSkin = FastLoot = InfiniteFastSkin = InfiniteFastLoot = false;
    // Neutral values: a multiplier or scale rests at 1, while a speed modifier rests at 0, which
    // pushes with no force.
    HealthRechargeMultiplier = 1.0f;
    OverpowersTime = 300.0f;
    WalkSpeedModifier = RunSpeedModifier = 0.0f;
    PlayerStatsSwitch = false;
    PlayerHealthLevel = PlayerStaminaLevel = PlayerDeadEyeLevel = DeadEyeAbilityLevel = 0;
    AddCashAmount = RemoveCashAmount = 0;
    CashDrop = false;
    CashDropPickups.clear();
    LastCashPickup = 0;
    PlayerScale = 1.0f;
    PlayerAutoClean = false;
    PlayerOutfitVariance = 0;
    NeverWanted = NoBounty = false;
}

// PageDriver supplies the simulated host, world and screen. GoogleTest builds a new fixture for
// each test, so the temporary game folder is new each time as well.
struct PlayerFeatures : ::testing::Test, PageDriver {
    TempFolder game;

    void SetUp() override {
        ResetPlayerFeatures();
        // These tests follow each change of the frame number with memo::ForgetAll; keep the two
        // together when adding a step that moves the frame.
        host.SetFrameForTests(1); memo::ForgetAll();
    }
    void TearDown() override { ResetPlayerFeatures(); }

    // Copies the calls recorded from index `from` on. Take host.Calls().size() just before the
    // action under test, and don't clear the calls in between, or the index no longer fits the
    // list.
    std::vector<sim::RecordedCall> Since(std::size_t from) const {
        return {host.Calls().begin() + static_cast<std::ptrdiff_t>(from), host.Calls().end()};
    }
    // Gives -1 both for an entity that is gone and for an attribute that was never set, so a check
    // for 0 passes only when a 0 was really recorded.
    double Attribute(int handle, const char* name) const {
        const sim::Entity* e = world.Find(handle);
        if (e == nullptr) return -1;
        const auto it = e->attributes.find(name);
        return it == e->attributes.end() ? -1 : it->second;
    }
    // 1 means the player can ragdoll, 0 that he can't, and -1 that nothing has set it yet.
    int Ragdoll() const { return static_cast<int>(Attribute(world.playerPed, "can ragdoll")); }
};

// Recorded arguments are 64-bit, so a float is compared by its bit pattern with the upper half
// zero: 1.0f becomes 0x3F800000. memcpy reads the bits without breaking the aliasing rules.
std::uint64_t Bits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// The ragdoll native appears twice on purpose: once for the switch and once more after the push,
// which has the last word in the frame. Calls whose hash is not in the table are ignored, so added
// questions don't break this test but added actions of a listed kind do.
TEST_F(PlayerFeatures, OneFrameWithDefaultsPassesEveryPerFrameValueInOrder) {
    world.me.gait = sim::Gait::Walking;  // unarmed, so the walk push runs too
    const std::size_t from = host.Calls().size();
    PlayerTick();
    const std::uint64_t p = static_cast<std::uint64_t>(world.player), ped = static_cast<std::uint64_t>(world.playerPed);
    const struct {
        std::uint64_t hash;
        std::vector<std::uint64_t> args;
    } expected[] = {
        {kInvincible, {p, 0}},
        {kRagdoll, {ped, 1}},
        {kNoise, {p, Bits(1.0f)}},
        {kSneakNoise, {p, Bits(1.0f)}},
        {kIgnore, {p, 0}},
        {kEagleEye, {p, 0}},
        {kScent, {p, Bits(1.0f)}},
        {kScale, {ped, Bits(1.0f)}},
        {kRecharge, {p, Bits(1.0f)}},
        {kPush, {ped, 1, 0, Bits(0.0f), 0, 0, 0, 0, 1, 1, 1, 1, 0, 1}},
        {kRagdoll, {ped, 1}},
    };
    std::vector<sim::RecordedCall> acting;
    for (const auto& c : Since(from))
        for (const auto& e : expected)
            if (c.hash == e.hash) {
                acting.push_back(c);
                // kRagdoll stands twice in the table; without the break each of its calls would be
                // collected twice and the count would be wrong.
                break;
            }
    // Guards the indexing below and also catches a listed native that ran too often or not at all.
    ASSERT_EQ(acting.size(), std::size(expected));
    for (std::size_t i = 0; i < acting.size(); ++i) {
        EXPECT_EQ(acting[i].hash, expected[i].hash) << "call " << i;
        EXPECT_EQ(acting[i].args, expected[i].args) << "call " << i;
    }
    EXPECT_FALSE(world.me.invincible);
    EXPECT_FLOAT_EQ(world.me.healthRecharge, 1.0f);
}

// Runs all 24 combinations of gait, switch and modifier. 4.99 and 5.0 sit on either side of the
// force at which a push takes away the ability to ragdoll.
TEST_F(PlayerFeatures, SpeedPushAndTheRagdollValueTheFrameEndsWith) {
    const sim::Gait gaits[] = {sim::Gait::Still, sim::Gait::Walking, sim::Gait::Running, sim::Gait::Sprinting};
    const float modifiers[] = {0.0f, 4.99f, 5.0f};
    for (const sim::Gait gait : gaits)
        for (const bool noRagdoll : {false, true})
            for (const float modifier : modifiers) {
                SCOPED_TRACE(testing::Message() << "gait " << static_cast<int>(gait) << ", no ragdoll " << noRagdoll
                                                << ", modifier " << modifier);
                world.me.gait = gait;
                PlayerNoRagdoll = noRagdoll;
                // Both modifiers get the same value, so the expected push doesn't depend on which
                // of them the gait selects.
                WalkSpeedModifier = RunSpeedModifier = modifier;
                const std::size_t from = host.Calls().size();
                PlayerTick();
                std::vector<sim::RecordedCall> pushes;
                for (const auto& c : Since(from))
                    if (c.hash == kPush) pushes.push_back(c);
                const bool moving = gait != sim::Gait::Still;
                // A moving player is pushed exactly once even when the modifier is 0; only
                // standing still gives no push at all.
                ASSERT_EQ(pushes.size(), moving ? 1u : 0u);
                if (moving) {
                    EXPECT_FLOAT_EQ(pushes[0].Float(3), modifier) << "pushed along the forward axis";
                }
                // With "No Ragdoll" on, the frame ends unable to ragdoll whatever the push does.
                const int expected = noRagdoll ? 0 : (moving && modifier >= 5.0f ? 0 : 1);
                // With the switch off, walking at 4.99 ends with 1 and walking at 5.0 with 0,
                // while standing still at 5.0 ends with 1 because no push took place.
                EXPECT_EQ(Ragdoll(), expected);
            }
}

// Each case moves the player but adds one condition that must suppress the push: a weapon in hand,
// a jump, or the sprint control.
TEST_F(PlayerFeatures, WhatHoldsThePushBack) {
    const std::uint32_t kSprint = 0xF84FA74F;
    const struct {
        const char* what;
        sim::Gait gait;
        std::uint32_t weapon;
        bool jumping;
        bool sprintControl;
    } cases[] = {
        {"walking with a revolver", sim::Gait::Walking, sim::GameHash("WEAPON_REVOLVER_CATTLEMAN"), false, false},
        {"walking while jumping", sim::Gait::Walking, sim::GameHash("WEAPON_UNARMED"), true, false},
        {"running while jumping", sim::Gait::Running, sim::GameHash("WEAPON_UNARMED"), true, false},
        {"sprinting with the sprint control held", sim::Gait::Sprinting, sim::GameHash("WEAPON_UNARMED"), false, true},
    };
    // Above the 5.0 threshold, so a push that slipped through would show twice: as a recorded call
    // and as a player unable to ragdoll.
    WalkSpeedModifier = RunSpeedModifier = 10.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.me.gait = c.gait;
        world.me.weaponInHand = c.weapon;
        world.me.jumping = c.jumping;
        // Only the last case presses the control, so the cases before it run without it.
        if (c.sprintControl) hud.PressControl(kSprint, 1);
        host.SetFrameForTests(host.Frame() + 1); memo::ForgetAll();
        const std::size_t from = host.Calls().size();
        PlayerTick();
        for (const auto& call : Since(from)) EXPECT_NE(call.hash, kPush);
        // The value is 1 and not -1, so the tick still set the ragdoll state although it skipped
        // the push.
        EXPECT_EQ(Ragdoll(), 1) << "only a push makes the player unable to ragdoll";
    }
}

// Three peds all qualify for Fast Loot and the middle one disappears. The tick must handle the
// first, find the second gone and then leave PlayerTick altogether, not just the loop.
TEST_F(PlayerFeatures, LootPassStopsTheFrameAtAPedThatVanished) {
    std::vector<int> peds;
    for (int i = 0; i < 3; ++i) {
        const int h = world.Spawn(sim::EntityKind::Ped, sim::GameHash("a_m_m_valfarmer_01"), {1, 1, 1});
        auto& a = world.Find(h)->attributes;
        a["loot state"] = 1;
        a["damaged by player"] = 1;
        a["human"] = 1;
        // Handles are kept in spawning order, which the checks below take to be the order in which
        // the loot pass visits the peds.
        peds.push_back(h);
    }
    world.Vanish(peds[1]);  // after the list was taken
    FastLoot = true;
    const std::size_t from = host.Calls().size();
    PlayerTick();
    EXPECT_EQ(Attribute(peds[0], "damaged by player"), 0) << "the first ped was acted on";
    EXPECT_EQ(Attribute(world.playerPed, "tasks cleared"), 1);
    // Still 1 as set above, so the third ped was never reached even though it exists and
    // qualifies.
    EXPECT_EQ(Attribute(peds[2], "damaged by player"), 1) << "nothing after the vanished ped runs";
    const auto calls = Since(from);
    // calls.back() on an empty vector is undefined, so an empty record has to stop the test here.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().hash, kExists) << "the frame's PlayerTick ends at the test of the vanished ped";
    EXPECT_EQ(calls.back().Int(0), peds[1]);
    // Scale, health recharge, the speed push and model requests come after the loot pass in a
    // tick, so none of them may appear in this frame.
    for (const auto& c : calls)
        for (const std::uint64_t later : {kScale, kRecharge, kPush, kRequestModel}) EXPECT_NE(c.hash, later);
}

// Turns on one switch at a time against one ped. The plain switches need a ped hurt by the player
// and finish by clearing its damage; the infinite ones skip that test and finish by marking the
// ped as looted.
TEST_F(PlayerFeatures, EachLootSwitchActsOnlyOnPedsPassingAllItsTests) {
    struct Ped {
        double loot, damaged, human, type;
    };
    // upperHalfOnly holds 2^32, whose lower 32 bits are all zero, so code that cut the loot value
    // to 32 bits would read 0 and skip the ped. It is also marked human with type 28 and is still
    // skinned, which shows that skinning goes by the ped type and not by the human mark.
    const Ped lootable{1, 1, 1, 4}, unhurt{1, 0, 1, 4}, animal{1, 1, 0, 28}, unhurtAnimal{1, 0, 0, 28},
        upperHalfOnly{4294967296.0, 1, 1, 28}, notLootable{0, 1, 1, 28};
    const struct {
        const char* name;
        bool* sw;
        Ped ped;
        bool acted;
        // Zero where no finishing call is expected; should one come anyway, it matches no native
        // and the comparison below fails too.
        std::uint64_t finish;
    } cases[] = {
        {"fast loot", &FastLoot, lootable, true, kClearDamage},
        {"fast loot, not hurt by the player", &FastLoot, unhurt, false, 0},
        {"fast loot, an animal", &FastLoot, animal, false, 0},
        {"infinite fast loot, not hurt", &InfiniteFastLoot, unhurt, true, kSetLooted},
        {"fast skin", &FastSkin, animal, true, kClearDamage},
        {"fast skin, not hurt", &FastSkin, unhurtAnimal, false, 0},
        {"infinite fast skin, not hurt", &InfiniteFastSkin, unhurtAnimal, true, kSetLooted},
        {"infinite fast skin, a human", &InfiniteFastSkin, lootable, false, 0},
        {"the whole 64-bit loot value counts", &InfiniteFastSkin, upperHalfOnly, true, kSetLooted},
        {"loot value zero", &InfiniteFastSkin, notLootable, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ped for each case, so marks left by an earlier case can't decide the result.
        const int h = world.Spawn(sim::EntityKind::Ped, 1, {});
        auto& a = world.Find(h)->attributes;
        a["loot state"] = c.ped.loot;
        a["damaged by player"] = c.ped.damaged;
        a["human"] = c.ped.human;
        a["ped type"] = c.ped.type;
        *c.sw = true;
        const std::size_t from = host.Calls().size();
        PlayerTick();
        *c.sw = false;
        int finishes = 0;
        // Only finishing calls on this ped's handle count; the same natives called on another
        // entity are not part of the case.
        for (const auto& call : Since(from))
            if ((call.hash == kClearDamage || call.hash == kSetLooted) && call.Int(0) == h) {
                ++finishes;
                EXPECT_EQ(call.hash, c.finish);
            }
        EXPECT_EQ(finishes, c.acted ? 1 : 0);
        // Without the removal, later ticks would go through the peds of earlier cases as well.
        world.Remove(h);
    }
}

// The host claims more peds than it delivers. PlayerTick has to limit the count itself, or it
// would read handles beyond its buffer; with 300 peds spawned, the limit and not the supply
// decides the 255.
TEST_F(PlayerFeatures, WorldListCountIsClampedToTheBuffer) {
    for (int i = 0; i < 300; ++i) world.Spawn(sim::EntityKind::Ped, 1, {});
    host.worldListOverReport = 1000;
    // Some loot switch must be on for the pass over the peds to run.
    InfiniteFastLoot = true;
    const std::size_t from = host.Calls().size();
    PlayerTick();
    int tested = 0;
    // The pass asks once for each listed handle whether it exists, so the number of those
    // questions is the number of handles visited.
    for (const auto& c : Since(from)) tested += c.hash == kExists ? 1 : 0;
    EXPECT_EQ(tested, 255);
}

// Calls the actions directly, without a tick. The 300 seconds expected from ActivateOverpowers are
// the OverpowersTime that ResetPlayerFeatures sets.
TEST_F(PlayerFeatures, CoreActionsAndOverpowers) {
    RestorePlayerCores();
    // Copies the three cores into a vector so that they compare in one step and a failure prints
    // all of them.
    EXPECT_EQ(std::vector<int>(world.me.cores, world.me.cores + 3), (std::vector<int>{100, 100, 100}));
    ActivateOverpowers();
    for (float s : world.me.overpowerSeconds) EXPECT_FLOAT_EQ(s, 300.0f);
    DeactivateOverpowers();
    for (float s : world.me.overpowerSeconds) EXPECT_FLOAT_EQ(s, 0.0f);
    const struct {
        float typed, stored;
    } clamps[] = {{5, 10}, {10, 10}, {11, 11}, {3599, 3599}, {5000, 3600}, {-1e9f, 10}};
    // The time is held between 10 and 3600: 5 becomes 10, 5000 becomes 3600, and 11 and 3599 stay
    // as typed. The large negative value also ends at 10.
    for (const auto& c : clamps) {
        OverpowersTime = c.typed;
        ClampOverpowersTime();
        EXPECT_FLOAT_EQ(OverpowersTime, c.stored) << c.typed;
    }
}

// Tells two kinds of switch apart. Some pass a value in every frame, on or off, so turning them
// off takes effect in the next tick; the refills and the super jump act only while on.
TEST_F(PlayerFeatures, SwitchesPassedOnlyWhileOnAndEveryFrame) {
    PlayerGodMode = PlayerInfiniteStamina = InfiniteDeadEye = PlayerInfiniteCores = EveryoneIgnore = true;
    InfiniteEagleEye = NoScent = Noiseless = PlayerSuperJump = true;
    // Lowered first, so that a value of 100 after the tick can only come from the refill.
    world.me.stamina = 3;
    world.me.cores[1] = 2;
    PlayerTick();
    EXPECT_TRUE(world.me.invincible);
    EXPECT_FLOAT_EQ(world.me.stamina, 100.0f);
    EXPECT_FLOAT_EQ(world.me.deadEye, 100.0f);
    EXPECT_EQ(world.me.cores[1], 100);
    EXPECT_TRUE(world.me.everyoneIgnores);
    EXPECT_TRUE(world.me.infiniteEagleEye);
    EXPECT_FLOAT_EQ(world.me.scent, 0.0f);
    EXPECT_FLOAT_EQ(world.me.noise, 0.0f);
    EXPECT_FLOAT_EQ(world.me.sneakingNoise, 0.0f);
    // The world notes the frame of the last super jump call, so this shows that the call was made
    // in the current frame.
    EXPECT_EQ(world.me.superJumpFrame, host.Frame());
    // Stamina, dead eye, cores and super jump stay on; only the switches that have an off value to
    // pass are checked again.
    PlayerGodMode = EveryoneIgnore = InfiniteEagleEye = NoScent = Noiseless = false;
    PlayerTick();
    EXPECT_FALSE(world.me.invincible);
    EXPECT_FALSE(world.me.everyoneIgnores);
    EXPECT_FALSE(world.me.infiniteEagleEye);
    // Scent and noise run opposite to their switches: on passes 0 and off passes 1.
    EXPECT_FLOAT_EQ(world.me.scent, 1.0f);
    EXPECT_FLOAT_EQ(world.me.noise, 1.0f);
}

// Statistics ------------------------------------------------------------------

TEST_F(PlayerFeatures, StatisticsFromTheFileReachTheGameWithinTheRowsRanges) {
    // Levels are held to 0 through 7 and the ability level to 1 through 5: 99 becomes 7, -4
    // becomes 0, and an ability of 9 becomes 5. Missing keys give 0 for the levels and 1 for the
    // ability. The switch counts only when spelled "True"; "TRUE" leaves the statistics off.
    const struct {
        const char* file;
        bool applied;
        int health, stamina, deadEye, ability;
    } cases[] = {
        {"", false, 0, 0, 0, 0},
        {"Save Player Stats=True\n", true, 0, 0, 0, 1},
        {"Save Player Stats=True\nHealth Level=3\nStamina Level=7\nDead Eye Level=1\nDead Eye Ability Level=4\n", true,
         3, 7, 1, 4},
        {"Save Player Stats=True\nHealth Level=99\nStamina Level=-4\nDead Eye Level=2147483647\n"
         "Dead Eye Ability Level=0\n",
         true, 7, 0, 7, 1},
        {"Save Player Stats=True\nDead Eye Ability Level=9\n", true, 0, 0, 0, 5},
        {"Save Player Stats=TRUE\nHealth Level=3\n", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Clears the ranks that the previous case passed, so a case that should apply nothing
        // can't be judged by old values.
        world.me = {};
        game.Write("Dustveil.ini", std::string("[Player Stats]\n") + c.file);
        // Reading the file only fills the variables; the PlayerTick below is what hands them to
        // the game.
        RefreshPlayerStats();
        EXPECT_EQ(PlayerStatsSwitch, c.applied);
        PlayerTick();
        EXPECT_EQ(world.me.attributeRanks[0], c.health);
        EXPECT_EQ(world.me.attributeRanks[1], c.stamina);
        EXPECT_EQ(world.me.attributeRanks[2], c.deadEye);
        // While off, the expected 1 is the level that the simulated player starts with, so the
        // table's 0 is not used for those rows.
        EXPECT_EQ(world.me.deadEyeAbilityLevel, c.applied ? c.ability : 1) << "untouched while off";
    }
}

// Money -------------------------------------------------------------------------

TEST_F(PlayerFeatures, MoneyIsClampedToTheRowsRangeBeforeBecomingCents) {
    // The limit has to apply to the dollars. 999999 makes 99999900 cents, which fits 32 bits,
    // whereas INT32_MAX times 100 would overflow. Negative amounts become 0, so adding can never
    // take money away.
    const struct {
        std::int32_t dollars, cents;
    } cases[] = {{250, 25000},      {0, 0},          {999999, 99999900}, {1000000, 99999900},
                 {INT32_MAX, 99999900}, {-5, 0}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dollars);
        world.me.cashCents = 0;
        AddCashAmount = c.dollars;
        AddCash();
        EXPECT_EQ(world.me.cashCents, c.cents);
        // The native's latest call is the one that AddCash has just made. Its second argument is
        // the same constant for every amount, including 0.
        const auto add = host.CallsTo(0xBC3422DC91667621).back();
        EXPECT_EQ(add.Int(1), static_cast<std::int32_t>(0x2CD419DC));
        RemoveCashAmount = c.dollars;
        RemoveCash();
        // Removing clamps in the same way as adding, so 1000000 dollars adds 99999900 cents and
        // takes exactly that much off again.
        EXPECT_EQ(world.me.cashCents, 0);
    }
}

// Appearance, gear and honour ---------------------------------------------------

TEST_F(PlayerFeatures, OutfitGearAndCleaning) {
    // Set by hand, because this test calls the row actions without drawing a page first.
    PagePlayerPed = world.playerPed;
    const struct {
        std::int32_t variance, passed;
    } outfits[] = {{3, 3}, {255, 255}, {300, 255}, {-7, 0}};
    // The variance is held to 0 through 255 when it is passed: 300 goes in as 255 and -7 as 0.
    for (const auto& o : outfits) {
        PlayerOutfitVariance = o.variance;
        ApplyOutfit();
        EXPECT_EQ(Attribute(world.playerPed, "outfit"), o.passed) << o.variance;
    }
    const std::size_t from = host.Calls().size();
    RestoreSatchel();  // worn: nothing to do
    for (const auto& c : Since(from)) EXPECT_NE(c.hash, 0xD3A7B003ED343FD9u);
    RemoveSatchel();
    RemoveOffHandHolster();
    EXPECT_FALSE(world.me.gearWorn[0x94504D26]);
    EXPECT_FALSE(world.me.gearWorn[0xB6B6122D]);
    // Now that both pieces are off, restoring must act, unlike the call above with the satchel
    // still worn.
    RestoreSatchel();
    RestoreOffHandHolster();
    EXPECT_TRUE(world.me.gearWorn[0x94504D26]);
    EXPECT_TRUE(world.me.gearWorn[0xB6B6122D]);
    DropHat();
    EXPECT_EQ(Attribute(world.playerPed, "hats knocked off"), 1);
    // Cleaning is done by the tick and not by an action of its own, so it needs the PlayerTick
    // that follows.
    PlayerAutoClean = true;
    PlayerTick();
    EXPECT_EQ(Attribute(world.playerPed, "dirt cleared"), 1);
    // Kept last, because the checks before it need a living player.
    KillYourself();
    EXPECT_TRUE(world.Find(world.playerPed)->dead);
}

// Honour has no direct setter here: AdjustHonor creates a ped that carries the wanted value as its
// override, hides it, and sets off an explosion owned by the player on it.
TEST_F(PlayerFeatures, HonourThroughAnInvisiblePedBlownUpInThePlayersName) {
    for (const std::int32_t value : {-50, 50}) {
        SCOPED_TRACE(value);
        // Emptied for each value, so the size of 1 below means one explosion for each call.
        world.explosions.clear();
        AdjustHonor(value);
        const auto created = host.CallsTo(0xD49F9B0955C367DE);
        ASSERT_FALSE(created.empty());
        const auto peds = world.All(sim::EntityKind::Ped);
        // The last ped in the list is taken as the one just made; peds from an earlier pass may
        // still stand before it.
        const sim::Entity* made = peds.back();
        EXPECT_EQ(made->model, sim::GameHash("U_M_O_VHTEXOTICSHOPKEEPER_01"));
        EXPECT_EQ(made->attributes.at("honor_override"), value);
        EXPECT_EQ(made->attributes.at("visible"), 0);
        ASSERT_EQ(world.explosions.size(), 1u);
        EXPECT_EQ(world.explosions[0].owner, world.playerPed);
        EXPECT_EQ(world.explosions[0].type, 5);
        EXPECT_FALSE(world.ModelOf(made->model).requestedAt) << "the model is released";
    }
}

// Three ways to get no entity: creation fails, the model is invalid, or a cash pickup can't be
// made. In none of them may a later native run on the zero handle that comes back.
TEST_F(PlayerFeatures, FailedCreationsAddNothingAndCallNothingOnHandleZero) {
    // Stays on to the end of the test, so the cash drop below fails in the same way.
    world.failCreations = true;
    AdjustHonor(-50);
    EXPECT_TRUE(world.explosions.empty());
    EXPECT_TRUE(host.CallsTo(0x1794B4FCC84D812F).empty());
    EXPECT_TRUE(host.CallsTo(0xE88F4D7F52A6090F).empty());
    // Releasing the model must not depend on the ped having been made, or a failed creation would
    // leave the model loaded.
    EXPECT_EQ(host.CallsTo(0x4AD96EF928BD4F9A).size(), 1u) << "the model is still released";

    world.SetModel("U_M_O_VHTEXOTICSHOPKEEPER_01", false, 0);
    // The first attempt did request the model, so its calls have to go before the check that this
    // one requests nothing.
    host.ClearCalls();
    AdjustHonor(-50);
    EXPECT_TRUE(host.CallsTo(kRequestModel).empty()) << "an invalid model is never requested";
    EXPECT_TRUE(host.CallsTo(0xD49F9B0955C367DE).empty());

    // A failed pickup must not enter the list, and LastCashPickup has to keep its 0.
    CashDrop = true;
    PlayerTick();
    EXPECT_TRUE(CashDropPickups.empty());
    EXPECT_EQ(LastCashPickup, 0);
    EXPECT_TRUE(host.CallsTo(0x78015C9B4B3ECC9D).empty());
}

// Wanted ------------------------------------------------------------------------

TEST_F(PlayerFeatures, WantedSwitchesHoldEveryFrame) {
    // Each switch touches only its own values: No Bounty brings the bounty from 5000 to 0 but
    // leaves the multiplier and score at 1000, while Never Wanted clears all three.
    const struct {
        bool neverWanted, noBounty;
        float multiplier;
        int score, bounty;
    } cases[] = {
        {false, false, 1000.0f, 1000, 5000},
        {true, false, 0.0f, 0, 0},
        {false, true, 1000.0f, 1000, 0},
    };
    for (const auto& c : cases) {
        NeverWanted = c.neverWanted;
        NoBounty = c.noBounty;
        // BecomeWanted raises the values again in each round, so a switch that worked only once
        // would fail in the second frame.
        for (int frame = 0; frame < 3; ++frame) {
            BecomeWanted();
            WantedTick();
            EXPECT_FLOAT_EQ(world.me.wantedMultiplier, c.multiplier);
            EXPECT_EQ(world.me.wantedScore, c.score);
            EXPECT_EQ(world.me.bounty, c.bounty);
        }
    }
}

// Fixes both the order of the natives and the values they get. The bounty native runs twice in a
// row, first with 5000 and then with 0.
TEST_F(PlayerFeatures, ClearBountyAndBecomeWantedPassTheirValues) {
    host.ClearCalls();
    BecomeWanted();
    ClearBounty();
    const std::vector<std::uint64_t> order = {0x956510F8C36B5C64, 0xD7FA719CB54866C2, 0xA80FF73F772ACF6A,
                                              0x093A9D1F72DF0D19, 0x093A9D1F72DF0D19, 0x0361096D6CE4372C};
    std::vector<std::uint64_t> seen;
    // This native's calls are left out, so the test doesn't depend on how often or where it is
    // called between the others.
    for (const auto& c : host.Calls())
        if (c.hash != 0x217E9DC48139933D) seen.push_back(c.hash);
    // Stops the test if the order differs, because the checks below pick the calls by index.
    ASSERT_EQ(seen, order);
    const auto& calls = host.Calls();
    std::vector<sim::RecordedCall> acting;
    for (const auto& c : calls)
        if (c.hash != 0x217E9DC48139933D) acting.push_back(c);
    EXPECT_FLOAT_EQ(acting[1].Float(0), 1000.0f);
    EXPECT_EQ(acting[2].Int(1), 1000);
    EXPECT_EQ(acting[3].Int(1), 5000);
    EXPECT_EQ(acting[4].Int(1), 0);
    EXPECT_EQ(acting[5].Int(0), world.player);
}

// The page ------------------------------------------------------------------------

struct PlayerPage : PlayerFeatures {
    // The menu position is global like the feature variables. The base part runs first; then the
    // cursor goes to the top of the player page and the keys are let go, so no press from an
    // earlier test is still pending.
    void SetUp() override {
        PlayerFeatures::SetUp();
        CurrentSubmenu = PlayerOptions;
        CurrentOption = 1;
        OptionCount = 0;
        LastMove = 0;
        for (std::uint32_t key : {kNum2, kNum4, kNum5, kNum6}) ClearKeyState(key);
    }
    // One frame of a page with the cursor on `row`, and a key let go before it.
    void Frame(void (*page)(), std::uint32_t row, std::uint32_t key = 0) {
        // Clock and frame number advance together, so that each call is a new frame by either
        // measure.
        host.AdvanceClock(16);
        host.SetFrameForTests(host.Frame() + 1); memo::ForgetAll();
        // A key of 0 means no key and is passed as an empty optional, not as key code 0.
        PageRows(page, row, key != 0 ? std::optional<std::uint32_t>(key) : std::nullopt);
        // Forgets the press, so that the next frame can press the same key anew; the tests below
        // use kNum5 twice in a row to flip a switch there and back.
        if (key != 0) ClearKeyState(key);
    }
    // The row number of a label on a page, found by walking the cursor.
    std::uint32_t RowOf(void (*page)(), const std::string& label) {
        // Only the row under the cursor has its name read, so the cursor goes down one row at a
        // time. CurrentOption must still equal the row, which rejects a page that moved the cursor
        // elsewhere, as when the number lies past its last row.
        for (std::uint32_t row = 1; row <= 60; ++row) {
            Frame(page, row);
            if (sim::CurrentName(hud.Drawn()) == label && CurrentOption == row) return row;
        }
        // Records a failure but doesn't stop the test; the caller goes on with row 0.
        ADD_FAILURE() << "no row " << label;
        return 0;
    }
};

// Presses one key on each row and compares the text stored. The numbers start from the reset
// values, so one step gives 1.5 for the health recharge, 0.5 for the run speed and 1.05 for the
// scale. A row already at its bound still writes its value.
TEST_F(PlayerPage, EveryStoredRowWritesItsOwnKey) {
    const struct {
        const char* label;
        std::uint32_t key;
        const char* section;
        const char* stored;
        const char* value;
    } cases[] = {
        {"God Mode", kNum5, "Toggles", "Player : God Mode", "True"},
        {"Infinite Stamina", kNum5, "Toggles", "Player : Infinite Stamina", "True"},
        {"Infinite Dead Eye", kNum5, "Toggles", "Player : Infinite Dead Eye", "True"},
        {"Clear Dead Eye", kNum5, "Toggles", "Player : Clear Dead Eye", "True"},
        {"Infinite Cores", kNum5, "Toggles", "Player : Infinite Cores", "True"},
        {"Super Jump", kNum5, "Toggles", "Player : Super Jump", "True"},
        {"No Ragdoll", kNum5, "Toggles", "Player : No Ragdoll", "True"},
        {"Noiseless", kNum5, "Toggles", "Player : Noiseless", "True"},
        {"Auto Clean Player", kNum5, "Toggles", "Player : Auto Clean", "True"},
        {"Everyone Ignore", kNum5, "Toggles", "Player : Ignored By Everyone", "True"},
        {"Infinite Eagle Eye", kNum5, "Toggles", "Player : Infinite Eagle Eye", "True"},
        {"No Scent", kNum5, "Toggles", "Player : No Scent", "True"},
        {"Fast Skin", kNum5, "Toggles", "Player : Fast Skin", "True"},
        {"Fast Loot", kNum5, "Toggles", "Player : Fast Loot", "True"},
        {"Infinite Fast Skin", kNum5, "Toggles", "Player : Infinite Fast Skin", "True"},
        {"Infinite Fast Loot", kNum5, "Toggles", "Player : Infinite Fast Loot", "True"},
        {"Health Recharge Multiplier", kNum6, "Integers & Floats", "Player : Health Recharge Multiplier", "1.500000"},
        {"Walk Speed Modifier", kNum4, "Integers & Floats", "Player : Walk Speed", "0.000000"},  // at its bound
        {"Run/Sprint Speed Modifier", kNum6, "Integers & Floats", "Player : Run/Sprint Speed", "0.500000"},
        {"Player Scale", kNum6, "Integers & Floats", "Player : Scale", "1.050000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::uint32_t row = RowOf(PlayerOptionsPage, c.label);
        // Checked after the cursor has walked down the page, so merely passing over a row must not
        // write it.
        EXPECT_EQ(Stored(c.section, c.stored), "absent");
        Frame(PlayerOptionsPage, row, c.key);
        EXPECT_EQ(Stored(c.section, c.stored), c.value);
    }
    EXPECT_EQ(Stored("Toggles", "Everyone Ignore"), "absent") << "no key named after the row";
    // A toggle flipped back writes False.
    Frame(PlayerOptionsPage, RowOf(PlayerOptionsPage, "God Mode"), kNum5);
    // The loop above left God Mode on, so this single press turns it off.
    EXPECT_EQ(Stored("Toggles", "Player : God Mode"), "False");
}

TEST_F(PlayerPage, StatisticsRowsWriteOnlyTheirLevelsAndHoldTheirBounds) {
    // Set directly and not through the file, so the level rows are shown and the file still has no
    // statistics keys.
    PlayerStatsSwitch = true;
    PlayerHealthLevel = 7;
    DeadEyeAbilityLevel = 1;
    const struct {
        const char* label;
        std::uint32_t key;
        const char* stored;
        const char* value;
    } cases[] = {
        {"Health Level", kNum6, "Health Level", "7"},  // at the bound: written again
        {"Stamina Level", kNum6, "Stamina Level", "1"},
        {"Dead Eye Level", kNum4, "Dead Eye Level", "0"},
        {"Dead Eye Ability Level", kNum4, "Dead Eye Ability Level", "1"},
    };
    // Health starts at 7 and stays there, stamina goes from 0 to 1, dead eye can't go below 0 and
    // the ability level can't go below 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Frame(PlayerOptionsPage, RowOf(PlayerOptionsPage, c.label), c.key);
        EXPECT_EQ(Stored("Player Stats", c.stored), c.value);
    }
    EXPECT_EQ(Stored("Player Stats", "Save Player Stats"), "absent") << "the switch is never written";
}

TEST_F(PlayerPage, WantedRowsWriteAndUndoWhenTurnedOff) {
    CurrentSubmenu = WantedOptions;
    const std::uint32_t never = RowOf(WantedOptionsPage, "Never Wanted");
    // Drops the calls made while searching for the row, so the counts below cover the two presses
    // only.
    host.ClearCalls();
    Frame(WantedOptionsPage, never, kNum5);
    EXPECT_EQ(Stored("Toggles", "Wanted : Never Wanted"), "True");
    EXPECT_TRUE(host.CallsTo(0xD7FA719CB54866C2).empty()) << "nothing passed until the next frame";
    Frame(WantedOptionsPage, never, kNum5);
    EXPECT_EQ(Stored("Toggles", "Wanted : Never Wanted"), "False");
    // Exactly one call over both presses: turning the switch on passes nothing, and turning it off
    // hands back a multiplier of 1.
    ASSERT_EQ(host.CallsTo(0xD7FA719CB54866C2).size(), 1u);
    EXPECT_FLOAT_EQ(host.CallsTo(0xD7FA719CB54866C2)[0].Float(0), 1.0f);

    const std::uint32_t noBounty = RowOf(WantedOptionsPage, "No Bounty");
    Frame(WantedOptionsPage, noBounty, kNum5);
    EXPECT_EQ(Stored("Toggles", "Wanted : No Bounty"), "True");
    // Starts from 0, so the 1 found afterwards can only come from turning the switch off.
    world.me.bounty = 0;
    Frame(WantedOptionsPage, noBounty, kNum5);
    EXPECT_EQ(Stored("Toggles", "Wanted : No Bounty"), "False");
    EXPECT_EQ(world.me.bounty, 1) << "a bounty of 1, not 0";
}

// The reset leaves the statistics switch off, so the page offers a hint row in place of the level
// rows, and pressing it explains how to enable them.
TEST_F(PlayerPage, HintRowWithoutStatisticsAndItsNotification) {
    const std::uint32_t row = RowOf(PlayerOptionsPage, "Player Stats Must Be Active To view");
    Frame(PlayerOptionsPage, row, kNum5);
    // Has to stop the test when nothing was shown, since back() needs at least one notification.
    ASSERT_FALSE(hud.Notifications().empty());
    EXPECT_EQ(hud.Notifications().back().text,
              "Enable Save Player Stats in the .ini to view, edit and save Player Stats");
    // Looks at what the last frame drew, which is the frame of the press: the level rows must not
    // appear even then.
    for (const auto& t : hud.Texts()) EXPECT_NE(t.text, "Health Level");
}

}  // namespace
