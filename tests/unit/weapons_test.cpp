// The weapons area against the simulated world: the per-frame cheats, the
// actions on the weapon in hand, the special guns and the page's stored rows.
// One call of WeaponTick (or of a page and the navigation step) is one frame.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/weapons/weapons.h"
#include "game_hash.h"
#include "host/keys.h"
#include "hud.h"
#include "menu/menu_state.h"
#include "menu/text.h"
#include "menu_reset.h"
#include "page_driver.h"
#include "settings/ini.h"
#include "sim_host.h"
#include "temp_folder.h"
#include "world.h"

namespace {

// Runs the weapon functions against a simulated game and checks two things: the state left in the
// world, and which native calls were made and in what order. A test sets the feature switches,
// arranges the world (a weapon held, an entity aimed at, a shot, a pressed control), runs one
// frame and then reads the results. The switches are globals shared with the code under test, so
// the fixture resets them before and after its life. The later tests drive the menu pages instead,
// and check what a key press changes, lists and stores.
constexpr std::uint32_t kAttack = 0x07CE1E61, kRestore = 0x5B48F938, kRapid = 0x6FED71BC;

namespace native {
// Matched against the calls the host records, so a test can count a call or prove it absent even
// where the world would look the same.
constexpr std::uint64_t IsPedShooting = 0x34616828CD07F1A1, Impact = 0x6C4D0409BA1A2BC2,
                        Lightning = 0x67943537D179597C, ScriptFire = 0x6B83617E04503888,
                        EntityFire = 0xC4DC7418A44D6822, Explosion = 0xD84A917A64D4D016,
                        SetCoords = 0x06843DA7060A026B, FreeAim = 0xA6817C110B830EAD, IsAPed = 0xCF8176912DDA4EA5,
                        Drop = 0x208A1888007FC0E6, Remove = 0x4899CB088EDF59B8, Give = 0xB282DC6EBD803C75,
                        Bullet = 0x867654CBC7606F2C, Unlock = 0x1B7C5ADA8A6910A0;
}  // namespace native

// Puts the shared globals back to neutral. The multipliers go to 1.0, not zero, and the two values
// carried from frame to frame are cleared as well: a leftover RapidFireNextShot could hold back
// the first shot of the next test.
void ResetWeaponState() {
    InfiniteAmmo = NoReload = DisableDualWield = InfiniteCondition = false;
    WeaponDamageModifier = MeleeDamageModifier = 1.0f;
    WeaponCategoryChoice = AmmoCategoryChoice = 0;
    LightningAmmo = FireAmmo = ExplosiveAmmo = TeleportGun = false;
    ShrinkRay = EnlargeRay = RapidFire = KnockOffHatGun = false;
    ExplosionType = 0;
    AimedEntity = 0;
    RapidFireNextShot = 0;
}

// Kept apart from the gtest fixture so that table tests can build a new world for each row.
struct WeaponWorld : PageDriver {
    WeaponWorld() {
        ResetWeaponState();
        // Frame numbers start at 10 in each world and so repeat from test to test; remembered
        // values have to go at the same time.
        host.SetFrameForTests(10); memo::ForgetAll();
    }
    // The globals outlive the fixture, so a switch left on here would reach whichever test runs
    // next.
    ~WeaponWorld() { ResetWeaponState(); }
    // Code called directly, without Tick, needs this step first: it separates the calls that
    // follow from those of the frame before, which per-frame counts depend on.
    void NextFrame() { host.SetFrameForTests(host.Frame() + 1); memo::ForgetAll(); }
    // One frame of the weapons' per-frame work.
    void Tick() {
        NextFrame();
        WeaponTick();
    }
    // Counts one native in the current frame, while host.CallsTo reaches back over earlier frames
    // as well.
    std::size_t FrameCount(std::uint64_t hash) const { return FrameCalls({hash}).size(); }
    // Returns the entity handle, which the tests use both as the aimed entity and to look the ped
    // up again.
    int Ped(float x = 5.0f) { return world.Spawn(sim::EntityKind::Ped, sim::GameHash("a_m_m_valfarmer_01"), {x, 0, 0}); }
    // Sets the game timer (it only runs forward).
    void TimerAt(std::int32_t ms) { host.AdvanceClock(static_cast<std::uint64_t>(ms - world.GameTimer())); }
};

// The two bases give TEST_F its fixture and let test bodies use the world's members directly.
struct Weapons : ::testing::Test, WeaponWorld {};

// ---- Steps 1 to 7 ----

TEST_F(Weapons, EveryFramePassesTheSwitchesAndMultipliers) {
    WeaponDamageModifier = 3.5f;
    MeleeDamageModifier = 7.0f;
    InfiniteAmmo = true;
    Tick();
    EXPECT_FLOAT_EQ(world.weaponDamageModifier, 3.5f);
    EXPECT_FLOAT_EQ(world.meleeDamageModifier, 7.0f);
    EXPECT_TRUE(world.WeaponsOf(world.playerPed).infiniteAmmo);
    EXPECT_FALSE(world.WeaponsOf(world.playerPed).noReload);
    // Off is passed too, so the game follows the switch from the next frame.
    InfiniteAmmo = false;
    NoReload = true;
    Tick();
    EXPECT_FALSE(world.WeaponsOf(world.playerPed).infiniteAmmo);
    EXPECT_TRUE(world.WeaponsOf(world.playerPed).noReload);
}

TEST_F(Weapons, NonFiniteMultipliersNeverReachTheGame) {
    const struct {
        float weapon, melee, expectedWeapon, expectedMelee;
    } cases[] = {{NAN, INFINITY, 1.0f, 1.0f}, {-INFINITY, 2.5f, 1.0f, 2.5f}, {150.0f, NAN, 100.0f, 1.0f}};
    for (const auto& c : cases) {
        WeaponDamageModifier = c.weapon;
        MeleeDamageModifier = c.melee;
        Tick();
        EXPECT_FLOAT_EQ(world.weaponDamageModifier, c.expectedWeapon) << c.weapon;
        EXPECT_FLOAT_EQ(world.meleeDamageModifier, c.expectedMelee) << c.melee;
    }
}

TEST_F(Weapons, DualWieldIsForbiddenOrAllowedAgainOnlyWithTheHolster) {
    const std::uint32_t dualWield = sim::GameHash("SP_WEAPON_DUALWIELD");
    const struct {
        bool disable, holsterWorn;
        // Forbidding happens with or without the holster, but allowing again needs the holster
        // worn. With the switch off and no holster the unlock must not be touched, which differs
        // from setting it to false.
        std::optional<bool> unlocked;  // nullopt: no unlock call at all
    } cases[] = {{true, true, false}, {true, false, false}, {false, true, true}, {false, false, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.disable) + " " + std::to_string(c.holsterWorn));
        DisableDualWield = c.disable;
        world.me.gearWorn[0xB6B6122D] = c.holsterWorn;
        // Without this an entry left by the previous row could satisfy the count below.
        world.unlocks.clear();
        Tick();
        if (c.unlocked) {
            ASSERT_EQ(world.unlocks.count(dualWield), 1u);
            EXPECT_EQ(world.unlocks[dualWield], *c.unlocked);
        } else {
            // The native call is counted here because an empty unlock map alone would not show
            // that no call was attempted.
            EXPECT_EQ(FrameCount(native::Unlock), 0u);
        }
    }
}

