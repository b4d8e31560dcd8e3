// Ped spawning and bodyguards as the game runs them: the preview in front of
// the camera, spawns with their choices, the typed name, and bodyguards that
// follow the player's group formation.
#include <algorithm>
#include <optional>

#include "game_hash.h"
#include "trainer_session.h"
#include "world.h"

namespace {

// Drives the trainer through its menu with key taps and simulated frames, then checks the outcome
// in three records: the rows and texts on the hud, the entities in the simulated world, and the
// host's log of native calls with their frames. A typical test opens a page, puts up a preview or
// hires guards, marks the current frame, acts, and counts the calls from that mark on. Several
// tests free an entity handle and let a stranger take it, to show that the trainer does not act on
// a handle it merely remembers.
constexpr std::uint64_t kCreatePed = 0xD49F9B0955C367DE;
constexpr std::uint64_t kDeleteEntity = 0x4CD38C78BD19A497;
constexpr std::uint64_t kDoesEntityExist = 0xD42BD6EB2E0F1677;
constexpr std::uint64_t kGiveWeapon = 0x5E3BDDBCB83F3D84;
constexpr std::uint64_t kSetGroupFormation = 0xCE2F5FC3AF7E8C1E;
constexpr std::uint64_t kSetOutfit = 0x77FF8D35EEC6BBC4;

// The session is a base class, so its host exists before the world member that is built on it.
// Tests must open a page before they use the row helpers, which read the menu as drawn.
struct PedSession : ::testing::Test, TrainerSession {
    sim::World world{host};

    // From the main page's sixth row.
    void OpenPedOptions() {
        Start();
        OpenMenu();
        Taps(vk::Num2, 5);
        Tap(vk::Num5);
        // A selected row acts in the frame after the key is let go, so without this frame the
        // title and rows read next could still be those of the main page.
        host.RunFrames(1);
    }
    // "Select Ped", a category and the row of the entry at that place in it.
    void ChoosePreview(int categoryRightSteps, int entry) {
        // Right comes before Down because the cursor opens on the category row; once it has moved
        // down, it no longer stands on the row that steps the category. The entry therefore counts
        // Down taps from the category row.
        Tap(vk::Num5);
        Taps(vk::Num6, categoryRightSteps);
        Taps(vk::Num2, entry);
        Tap(vk::Num5);
        host.RunFrames(1);
    }
    // On "Ped Options" with a preview: the cursor to a row from the first.
    void ToRow(int row) {
        while (CurrentRow() != "Outfit Variance") Tap(vk::Num8);
        // Rows count from 1, so ToRow(6) goes up to "Outfit Variance" and then five rows down to
        // "Spawn Ped". It needs a standing preview, because the page has no "Outfit Variance" row
        // without one.
        Taps(vk::Num2, row - 1);
    }
    void TypeOnRow(int row, const std::string& text) {
        ToRow(row);
        // The answer has to be waiting before Select opens the keyboard. The two frames afterwards
        // leave time for the keyboard to hand it over and for the row to use it.
        hud.QueueKeyboardAnswer(text);
        Tap(vk::Num5);
        host.RunFrames(2);
    }
    // Peds other than the player's.
    std::vector<int> PedsMade() const {
        std::vector<int> out;
        // The world's order is kept, and the tests lean on it: front() is read as the preview,
        // which was made first, and back() as the newest spawn.
        for (const sim::Entity* e : world.All(sim::EntityKind::Ped))
            if (e->handle != world.playerPed) out.push_back(e->handle);
        return out;
    }
    std::optional<int> Preview() const {
        const auto peds = PedsMade();
        // Holds only while the preview is older than the spawned peds. With no ped besides the
        // player's there is no front() to read, hence the nullopt.
        return peds.empty() ? std::nullopt : std::optional<int>(peds.front());
    }
    double Attribute(int handle, const std::string& name) const {
        const sim::Entity* e = world.Find(handle);
        // -1 stands both for a missing entity and for an attribute that was not set, so a test
        // expecting -1 should know from its earlier steps which of the two it sees.
        if (e == nullptr) return -1;
        const auto it = e->attributes.find(name);
        return it == e->attributes.end() ? -1 : it->second;
    }
    std::size_t CallsSince(std::uint64_t hash, std::uint64_t frame) const {
        std::size_t n = 0;
        // The marked frame itself is included, so calls made in the very frame in which a test
        // took its mark count too.
        for (const auto& c : host.CallsTo(hash)) n += c.frame >= frame ? 1 : 0;
        return n;
    }
};

TEST_F(PedSession, PageShowsTheSelectionRowsUntilAPreviewStandsInFrontOfTheCamera) {
    OpenPedOptions();
    EXPECT_EQ(SubtitleShown(), "Ped Options");
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Select Ped", "Select Ped From keyboard", "Delete last Spawned",
                                                      "Delete All Spawned"}));
    EXPECT_TRUE(hud.FindText("~italic~Peds Spawned : 0").has_value());
    // The camera is placed before the preview is chosen, as the expected position derives from it.
    // With zero rotation it looks along +y: x stays 10 and y becomes 20 + 5 = 25.
    world.cameraPosition = {10.0f, 20.0f, 30.0f};
    world.cameraRotation = {0.0f, 0.0f, 0.0f};
    ChoosePreview(2, 2);  // Players: "John Marston"
    EXPECT_EQ(SubtitleShown(), "Ped Options");
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Outfit Variance", "Scale", "Health", "Task", "Weapon",
                                                      "Spawn Ped", "Delete last Spawned", "Delete All Spawned"}));
    const auto preview = Preview();
    ASSERT_TRUE(preview.has_value());
    const sim::Entity* p = world.Find(*preview);
    EXPECT_EQ(p->model, sim::GameHash("player_three"));
    EXPECT_NEAR(p->position.x, 10.0f, 1e-3);
    EXPECT_NEAR(p->position.y, 25.0f, 1e-3) << "five units ahead of the camera";
    EXPECT_EQ(Attribute(*preview, "alpha"), 205);
    EXPECT_EQ(Attribute(*preview, "targetable"), 0);
    EXPECT_GE(Attribute(*preview, "variation updates"), 1) << "player_three's outfit step";
}

