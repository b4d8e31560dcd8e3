// The weapons area as the game runs it: its settings read at load, its page
// reached from the main page, and its per-frame work in every frame.
#include "trainer_session.h"
#include "world.h"

namespace {

// The host comes from the TrainerSession base, which is constructed before this member, so the
// world can be built on it. The trainer itself is loaded only by Start(), which leaves a test free
// to arrange the world first.
struct WeaponSession : ::testing::Test, TrainerSession {
    sim::World world{host};
};

// Both spellings, "True" and "true", must switch a toggle on. Start() runs the first frame and the
// line after it a second, so the checks look at what the per-frame work has already done.
TEST_F(WeaponSession, StoredSettingsLoadAndReachTheGameEveryFrame) {
    Start(
        "[Toggles]\r\nWeapons : Infinite Ammo=True\r\nWeapons : No Reload=true\r\n"
        "[Integers & Floats]\r\nWeapons : Weapon Damage Modifier=2.500000\r\n"
        "Weapons : Melee Damage Modifier=nan\r\n");
    host.RunFrames(1);
    EXPECT_FLOAT_EQ(world.weaponDamageModifier, 2.5f);
    EXPECT_FLOAT_EQ(world.meleeDamageModifier, 1.0f) << "a hand-edited nan loads as the default";
    EXPECT_TRUE(world.WeaponsOf(world.playerPed).infiniteAmmo);
    EXPECT_TRUE(world.WeaponsOf(world.playerPed).noReload);
    // The menu stays closed; the cheats run all the same, once a frame.
    const std::uint64_t frame = host.Frame();
    std::size_t calls = 0;
    // The host records calls across frames, so only those stamped with the latest frame are
    // counted. Running another frame after the number is taken would make it stale.
    for (const auto& c : host.CallsTo(0x94D529F7B73D7A85)) calls += c.frame == frame ? 1 : 0;
    EXPECT_EQ(calls, 1u);
    EXPECT_FALSE(MenuShown());
}

// Settings are read at load, so each case needs a session of its own. A modifier of "inf" must end
// as the same 1.0 as one that was never stored.
TEST(WeaponSettings, FreshRunStartsWithEverythingOffAndTheModifiersAtOne) {
    const struct {
        const char* settings;
    } cases[] = {{""}, {"[Integers & Floats]\r\nWeapons : Weapon Damage Modifier=inf\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        TrainerSession s;
        sim::World w{s.host};
        s.Start(c.settings);
        s.host.RunFrames(1);
        EXPECT_FLOAT_EQ(w.weaponDamageModifier, 1.0f);
        EXPECT_FLOAT_EQ(w.meleeDamageModifier, 1.0f);
        EXPECT_FALSE(w.WeaponsOf(w.playerPed).infiniteAmmo);
        EXPECT_FALSE(w.WeaponsOf(w.playerPed).noReload);
    }
}

TEST_F(WeaponSession, PagesReachedFromTheMainPage) {
    Start();
    OpenMenu();
    // The cursor opens on the first row, so three presses put it on the fourth. A row added above
    // it on the main page changes this count.
    Taps(vk::Num2, 3);
    Tap(vk::Num5);
    host.RunFrames(1);
    EXPECT_EQ(SubtitleShown(), "Weapon Options");
    // Ten labels and one heading make up the eleven rows that the menu box holds. RowLabels()
    // matches by text scale and does not return the heading, which is looked for separately below.
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Give Weapons", "Give Ammo", "Give All Weapons", "Give All Ammo",
                                                      "Drop Current Weapon", "Delete Current Weapon",
                                                      "Clean Current Weapon", "Infinite Ammo", "No Reload",
                                                      "Disable Duel Wield"}));
    EXPECT_TRUE(hud.FindText("~italic~Weapon Modifications").has_value());
    Tap(vk::Num5);  // "Give Weapons"
    host.RunFrames(1);
    EXPECT_EQ(SubtitleShown(), "Weapons");
    EXPECT_EQ(RowLabels().at(0), "Weapon Catagory");
    EXPECT_TRUE(hud.FindText("[ Revolvers ]").has_value());
    // Going back returns the cursor to the row the page was entered from, "Give Weapons", so a
    // single step down reaches "Give Ammo".
    Tap(vk::Num0);
    Tap(vk::Num2);
    Tap(vk::Num5);  // "Give Ammo"
    host.RunFrames(1);
    EXPECT_EQ(SubtitleShown(), "Ammo");
    EXPECT_EQ(RowLabels().at(0), "Ammo Catagory");
}

}  // namespace