// Both ways of cleaning must clear all four kinds of wear, but they differ in what the player
// sees: the direct call notifies even with empty hands, and the per-frame switch stays silent, or
// it would post a message every frame.
TEST_F(Weapons, CleaningResetsTheWearOfTheWeaponInHand) {
    const struct {
        const char* name;
        bool viaTick;   // Infinite Weapon Condition rather than the row
        bool holding;
        bool notified;
    } cases[] = {{"row, weapon in hand", false, true, true},
                 {"row, empty hands", false, false, true},
                 {"infinite condition", true, true, false},
                 {"infinite condition, empty hands", true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Weapon hash 0 stands for empty hands. Starting the wear at 0.8 makes the later 0.0 a
        // real change.
        const int object = world.HoldWeapon(world.playerPed, c.holding ? sim::GameHash("WEAPON_REPEATER_CARBINE") : 0, 0.8f);
        // Notifications pile up over the rows, so each row compares against the count taken before
        // it acts.
        const std::size_t notes = hud.Notifications().size();
        if (c.viaTick) {
            InfiniteCondition = true;
            Tick();
        } else {
            // CleanCurrentWeapon does not advance the frame itself, and the call count below looks
            // at the current frame alone.
            NextFrame();
            CleanCurrentWeapon();
        }
        // Switched off straight after the action so that the next row starts from its own choice.
        InfiniteCondition = false;
        if (c.holding) {
            for (const char* wear : {"degradation", "dirt", "soot", "damage"})
                EXPECT_EQ(world.Find(object)->attributes.at(wear), 0.0) << wear;
        } else {
            EXPECT_EQ(FrameCount(0xA7A57E89E965D839), 0u);
        }
        if (c.notified) {
            ASSERT_EQ(hud.Notifications().size(), notes + 1);
            EXPECT_EQ(hud.Notifications().back().text, "~t8~~italic~Weapon Cleaned!");
        } else {
            EXPECT_EQ(hud.Notifications().size(), notes);
        }
    }
}

// The counterpart of the cleaning test: a WeaponTick that cleaned regardless of the switch would
// pass there and fail here.
TEST_F(Weapons, ConditionLeftOffLeavesTheWear) {
    const int object = world.HoldWeapon(world.playerPed, sim::GameHash("WEAPON_REVOLVER_CATTLEMAN"), 0.8f);
    Tick();
    EXPECT_FLOAT_EQ(static_cast<float>(world.Find(object)->attributes.at("dirt")), 0.8f);
}

// ---- The weapon in hand ----

TEST(WeaponInHand, DropAndDelete) {
    const struct {
        // Both actions spare empty hands, the unarmed entry, the lasso and the knives listed; the
        // revolver is the case where they act. A refusal must make no native call at all.
        const char* inHand;  // nullptr: the game reports nothing in hand
        bool drop;
        bool acted;
    } cases[] = {
        {nullptr, true, false},
        {nullptr, false, false},
        {"WEAPON_UNARMED", true, false},
        {"WEAPON_LASSO", true, false},
        {"WEAPON_MELEE_KNIFE", false, false},
        {"WEAPON_MELEE_KNIFE_JOHN", true, false},
        {"WEAPON_REVOLVER_CATTLEMAN", true, true},
        {"WEAPON_REVOLVER_CATTLEMAN", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.inHand ? c.inHand : "nothing") + (c.drop ? " drop" : " delete"));
        // The call lists read below span all frames of a host, so a new world per row keeps
        // earlier drops and removals out of the counts.
        WeaponWorld w;
        const int ped = w.world.playerPed;
        const std::uint32_t weapon = c.inHand ? sim::GameHash(c.inHand) : 0;
        w.world.HoldWeapon(ped, weapon);
        w.NextFrame();
        if (c.drop) DropCurrentWeapon(); else DeleteCurrentWeapon();

        const auto drops = w.host.CallsTo(native::Drop);
        const auto removes = w.host.CallsTo(native::Remove);
        EXPECT_EQ(drops.size(), c.acted && c.drop ? 1u : 0u);
        EXPECT_EQ(removes.size(), c.acted && !c.drop ? 1u : 0u);
        const bool onGround = !w.world.All(sim::EntityKind::Pickup).empty();
        EXPECT_EQ(onGround, c.acted && c.drop) << "a dropped weapon lies on the ground";
        // After either action the ped no longer carries the weapon, and after a refusal it still
        // does. Hash 0 and the unarmed entry are left out of this check.
        if (weapon != 0 && std::string(c.inHand) != "WEAPON_UNARMED") {
            EXPECT_EQ(w.world.Carries(ped, weapon), !c.acted);
        }
        if (!drops.empty()) {
            EXPECT_EQ(drops[0].Int(0), ped);
            // Arguments are recorded as 64-bit values; the cast compares the low 32 bits, where
            // the weapon hash sits.
            EXPECT_EQ(static_cast<std::uint32_t>(drops[0].args[1]), weapon);
            EXPECT_EQ(drops[0].Float(2), 0.0f);
            EXPECT_EQ(drops[0].Float(4), 0.0f);
            EXPECT_EQ(drops[0].Int(5), 1);
            EXPECT_EQ(w.world.All(sim::EntityKind::Pickup)[0]->model, weapon);
        }
        if (!removes.empty()) {
            // The whole argument list is compared, so an extra or missing argument fails too. The
            // handle goes through an unsigned 32-bit type because a plain int would be a narrowing
            // conversion inside these braces.
            EXPECT_EQ(removes[0].args, (std::vector<std::uint64_t>{static_cast<std::uint32_t>(ped), weapon, 1, 0}));
        }
    }
}