TEST_F(PedSession, SpawnGivesTheWeaponHealthTaskAndScaleInOrder) {
    OpenPedOptions();
    ChoosePreview(4, 2);  // AMB MAL, its first model
    const int preview = Preview().value();
    // The model is copied now, to compare with the spawned ped later; the preview is a separate
    // entity that stays beside it.
    const std::uint32_t model = world.Find(preview)->model;
    TypeOnRow(2, "2.0");
    ToRow(3);
    Tap(vk::Num6);  // Invincible
    ToRow(4);
    Taps(vk::Num6, 3);  // Combat Player
    ToRow(5);
    Taps(vk::Num6, 2);  // Cattleman
    EXPECT_TRUE(hud.FindText("[ Cattleman ]").has_value() || hud.FindText("Cattleman").has_value());
    ToRow(6);
    const std::uint64_t from = host.Frame();
    Tap(vk::Num5);
    host.RunFrames(1);
    const auto peds = PedsMade();
    // The preview and the one spawned ped. The menu's counter below says 1, since it leaves the
    // preview out.
    ASSERT_EQ(peds.size(), 2u);
    const int ped = peds.back();
    const sim::Entity* e = world.Find(ped);
    EXPECT_EQ(e->model, model);
    EXPECT_EQ(e->relationshipGroup, sim::GameHash("REL_PLAYER_ENEMY"));
    EXPECT_EQ(e->task, "combat " + std::to_string(world.playerPed));
    EXPECT_FLOAT_EQ(e->scale, 2.0f);
    EXPECT_EQ(Attribute(ped, "invincible"), 1);
    // The attribute's key holds the weapon hash in decimal, so this looks up "ammo 379542007".
    EXPECT_EQ(Attribute(ped, "ammo " + std::to_string(0x169F59F7u)), 9999);
    EXPECT_EQ(Attribute(ped, "weapon in hand"), 0x169F59F7u);
    EXPECT_TRUE(hud.FindText("~italic~Peds Spawned : 1").has_value());
    // Every call on the new ped, as the game received them (existence checks aside).
    std::vector<std::uint64_t> order;
    // The check for empty arguments must come before Int(0), which needs a first argument.
    // Creating the ped is not in the list, because its handle is only the result of that call.
    for (const auto& c : host.Calls())
        if (c.frame >= from && !c.args.empty() && c.Int(0) == ped && c.hash != kDoesEntityExist) order.push_back(c.hash);
    // Comparing whole vectors fixes the count as well as the order: 19 calls, with the first hash
    // back again as the 16th and one hash three times in a row. A call added to, dropped from or
    // moved within the spawn steps has to be changed here too.
    const std::vector<std::uint64_t> expected = {
        0xC80A74AC829DDD92, 0x1794B4FCC84D812F, 0x283978A15512B2FE, kSetOutfit,         0xDC19C288082E586E,
        0xF25DF915FA38C5F3, kGiveWeapon,        0xADF692B254977C0C, 0x14E56BC5B5DB6A19, 0xA5C38736C426FCB8,
        0xE1EF3C1216AFF2CD, 0xC7622C0D36B2FDA8, 0x9F7794730795E019, 0x9F7794730795E019, 0x9F7794730795E019,
        0xC80A74AC829DDD92, 0xE88F4D7F52A6090F, 0xF166E48407BAC484, 0x25ACFC650B65C538,
    };
    EXPECT_EQ(order, expected);
}