TEST_F(Weapons, GiveAllGivesEveryEntryAndAmmoTo9999) {
    GiveAllWeapons();
    GiveAllAmmo();
    const auto gives = host.CallsTo(native::Give);
    // Has to stop the test on a mismatch, since front() and back() on an empty list are undefined.
    ASSERT_EQ(gives.size(), 64u);
    EXPECT_EQ(gives.front().args[1], sim::GameHash("WEAPON_BOW"));
    EXPECT_EQ(gives.back().args[1], sim::GameHash("WEAPON_THROWN_TOMAHAWK"));
    for (const auto& g : gives) {
        EXPECT_EQ(g.args[2], 100u);
        EXPECT_EQ(g.args[3], 1u);
        EXPECT_EQ(g.args[4], 0x2CD419DCu);
    }
    EXPECT_TRUE(world.Carries(world.playerPed, sim::GameHash("WEAPON_LASSO")));
    EXPECT_TRUE(world.Carries(world.playerPed, sim::GameHash("WEAPON_THROWN_DYNAMITE")));
    const auto& ammo = world.WeaponsOf(world.playerPed).ammoByType;
    // The map holds one entry per ammunition hash, so 40 counts distinct types; a type given twice
    // would not raise it.
    EXPECT_EQ(ammo.size(), 40u);
    EXPECT_EQ(ammo.at(sim::GameHash("AMMO_PISTOL_EXPRESS")), 9999);
}