TEST_F(PedSession, TypedValuesReachTheGameWithinTheirRanges) {
    OpenPedOptions();
    ChoosePreview(4, 2);
    const int preview = Preview().value();
    const struct {
        const char* typed;
        double outfit;
    } outfits[] = {{"99999", 200}, {"-5000", -1}, {"12", 12}};
    // The outfit reaches the preview at once, with no spawn needed. The order of the cases
    // matters: 99999 first leaves 200 on the preview, so the -1 expected next must have been
    // written and is not just an unset attribute.
    for (const auto& c : outfits) {
        SCOPED_TRACE(c.typed);
        TypeOnRow(1, c.typed);
        EXPECT_EQ(Attribute(preview, "outfit"), c.outfit);
    }
    const struct {
        const char* typed;
        float scale;
    } scales[] = {{"1e30", 3.0f}, {"-2", 0.5f}, {"0", 0.5f}, {"2.5", 2.5f}};
    // The scale is read from a newly spawned ped, so each case adds one and looks at back(). The
    // range is 0.5 to 3: 1e30 comes down to 3, both -2 and 0 go up to 0.5, and 2.5 passes
    // unchanged.
    for (const auto& c : scales) {
        SCOPED_TRACE(c.typed);
        TypeOnRow(2, c.typed);
        ToRow(6);
        Tap(vk::Num5);
        host.RunFrames(1);
        EXPECT_FLOAT_EQ(world.Find(PedsMade().back())->scale, c.scale);
    }
}

TEST_F(PedSession, ScenarioTaskKeepsTheScaleAndTheHandle) {
    OpenPedOptions();
    ChoosePreview(4, 2);
    TypeOnRow(2, "1.5");
    ToRow(4);
    Taps(vk::Num6, 4);  // Scenario
    ToRow(6);
    Tap(vk::Num5);
    host.RunFrames(1);
    const int ped = PedsMade().back();
    EXPECT_EQ(world.Find(ped)->task, "scenario");
    EXPECT_FLOAT_EQ(world.Find(ped)->scale, 1.5f);
    EXPECT_TRUE(hud.FindText("~italic~Peds Spawned : 1").has_value());
    // The cursor stayed on "Spawn Ped", the sixth row, so one Down is enough. The delete works
    // only if the trainer still holds the handle of the ped that was given the scenario.
    Tap(vk::Num2);  // "Delete last Spawned"
    Tap(vk::Num5);
    host.RunFrames(1);
    EXPECT_FALSE(world.Exists(ped));
    EXPECT_TRUE(hud.FindText("~italic~Peds Spawned : 0").has_value());
}