// ---- Shots ----

TEST_F(Weapons, OneShotWithEveryImpactGunOn) {
    LightningAmmo = FireAmmo = ExplosiveAmmo = TeleportGun = true;
    // These coordinates are exact in binary floating point, so the positions below can be compared
    // with plain equality.
    const sim::Vec3 hit{12.0f, -40.5f, 99.25f};
    // The shot is set up before Tick and seen in the frame that Tick begins.
    world.Shoot(hit);
    Tick();
    using namespace native;
    // Every gun asks for itself whether the player is shooting: five questions for four switches,
    // since fire ammo asks once for the impact and once for the aimed ped. Nothing is aimed at, so
    // that second part ends at FreeAim. Teleport comes last, so the player moves after the other
    // effects have been placed. Changing the order of the guns breaks this list.
    EXPECT_EQ(FrameCalls({IsPedShooting, Impact, Lightning, ScriptFire, FreeAim, Explosion, SetCoords}),
              (std::vector<std::uint64_t>{IsPedShooting, Impact, Lightning,        // lightning
                                          IsPedShooting, Impact, ScriptFire,       // fire at the impact
                                          IsPedShooting, FreeAim,                  // fire on an aimed ped
                                          IsPedShooting, Impact, Explosion,        // explosive
                                          IsPedShooting, Impact, SetCoords}));     // teleport, last
    ASSERT_EQ(world.lightning.size(), 1u);
    EXPECT_EQ(world.lightning[0].at, hit);
    ASSERT_EQ(world.fires.size(), 1u);
    EXPECT_EQ(world.fires[0].at, hit);
    ASSERT_EQ(world.explosions.size(), 1u);
    EXPECT_EQ(world.explosions[0].at, hit);
    EXPECT_EQ(world.explosions[0].owner, world.playerPed);
    EXPECT_EQ(world.Find(world.playerPed)->position, hit);

    // A frame without a shot asks for no impact point and makes nothing.
    Tick();
    EXPECT_EQ(FrameCount(Impact), 0u);
    // The five shooting questions are still asked, but the first "no" ends each gun's work before
    // the impact query.
    EXPECT_EQ(FrameCount(IsPedShooting), 5u);
    // The lists keep their earlier entries, one each, so a total of three means this frame added
    // nothing.
    EXPECT_EQ(world.lightning.size() + world.fires.size() + world.explosions.size(), 3u);
}

TEST_F(Weapons, AShotWithoutAnImpactPointDoesNothing) {
    LightningAmmo = ExplosiveAmmo = TeleportGun = true;
    const sim::Vec3 start = world.Find(world.playerPed)->position;
    // The player shoots, but the game reports no hit position. All three guns must ask for the
    // point, find none and stop, rather than act on an empty or stale position.
    world.Shoot(std::nullopt);
    Tick();
    EXPECT_EQ(FrameCount(native::Impact), 3u);
    EXPECT_TRUE(world.lightning.empty());
    EXPECT_TRUE(world.explosions.empty());
    EXPECT_EQ(world.Find(world.playerPed)->position, start);
}

TEST_F(Weapons, EachExplosionTakesTheTypeOfItsShotWithinTheGamesRange) {
    ExplosiveAmmo = true;
    const struct {
        // The row value is clamped to 0..35 on its way to the game: 36 becomes 35 and -1 becomes
        // 0. The integer extremes check that the clamp itself cannot wrap.
        std::int32_t row, game;
    } cases[] = {{0, 0}, {7, 7}, {35, 35}, {36, 35}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, 35}};
    for (const auto& c : cases) {
        ExplosionType = c.row;
        world.Shoot(sim::Vec3{1, 2, 3});
        Tick();
        ASSERT_FALSE(world.explosions.empty());
        EXPECT_EQ(world.explosions.back().type, c.game) << c.row;
        // Explosions collect over the rows, so the frame number proves that the last one belongs
        // to this shot.
        EXPECT_EQ(world.explosions.back().frame, host.Frame());
        EXPECT_EQ(ExplosionType, c.row) << "the row keeps its own value";
    }
    EXPECT_EQ(world.explosions.size(), std::size(cases));
}

TEST_F(Weapons, FireAmmoSetsOnlyAnAimedPedAlightAndOnlyWhenShooting) {
    FireAmmo = true;
    const int ped = Ped();
    // A real entity that is not a ped, to tell the ped check apart from a mere check for something
    // aimed at.
    const int wagon = world.Spawn(sim::EntityKind::Vehicle, sim::GameHash("wagon02x"), {8, 0, 0});
    const struct {
        const char* name;
        int aimed;
        bool shoot;
        bool pedAlight;
    } cases[] = {{"ped, shot", ped, true, true},
                 {"ped, no shot", ped, false, false},
                 {"vehicle, shot", wagon, true, false},
                 {"nothing, shot", 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row because the count below is exact: two fires for a ped that is shot
        // at, one for a shot at the wagon or at nothing, and none without a shot.
        world.fires.clear();
        world.aimedEntity = c.aimed;
        if (c.shoot) world.Shoot(sim::Vec3{8, 0, 0});
        Tick();
        EXPECT_EQ(FrameCount(native::EntityFire), c.pedAlight ? 1u : 0u);
        EXPECT_EQ(world.fires.size(), (c.shoot ? 1u : 0u) + (c.pedAlight ? 1u : 0u)) << "the impact fire still starts";
        if (c.pedAlight) {
            // The fire on the ped starts after the one at the impact point, so it is the last
            // entry.
            EXPECT_EQ(world.fires.back().entity, ped);
        }
    }
}

// ---- Rapid fire ----

TEST(RapidFire, TwoControlsAndTheTimer) {
    const struct {
        const char* name;
        bool rapidControl, attack;
        // With the timer at 5000, attack fires when the next shot is due at 5000 or earlier and
        // waits at 5020. At 900000 the gap is far longer than one 50 ms interval, which can only
        // mean the timer restarted, so it fires instead of blocking. The second trigger skips this
        // test, and both controls together still make one bullet.
        std::int32_t timer, nextShot;
        bool fires;
    } cases[] = {
        {"neither control", false, false, 5000, 0, false},
        {"attack, shot due", false, true, 5000, 5000, true},
        {"attack, too soon", false, true, 5000, 5020, false},
        {"attack, long past", false, true, 5000, 100, true},
        {"second trigger ignores the timer", true, false, 5000, 5020, true},
        {"both controls: one bullet", true, true, 5000, 0, true},
        {"both controls, too soon: one bullet", true, true, 5000, 5040, true},
        {"timer restarted lower", false, true, 5000, 900000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The simulated timer cannot go back and bullets accumulate, so each row needs a new world
        // to start at 5000 with none fired.
        WeaponWorld w;
        RapidFire = true;
        const std::uint32_t weapon = sim::GameHash("WEAPON_REPEATER_CARBINE");
        w.world.HoldWeapon(w.world.playerPed, weapon);
        w.world.cameraPosition = {1, 2, 3};
        w.TimerAt(c.timer);
        RapidFireNextShot = c.nextShot;
        if (c.rapidControl) w.hud.PressControl(kRapid);
        if (c.attack) w.hud.PressControl(kAttack);
        w.Tick();
        ASSERT_EQ(w.world.bullets.size(), c.fires ? 1u : 0u);
        if (!c.fires) {
            // A refused shot must leave the due time alone; pushing it on while attack is held
            // would postpone the shot again and again.
            EXPECT_EQ(RapidFireNextShot, c.nextShot);
            continue;
        }
        const sim::Bullet& b = w.world.bullets[0];
        EXPECT_EQ(b.from, w.world.Find(w.world.playerPed)->position);
        // The camera stands at (1, 2, 3) and looks along y, so 2 + 75 gives 77. The bullet starts
        // at the player but is directed at a point measured from the camera.
        EXPECT_EQ(b.to, (sim::Vec3{1, 77, 3})) << "75 ahead of the camera";
        EXPECT_EQ(b.weapon, weapon);
        EXPECT_EQ(b.owner, w.world.playerPed);
        // The interval restarts from the current timer, 5000 to 5050, whichever control fired.
        EXPECT_EQ(RapidFireNextShot, c.timer + 50);
    }
}

TEST(RapidFire, HeldAttackAddsABulletEvery50MsAtMostOnePerFrame) {
    WeaponWorld w;
    RapidFire = true;
    w.world.HoldWeapon(w.world.playerPed, 0);  // no weapon reported: hash 0
    w.TimerAt(1000);
    // Holds the control for seven frames, matching the loop below.
    w.hud.PressControl(kAttack, 7);
    for (int i = 0; i < 7; ++i) {
        w.Tick();
        w.host.AdvanceClock(16);
    }
    // 1000 fires, 1016 to 1048 wait, 1064 fires, 1080 and 1096 wait.
    ASSERT_EQ(w.world.bullets.size(), 2u);
    // The wait is 50 ms but frames come every 16 ms, so the shot falls on the first frame past it:
    // four frames, or 64 ms.
    EXPECT_EQ(w.world.bullets[1].frame - w.world.bullets[0].frame, 4u);
    EXPECT_EQ(w.world.bullets[0].weapon, 0u);

    // The second trigger adds one every frame, never two.
    w.hud.PressControl(kRapid, 3);
    w.hud.PressControl(kAttack, 3);
    // The clock now stands at 1112 and the next timed shot is due at 1114, so attack alone would
    // not fire here. The three new bullets come from the second trigger, taking the total from 2
    // to 5.
    for (int i = 0; i < 3; ++i) w.Tick();
    EXPECT_EQ(w.world.bullets.size(), 5u);
}

TEST(RapidFire, TimerArithmeticNeverOverflowsNorBlocksAfterARestart) {
    const struct {
        // A shot waits while its due time is ahead by 1 to 50 ms: 150 - 100 = 50 waits, 150 - 99 =
        // 51 counts as a restarted timer and fires. In the last rows the difference does not fit
        // in 32 bits, so a plain int subtraction would overflow.
        std::int32_t timer, nextShot;
        bool due;
    } cases[] = {
        {0, 0, true},
        {100, 150, false},  // exactly one interval ahead
        {149, 150, false},
        {150, 150, true},
        {99, 150, true},    // further ahead than one interval: the timer went back
        {INT32_MAX, INT32_MAX, true},
        {INT32_MIN, INT32_MAX, true},
        {INT32_MAX, INT32_MIN, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RapidFireShotDue(c.timer, c.nextShot), c.due) << c.timer << " next " << c.nextShot;
    EXPECT_EQ(RapidFireNextShotAfter(1000), 1050);
    // Ten below the maximum plus 50 would overflow, so the result stops at INT32_MAX. The addition
    // near INT32_MIN is an ordinary one.
    EXPECT_EQ(RapidFireNextShotAfter(INT32_MAX - 10), INT32_MAX);
    EXPECT_EQ(RapidFireNextShotAfter(INT32_MAX), INT32_MAX);
    EXPECT_EQ(RapidFireNextShotAfter(INT32_MIN), INT32_MIN + 50);
}

// ---- Rays and the hat gun ----

TEST_F(Weapons, RaysScaleTheAimedPedAndTheRestoreControlUndoesIt) {
    const int ped = Ped();
    const struct {
        const char* name;
        bool shrink, enlarge;
        bool aimed;
        std::uint32_t control;
        // Shrinking gives 0.5 and enlarging 2.0. The restore rows start at 0.5 so that returning
        // to 1.0 is visible, and restoring works the same whichever ray is on.
        float start, scale;
    } cases[] = {
        {"shrink", true, false, true, kAttack, 1.0f, 0.5f},
        {"enlarge", false, true, true, kAttack, 1.0f, 2.0f},
        {"restore while shrinking", true, false, true, kRestore, 0.5f, 1.0f},
        {"restore while enlarging", false, true, true, kRestore, 0.5f, 1.0f},
        {"not aiming", true, false, false, kAttack, 1.0f, 1.0f},
        {"rays off", false, false, true, kAttack, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NextFrame();  // each press its own, not one hold
        ShrinkRay = c.shrink;
        EnlargeRay = c.enlarge;
        // The same ped serves all rows, so its scale is set anew instead of carrying over the last
        // result.
        world.Find(ped)->scale = c.start;
        world.aimedEntity = c.aimed ? ped : 0;
        hud.PressControl(c.control);
        Tick();
        EXPECT_FLOAT_EQ(world.Find(ped)->scale, c.scale);
        // Normal firing is blocked while either ray is on, even when nothing is aimed at.
        // Comparing with the current frame keeps a block from an earlier row from counting in the
        // "rays off" row.
        EXPECT_EQ(world.firingDisabledFrame == host.Frame(), c.shrink || c.enlarge);
    }
}

// Aiming alone already blocks normal firing, but the hat needs the attack control as well.
TEST_F(Weapons, HatGunKnocksTheAimedPedsHatOff) {
    const int ped = Ped();
    KnockOffHatGun = true;
    world.aimedEntity = ped;
    Tick();
    // Uses count() because indexing a standard map would create the very entry whose absence is
    // being checked.
    EXPECT_EQ(world.Find(ped)->attributes.count("hats knocked off"), 0u) << "no attack, no hat";
    EXPECT_EQ(world.firingDisabledFrame, host.Frame());
    hud.PressControl(kAttack);
    Tick();
    EXPECT_EQ(world.Find(ped)->attributes["hats knocked off"], 1.0);
}

// ---- The page ----

struct WeaponPage : Weapons {
    // The settings file is read from this folder, which lets a test compare its whole text.
    TempFolder game;

    void SetUp() override { ResetMenu(WeaponOptions); }
    // The menu state is global like the switches, so it is closed again for the tests that follow.
    void TearDown() override { ResetMenu(Closed); }
    // One frame of the page with the cursor on `row`, a key let go just before.
    void Frame(std::uint32_t row, std::optional<std::uint32_t> key = std::nullopt,
               const std::function<void()>& page = WeaponOptionsPage) {
        // WeaponTick does not run here: a key press changes switches and settings, or gives an
        // item, without the per-frame weapon work mixing in.
        NextFrame();
        PageRows(page, row, key);
    }
};

TEST_F(WeaponPage, StoredRowsWriteTheirKeysAsSpelt) {
    const struct {
        std::uint32_t row, key;
        const char* section;
        const char* name;
        // Switches are written as True or False and multipliers with six decimals; one press of
        // the right key takes 1.0 to 1.5. The rows build on each other: the last one presses the
        // first switch again and must overwrite True with False.
        const char* written;
    } cases[] = {
        {9, kNum5, "Toggles", "Weapons : Infinite Ammo", "True"},
        {10, kNum5, "Toggles", "Weapons : No Reload", "True"},
        {11, kNum5, "Toggles", "Weapons : Disable Duel Wield", "True"},
        {12, kNum5, "Toggles", "Weapons : Infinite Condition", "True"},
        {13, kNum6, "Integers & Floats", "Weapons : Weapon Damage Modifier", "1.500000"},
        {14, kNum6, "Integers & Floats", "Weapons : Melee Damage Modifier", "1.500000"},
        {9, kNum5, "Toggles", "Weapons : Infinite Ammo", "False"},
    };
    for (const auto& c : cases) {
        Frame(c.row, c.key);
        EXPECT_EQ(Stored(c.section, c.name), c.written) << c.name;
    }
    const std::string file = game.Read("Dustveil.ini");
    // The odd spelling is part of the stored key. Correcting it in the code would stop settings
    // already saved under this name from being found.
    EXPECT_NE(file.find("Weapons : Disable Duel Wield=True"), std::string::npos) << file;
    // The special guns are never stored: Lightning, Fire, Teleport, Rapid Fire, then Explosive.
    for (std::uint32_t row : {15u, 17u, 18u, 19u, 16u}) Frame(row, kNum5);
    // Row 16 is pressed last because turning on explosive ammo inserts a row beneath it, which
    // would shift the rows after it by one.
    EXPECT_TRUE(LightningAmmo && FireAmmo && TeleportGun && RapidFire && ExplosiveAmmo);
    // Comparing the complete text also catches a special gun stored under an unexpected name.
    EXPECT_EQ(game.Read("Dustveil.ini"), file);
}

TEST_F(WeaponPage, TypedNonFiniteMultiplierIsNeitherStoredNorPassed) {
    for (const char* typed : {"nan", "inf", "-inf"}) {
        // The answer is queued first because the key press on the multiplier row asks for typed
        // text in the same frame.
        hud.QueueKeyboardAnswer(typed, 0);
        Frame(13, kNum5);
        EXPECT_FLOAT_EQ(WeaponDamageModifier, 1.0f) << typed;
    }
    // Checked after all three bad answers: even the unchanged 1.0 must not have been written.
    EXPECT_EQ(Stored("Integers & Floats", "Weapons : Weapon Damage Modifier"), "absent");
    hud.QueueKeyboardAnswer("250", 0);
    Frame(13, kNum5);
    // The stored value keeps 250 although the game gets at most 100; that cap is applied when
    // WeaponTick passes the multiplier on.
    EXPECT_EQ(Stored("Integers & Floats", "Weapons : Weapon Damage Modifier"), "250.000000") << "taken as typed";
}

TEST_F(WeaponPage, ExplosionTypeRowOnlyWhileExplosiveAmmoIsOn) {
    // With the cursor on row 17 the window shows rows 7 to 17.
    Frame(17);
    const auto off = Labels();
    EXPECT_EQ(OptionCount, 22u);
    ASSERT_FALSE(off.empty());
    EXPECT_EQ(off.back(), "Fire Ammo");
    EXPECT_EQ(std::find(off.begin(), off.end(), "Explosion Type"), off.end());
    ExplosiveAmmo = true;
    Frame(17);
    const auto on = Labels();
    // The extra row takes position 17, which Fire Ammo held before, and pushes Fire Ammo to 18,
    // just out of the visible window.
    EXPECT_EQ(OptionCount, 23u);
    ASSERT_GE(on.size(), 2u);
    EXPECT_EQ(on[on.size() - 2], "Explosive Ammo");
    EXPECT_EQ(on.back(), "Explosion Type");
}

TEST_F(WeaponPage, RaysAreExclusiveAndTellHowToUseThem) {
    const std::string shrinkHelp = "~t8~~italic~Aim & Press ~INPUT_ATTACK~ : Shrink | ~INPUT_FRONTEND_RRIGHT~ : Return Normal";
    const std::string enlargeHelp = "~t8~~italic~Aim & Press ~INPUT_ATTACK~ : Enlarge | ~INPUT_FRONTEND_RRIGHT~ : Return Normal";
    const std::string hatHelp = "~t8~~italic~Aim & Press ~INPUT_ATTACK~ : To Knock Peds Hat Off";
    const struct {
        std::uint32_t row;
        // The steps run in order on one state. Pressing row 21 while the shrink ray is on must
        // switch both in a single press. The row numbers hold while explosive ammo is off, since
        // its extra row would move them.
        bool shrink, enlarge, hat;
        const char* help;  // nullptr: nothing shown
    } steps[] = {
        {20, true, false, false, shrinkHelp.c_str()},
        {21, false, true, false, enlargeHelp.c_str()},  // switches the shrink ray off
        {20, true, false, false, shrinkHelp.c_str()},
        {20, false, false, false, nullptr},             // off: nothing shown
        {22, false, false, true, hatHelp.c_str()},
        {22, false, false, false, nullptr},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.row);
        // Turning a gun off must leave this count unchanged, while turning one on adds exactly one
        // help text.
        const std::size_t notes = hud.Notifications().size();
        Frame(s.row, kNum5);
        EXPECT_EQ(ShrinkRay, s.shrink);
        EXPECT_EQ(EnlargeRay, s.enlarge);
        EXPECT_EQ(KnockOffHatGun, s.hat);
        EXPECT_FALSE(ShrinkRay && EnlargeRay);
        if (s.help) {
            ASSERT_EQ(hud.Notifications().size(), notes + 1);
            EXPECT_EQ(hud.Notifications().back().text, s.help);
        } else {
            EXPECT_EQ(hud.Notifications().size(), notes);
        }
    }
}

TEST_F(WeaponPage, CatalogueRowsGiveWhatTheyList) {
    // "Shotguns" on the ammunition page: the shells, then select the slug.
    AmmoCategoryChoice = 3;
    Frame(1, std::nullopt, AmmoPage);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Ammo Catagory", "Shells", "Incendiary", "Slug", "Explosive"}));
    // Rows count from 1 and the category choice is the first, so the slug, third in the list, sits
    // on row 4.
    Frame(4, kNum5, AmmoPage);
    EXPECT_EQ(world.WeaponsOf(world.playerPed).ammoByType.at(sim::GameHash("AMMO_SHOTGUN_SLUG")), 9999);
    AmmoCategoryChoice = 4;
    Frame(1, std::nullopt, AmmoPage);
    EXPECT_EQ(Labels().size(), 6u) << "five rifle cartridges";

    // A repeater row, chosen twice: given twice.
    WeaponCategoryChoice = 2;
    Frame(1, std::nullopt, WeaponsPage);
    const auto labels = Labels();
    // The category row plus five weapons, which makes row 6 the last weapon.
    ASSERT_EQ(labels.size(), 6u);
    Frame(6, kNum5, WeaponsPage);
    // Frame begins a new frame, so this is a second press and not a held key. A weapon already
    // carried is given again, not skipped.
    Frame(6, kNum5, WeaponsPage);
    const auto gives = host.CallsTo(native::Give);
    ASSERT_EQ(gives.size(), 2u);
    EXPECT_EQ(gives[0].args[1], sim::GameHash("WEAPON_RIFLE_VARMINT"));
    // Choosing a catalogue entry gives the item and leaves the current submenu as it was.
    EXPECT_EQ(CurrentSubmenu, WeaponOptions) << "no page change";
    EXPECT_TRUE(world.Carries(world.playerPed, sim::GameHash("WEAPON_RIFLE_VARMINT")));
}

}  // namespace