TEST(PedKeyboard, TypedNames) {
    const struct {
        const char* name;
        // No value means the keyboard was cancelled, while an empty string means it was confirmed
        // with nothing typed. Neither may create a ped or show a notification.
        std::optional<std::string> typed;
        bool preview;
        bool notFound;
    } cases[] = {
        {"cancelled", std::nullopt, false, false},
        {"empty", std::string(""), false, false},
        {"unknown", std::string("not_a_ped"), false, true},
        {"longest catalogue name", std::string("RCSP_Native_AmericanFathers_Males_01"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case keeps the keyboard requests and notifications of one case
        // out of the next. The world is declared after the session, so it is destroyed before the
        // host it was built on.
        TrainerSession s;
        sim::World w{s.host};
        w.SetModel("not_a_ped", false, 0);
        s.Start();
        s.OpenMenu();
        s.Taps(vk::Num2, 5);
        s.Tap(vk::Num5);
        s.Tap(vk::Num2);  // "Select Ped From keyboard"
        // Taken just before the name is entered, so that only peds created because of the typed
        // name make a difference.
        const std::size_t creations = s.host.CallsTo(kCreatePed).size();
        s.hud.QueueKeyboardAnswer(c.typed);
        s.Tap(vk::Num5);
        s.host.RunFrames(3);
        ASSERT_FALSE(s.hud.KeyboardRequests().empty());
        // The longest name in the table has exactly 36 characters (4 + 6 + 15 + 5 + 2 and four
        // underscores), so a smaller limit would cut it short.
        EXPECT_EQ(s.hud.KeyboardRequests().back().maxLength, 36);
        EXPECT_EQ(s.hud.KeyboardRequests().back().initialText, "player_zero");
        EXPECT_EQ(s.host.CallsTo(kCreatePed).size(), creations + (c.preview ? 1u : 0u));
        const bool notified = std::any_of(s.hud.Notifications().begin(), s.hud.Notifications().end(),
                                          [](const sim::Notification& n) { return n.text.find("Ped Not found") != std::string::npos; });
        EXPECT_EQ(notified, c.notFound);
        EXPECT_EQ(s.SubtitleShown(), "Ped Options");
        if (c.preview) {
            // The cursor keeps its place while the rows change under it: the second row was
            // "Select Ped From keyboard" and, now that a preview stands, is "Scale".
            EXPECT_EQ(s.CurrentRow(), "Scale");
            EXPECT_EQ(w.All(sim::EntityKind::Ped).back()->model, sim::GameHash("RCSP_Native_AmericanFathers_Males_01"));
            // One level below: back leads to the main page at "Ped Options".
            s.Tap(vk::Num0);
            s.host.RunFrames(1);
            EXPECT_EQ(s.SubtitleShown(), "By Quennick");
            EXPECT_EQ(s.CurrentRow(), "Ped Options");
        } else {
            EXPECT_EQ(s.CurrentRow(), "Select Ped From keyboard");
        }
    }
}

TEST_F(PedSession, LeavingThePageDeletesThePreviewOnceAndThenCallsNothing) {
    OpenPedOptions();
    ChoosePreview(4, 2);
    const int preview = Preview().value();
    TypeOnRow(1, "7");
    const std::uint64_t from = host.Frame();
    Tap(vk::Num0);  // back to "Select ped"
    // Twenty frames, so that a delete repeated every frame would push the count below past one.
    host.RunFrames(20);
    EXPECT_EQ(SubtitleShown(), "Select ped");
    EXPECT_FALSE(world.Exists(preview));
    EXPECT_EQ(CallsSince(kDeleteEntity, from), 1u);
    const std::uint64_t later = host.Frame();
    host.RunFrames(5);
    EXPECT_EQ(CallsSince(kDeleteEntity, later), 0u);
    EXPECT_EQ(CallsSince(kDoesEntityExist, later), 0u) << "nothing is asked about a forgotten preview";
}

TEST_F(PedSession, APreviewHandleGivenToAnotherEntityIsLeftAlone) {
    world.ReuseHandles(true);
    OpenPedOptions();
    ChoosePreview(4, 2);
    const int preview = Preview().value();
    world.Remove(preview);
    const int stranger = world.Spawn(sim::EntityKind::Horse, sim::GameHash("A_C_Horse_Arabian_White"), {1, 2, 3});
    // The rest proves something only if the horse really took the freed handle, so the test stops
    // here if it did not.
    ASSERT_EQ(stranger, preview);
    host.RunFrames(3);
    EXPECT_EQ(RowLabels().front(), "Select Ped") << "the stranger is no preview";
    // An unchanged position shows that the trainer did not go on placing this handle in front of
    // the camera.
    EXPECT_EQ(world.Find(stranger)->position, (sim::Vec3{1, 2, 3}));
    Tap(vk::Num0);
    host.RunFrames(3);
    EXPECT_TRUE(world.Exists(stranger));
}

TEST_F(PedSession, DeleteLastActsOnlyOnTheLastSpawnedPedStillListed) {
    world.ReuseHandles(true);
    OpenPedOptions();
    ChoosePreview(4, 2);
    ToRow(6);
    Tap(vk::Num5);
    Tap(vk::Num5);
    host.RunFrames(1);
    auto peds = PedsMade();
    // The preview at index 0 and two spawns at 1 and 2; only those two are expected to be gone
    // after "Delete All Spawned".
    ASSERT_EQ(peds.size(), 3u);
    Taps(vk::Num2, 2);  // "Delete All Spawned"
    Tap(vk::Num5);
    host.RunFrames(1);
    EXPECT_TRUE(hud.FindText("~italic~Peds Spawned : 0").has_value());
    EXPECT_FALSE(world.Exists(peds[1]));
    EXPECT_FALSE(world.Exists(peds[2]));
    const int stranger = world.Spawn(sim::EntityKind::Ped, sim::GameHash("player_zero"), {0, 0, 0});
    // Either freed handle may be handed out first, so both are accepted. The second ped below
    // gives the other one a chance to be taken as well.
    ASSERT_TRUE(stranger == peds[1] || stranger == peds[2]);
    const int other = world.Spawn(sim::EntityKind::Ped, sim::GameHash("player_zero"), {0, 0, 0});
    Tap(vk::Num8);  // "Delete last Spawned"
    Tap(vk::Num5);
    host.RunFrames(1);
    EXPECT_TRUE(world.Exists(stranger));
    EXPECT_TRUE(world.Exists(other));
}

// No preview stands on these pages, so here PedsMade() returns just the hired guards, in the order
// they were hired.
struct BodyguardSession : PedSession {
    void OpenBodyguardOptions() {
        Start();
        OpenMenu();
        Taps(vk::Num2, 6);
        Tap(vk::Num5);
        host.RunFrames(1);
    }
    // From "Bodyguard Options": the first player model, as many times as asked.
    void Hire(int times) {
        while (CurrentRow() != "Select Bodyguard") Tap(vk::Num8);
        Tap(vk::Num5);
        Tap(vk::Num6);  // Players
        Tap(vk::Num2);
        // The cursor stays on the model's row, so each further Select hires another guard of the
        // same model.
        for (int i = 0; i < times; ++i) Tap(vk::Num5);
        Tap(vk::Num0);
        host.RunFrames(1);
    }
    void Select(const std::string& row) {
        while (CurrentRow() != row) Tap(vk::Num2);
        Tap(vk::Num5);
        host.RunFrames(1);
    }
};

TEST_F(BodyguardSession, FormationGoesToGroupZeroUntilTheFirstBodyguardThenToThePlayersGroup) {
    OpenBodyguardOptions();
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Select Bodyguard", "Formations", "Outfit Variance", "Health",
                                                      "Give Weapons", "Dismiss Last Spawned Bodyguard",
                                                      "Dismiss All Spawned Bodyguards", "Delete Last Spawned Bodyguard",
                                                      "Delete All Spawned Bodyguards"}));
    Tap(vk::Num2);
    hud.QueueKeyboardAnswer("99999");
    Tap(vk::Num5);
    host.RunFrames(2);
    EXPECT_EQ(world.formations.at(0), 10) << "a typed formation is clamped where passed";
    // count() is used because at() would throw for a group that has no formation yet.
    EXPECT_EQ(world.formations.count(world.playerGroup), 0u);
    Hire(2);
    const auto guards = PedsMade();
    ASSERT_EQ(guards.size(), 2u);
    // The formation was typed before there was a guard and is not chosen again, so hiring must
    // have passed the remembered value on to the player's group.
    EXPECT_EQ(world.formations.at(world.playerGroup), 10);
    for (int g : guards) {
        EXPECT_EQ(world.Find(g)->group, world.playerGroup);
        EXPECT_EQ(world.Find(g)->relationshipGroup, sim::GameHash("REL_PLAYER"));
    }
    const auto last = host.CallsTo(kSetGroupFormation).back();
    EXPECT_EQ(last.Int(0), world.playerGroup);
}

TEST_F(BodyguardSession, WeaponsGoToEveryBodyguardInListOrder) {
    OpenBodyguardOptions();
    Hire(3);
    const auto guards = PedsMade();
    ASSERT_EQ(guards.size(), 3u);
    Select("Give Weapons");
    EXPECT_EQ(SubtitleShown(), "Bodyguard Weapon");
    const std::uint64_t from = host.Frame();
    Tap(vk::Num2);
    Tap(vk::Num5);  // the first revolver
    std::vector<int> given;
    for (const auto& c : host.CallsTo(kGiveWeapon))
        if (c.frame >= from) {
            given.push_back(c.Int(0));
            EXPECT_EQ(c.Int(2), 9999);
        }
    // Equal vectors mean that each guard got the weapon exactly once, in hiring order.
    EXPECT_EQ(given, guards);
}

TEST_F(BodyguardSession, DismissedBodyguardsStayListedAndHealthStillReachesThem) {
    OpenBodyguardOptions();
    Hire(2);
    const auto guards = PedsMade();
    Select("Dismiss All Spawned Bodyguards");
    for (int g : guards) {
        ASSERT_TRUE(world.Exists(g));
        EXPECT_EQ(world.Find(g)->group, 0);
        EXPECT_TRUE(world.Find(g)->noLongerNeeded);
    }
    while (CurrentRow() != "Health") Tap(vk::Num8);
    Tap(vk::Num6);  // Invincible
    // -1 means the attribute was not set: Right only changes the value shown, and Select below
    // sends it to the guards.
    EXPECT_EQ(Attribute(guards[0], "invincible"), -1) << "stepping alone applies nothing";
    Tap(vk::Num5);
    for (int g : guards) EXPECT_EQ(Attribute(g, "invincible"), 1);
}

TEST_F(BodyguardSession, AStaleLastBodyguardIsActedOnByNothing) {
    world.ReuseHandles(true);
    OpenBodyguardOptions();
    Hire(1);
    const int guard = PedsMade().front();
    Select("Delete All Spawned Bodyguards");
    host.RunFrames(1);
    EXPECT_FALSE(world.Exists(guard));
    const int stranger = world.Spawn(sim::EntityKind::Ped, sim::GameHash("player_zero"), {0, 0, 0});
    ASSERT_EQ(stranger, guard);
    // A group of its own gives the stranger something to lose: a dismissal would leave it at 0, as
    // it does for real bodyguards.
    world.Find(stranger)->group = 3;
    const std::uint64_t from = host.Frame();
    while (CurrentRow() != "Outfit Variance") Tap(vk::Num8);
    // Stepping the outfit is the third way to reach the last bodyguard, which is why outfit calls
    // are counted from the mark above.
    Tap(vk::Num6);
    Select("Dismiss Last Spawned Bodyguard");
    Select("Delete Last Spawned Bodyguard");
    EXPECT_TRUE(world.Exists(stranger));
    EXPECT_EQ(world.Find(stranger)->group, 3);
    EXPECT_EQ(CallsSince(kSetOutfit, from), 0u);
}

}  // namespace
