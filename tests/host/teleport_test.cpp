// Teleporting and no-clip flight as a player meets them: the waypoint with its
// ground search, the hotkeys, the random place, the jumps and the flight, through
// the simulated game.
#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "trainer_session.h"
#include "world.h"

namespace {

// Windows virtual-key codes, which are also what the hotkey lines of the settings file hold: F12
// is 0x7B, or 123 in decimal, and the settings tests use both spellings.
constexpr std::uint32_t kF10 = 0x79, kF12 = 0x7B;
// Hashes by which the simulated host records calls into the game. The two ways of setting
// coordinates must be told apart: the first marks the final placement of a teleport, while the
// second is used for the heights tried during the ground search and for the steps of the flight.
constexpr std::uint64_t kSetEntityCoords = 0x06843DA7060A026B;
constexpr std::uint64_t kSetEntityCoordsNoOffset = 0x239A3351AC1DA385;
constexpr std::uint64_t kSetEntityVisible = 0x1794B4FCC84D812F;
constexpr std::uint64_t kIsControlJustPressed = 0x580417101DDB492F;
constexpr std::uint32_t kMoveForward = 0x8FD015D8, kMoveBackward = 0xD27782E3, kExit = control::Back;
constexpr const char* kNotFound = "~italic~~t8~Waypoint Not Found!";
constexpr const char* kHelp =
    "~italic~~t8~Move : ~INPUT_MOVE_UD~ | Direction : ~INPUT_LOOK_UD~ ~INPUT_LOOK_LR~ | Exit : ~INPUT_FRONTEND_RRIGHT~";

// Rows of "Teleport Options", counted from 1 below the subtitle.
enum Row { LocationsRow = 1, AutoRow, WaypointRow, RandomRow, DistanceRow, JumpForwardRow, JumpBackwardRow, NoClipRow };

// How the player is travelling when a test begins, which decides whether a waypoint teleport has
// to move the ped, a horse or a wagon.
enum class Riding { OnFoot, Mounted, InVehicle };

// A trainer session with a simulated world attached to its host. The base class is constructed
// before the member, so host already exists when world is built on it.
struct TeleportSession : TrainerSession {
    sim::World world{host};

    sim::Entity& PlayerPed() { return *world.Find(world.playerPed); }
    // Puts the player on a horse or in a wagon; returns what carries them (the ped itself on foot).
    int Ride(Riding riding) {
        const sim::Vec3 at = PlayerPed().position;
        // The horse and the wagon appear at the ped's own position, so tests can compare the
        // carrier's place with the ped's without allowing for an offset.
        if (riding == Riding::Mounted) {
            const int horse = world.Spawn(sim::EntityKind::Horse, 0x1234, at);
            world.Mount(world.playerPed, horse);
            return horse;
        }
        if (riding == Riding::InVehicle) {
            const int wagon = world.Spawn(sim::EntityKind::Vehicle, 0x5678, at);
            world.EnterVehicle(world.playerPed, wagon);
            return wagon;
        }
        return world.playerPed;
    }
    // Counts its steps from the first row of the main menu: four downs reach the fifth row, then
    // select enters the page. The extra frame runs before a test goes on to use the page.
    void OpenTeleportOptions() {
        OpenMenu();
        Taps(vk::Num2, 4);
        Tap(vk::Num5);
        host.RunFrames(1);
    }
    // From the first row of the page.
    void Choose(Row row) {
        // Row values start at 1, so LocationsRow needs no step down and NoClipRow, the eighth row,
        // needs seven.
        Taps(vk::Num2, row - 1);
        Tap(vk::Num5);
    }
    // Keeps just the text of each recorded screen event, so that a test can compare the whole
    // sequence, order included, with a plain list of strings.
    std::vector<std::string> ScreenEvents() const {
        std::vector<std::string> out;
        for (const auto& e : world.screen) out.push_back(e.what);
        return out;
    }
    // Counts the script's sleeps of exactly this length. The cast turns the signed result of
    // std::count into the unsigned type the size comparisons use.
    std::size_t WaitsOf(std::uint32_t ms) const {
        return static_cast<std::size_t>(std::count(host.Waits().begin(), host.Waits().end(), ms));
    }
};

// Fixture for the tests with a single scenario. Table-driven tests use plain TEST and build a
// TeleportSession per row instead, so that no row sees calls, settings or positions left by
// another.
struct TeleportTest : ::testing::Test, TeleportSession {};

void ExpectNear(const sim::Vec3& got, const sim::Vec3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Runs three outcomes of the ground search against three ways of travelling, nine sessions in all,
// and checks which entity moves, the heights tried, the final height, the screen effects and the
// sleep.
TEST(Teleport, GroundSearchMovesWhatCarriesThePlayer) {
    const sim::Vec3 waypoint{1200.0f, -800.0f, 123.5f};
    const struct {
        const char* name;
        // Stands in for the game's ground query. The three versions let the search succeed before
        // anything is moved, succeed after four placements, or fail at all 17 heights, in which
        // case the waypoint's own height, 123.5, is used.
        sim::GroundFn ground;
        float landZ;                          // where the entity is placed at last
        // The order matters and isn't sorted: 100, 150, 50 and 0 come first, then 200 to 800 in
        // steps of 50. Ground at 42 gives a landing height of 42 if no placement was needed, but
        // 45 once the search has placed the entity.
        std::vector<float> probePlacements;   // heights it is placed at while searching
    } searches[] = {
        {"found by the first probe", sim::GroundBelow(100.0f, 42.0f), 42.0f, {}},
        {"found by the fourth probe", sim::GroundFoundOnlyFrom(0.0f, 42.0f), 45.0f, {100.0f, 150.0f, 50.0f, 0.0f}},
        {"never found", sim::NoGround(), 123.5f,
         {100.0f, 150.0f, 50.0f, 0.0f, 200.0f, 250.0f, 300.0f, 350.0f, 400.0f, 450.0f, 500.0f, 550.0f, 600.0f,
          650.0f, 700.0f, 750.0f, 800.0f}},
    };
    const struct {
        const char* name;
        Riding riding;
    } ridings[] = {{"on foot", Riding::OnFoot}, {"mounted", Riding::Mounted}, {"in a vehicle", Riding::InVehicle}};

    for (const auto& search : searches) {
        for (const auto& riding : ridings) {
            SCOPED_TRACE(std::string(search.name) + ", " + riding.name);
            TeleportSession t;
            // Waypoint, ground and mount are all in place before the script starts, so the hotkey
            // meets a finished world.
            t.world.waypoint = waypoint;
            t.world.ground = search.ground;
            const int carrier = t.Ride(riding.riding);
            t.Start();
            t.Tap(kF12);

            // Argument 0 is the entity and arguments 1 and 3 are x and z. The heights can be
            // compared exactly because whole numbers of this size have no rounding in a float.
            std::vector<float> probes;
            for (const auto& c : t.host.CallsTo(kSetEntityCoordsNoOffset)) {
                EXPECT_EQ(c.Int(0), carrier);
                EXPECT_FLOAT_EQ(c.Float(1), waypoint.x);
                probes.push_back(c.Float(3));
            }
            EXPECT_EQ(probes, search.probePlacements);

            const auto placed = t.host.CallsTo(kSetEntityCoords);
            // Stops this test if the count is wrong, since the next line reads placed[0].
            ASSERT_EQ(placed.size(), 1u);
            EXPECT_EQ(placed[0].Int(0), carrier) << "the ped, its horse or its vehicle moves, not the rider alone";
            ExpectNear(t.world.Find(carrier)->position, {waypoint.x, waypoint.y, search.landZ});
            // Checked apart from the carrier: when mounted or in a wagon, the ped must arrive
            // along with it.
            ExpectNear(t.PlayerPed().position, {waypoint.x, waypoint.y, search.landZ});

            // A fade-out with the text per probe, then the closing transition after the sleep.
            std::vector<std::string> screen;
            // Success on the fourth probe therefore gives 4 pairs and 3 closing events, 11 in all,
            // while success on the first probe leaves just the closing three.
            for (std::size_t i = 0; i < search.probePlacements.size(); ++i) {
                screen.push_back("fade out 200");
                screen.push_back("loading screen Teleporting To Waypoint");
            }
            screen.insert(screen.end(), {"fade out 2000", "loading screen off", "fade in 2000"});
            EXPECT_EQ(t.ScreenEvents(), screen);
            // However many heights were tried, one teleport sleeps this long once.
            EXPECT_EQ(t.WaitsOf(11080), 1u);
        }
    }
}

// The hotkey acts when it is let go. The ten frames after each release would reveal a second
// teleport caused by the same press.
TEST_F(TeleportTest, OneTeleportPerHotkeyRelease) {
    world.waypoint = sim::Vec3{10.0f, 20.0f, 30.0f};
    Start();
    host.KeyDown(kF12);
    host.RunFrames(5);
    EXPECT_TRUE(host.CallsTo(kSetEntityCoords).empty()) << "holding the key does nothing yet";
    host.KeyUp(kF12);
    host.RunFrames(10);
    EXPECT_EQ(host.CallsTo(kSetEntityCoords).size(), 1u);
    Tap(kF12);
    host.RunFrames(10);
    EXPECT_EQ(host.CallsTo(kSetEntityCoords).size(), 2u);
}

// Row, hotkey and automatic mode all meet a missing waypoint here. The first two were asked for by
// the player and answer with one notification; automatic mode has to stay silent over all the
// frames run.
TEST(Teleport, WithoutAWaypointOnlyTheRowAndTheHotkeySayWhy) {
    enum class By { Row, Hotkey, Automatic };
    const struct {
        const char* name;
        By by;
        std::vector<std::string> notifications;
    } cases[] = {
        {"row", By::Row, {kNotFound}},
        {"hotkey", By::Hotkey, {kNotFound}},
        {"automatic", By::Automatic, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeleportSession t;
        // Automatic mode is switched on through the settings text given to Start, so it is active
        // from the first frame without any menu use.
        t.Start(c.by == By::Automatic ? "[Toggles]\r\nTeleport : Auto Teleport To Waypoint=True\r\n" : "");
        if (c.by == By::Row) {
            t.OpenTeleportOptions();
            t.Choose(WaypointRow);
        } else if (c.by == By::Hotkey) {
            t.Tap(kF12);
        }
        t.host.RunFrames(10);
        EXPECT_EQ(t.FeatureNotifications(), c.notifications);
        EXPECT_TRUE(t.host.CallsTo(kSetEntityCoords).empty());
        // The waypoint has to be checked before the first fade-out, or the screen would go dark
        // for a teleport that doesn't happen.
        EXPECT_TRUE(t.world.screen.empty());
    }
}

TEST(Teleport, AutomaticTeleportRepeatsWhileTheGameKeepsTheWaypoint) {
    const struct {
        const char* name;
        // nullopt leaves the waypoint set after arrival. A distance makes the world drop it once
        // the player is that close, which takes away the reason for another teleport.
        std::optional<float> clearedWithin;
        bool repeats;
    } cases[] = {{"waypoint kept", std::nullopt, true}, {"waypoint cleared on arrival", 1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeleportSession t;
        t.world.waypoint = sim::Vec3{500.0f, 600.0f, 70.0f};
        t.world.waypointClearedWithin = c.clearedWithin;
        t.Start("[Toggles]\r\nTeleport : Auto Teleport To Waypoint=True\r\n");
        EXPECT_EQ(t.host.CallsTo(kSetEntityCoords).size(), 1u) << "the first frame teleports";
        // With the waypoint kept, these nine frames add four teleports to the first one. Each
        // teleport has its own long sleep, so the number of sleeps must equal the number of
        // teleports.
        t.host.RunFrames(9);
        const std::size_t teleports = t.host.CallsTo(kSetEntityCoords).size();
        if (c.repeats) {
            EXPECT_EQ(teleports, 5u) << "again after each sleep";
            EXPECT_EQ(teleports, t.WaitsOf(11080));
        } else {
            EXPECT_EQ(teleports, 1u);
        }
        EXPECT_TRUE(t.FeatureNotifications().empty());
    }
}

// The settings file is read straight after each tap, so every toggle must be written at once. The
// second tap needs no movement because the cursor stays on the row.
TEST_F(TeleportTest, AutoTeleportRowIsStored) {
    Start();
    OpenTeleportOptions();
    Choose(AutoRow);
    EXPECT_NE(game.Read("Dustveil.ini").find("Teleport : Auto Teleport To Waypoint=True"), std::string::npos);
    Tap(vk::Num5);
    EXPECT_NE(game.Read("Dustveil.ini").find("Teleport : Auto Teleport To Waypoint=False"), std::string::npos);
}

// The trainer seeds its standard engine once, from the clock when its script
// starts; the first clock from `from` on that makes the first draw land on `index`.
std::uint64_t ClockForFirstDraw(std::uint64_t from, std::uint32_t index) {
    // The loop has no upper bound and ends at the first match. With 42 possible results it takes
    // about 42 tries on average.
    for (std::uint64_t clock = from;; ++clock) {
        // The cast keeps the low 32 bits of the clock as the seed. This has to match the trainer's
        // own seeding, as does the modulo below; otherwise the predicted place is not the one
        // drawn.
        std::mt19937 engine(static_cast<std::uint32_t>(clock));
        if (engine() % 42 == index) return clock;
    }
}

// The rows include 0 and 41, the two ends of the 42 places, so a shifted or shortened list shows
// up. Unlike the waypoint teleport, this one leaves the horse behind.
TEST(Teleport, RandomTeleportGoesWhereTheDrawSaysAndMovesThePedAlone) {
    const struct {
        std::uint32_t index;
        sim::Vec3 place;
    } cases[] = {
        {0, {-126.12169f, -38.779858f, 95.614914f}},    // Horseshoe Overlook
        {20, {2747.493f, -1403.775f, 46.19331f}},       // Saint Denis Post office
        {32, {-3665.947f, -2612.442f, -14.08434f}},     // Armadillo
        {41, {1997.57f, -4499.807f, 41.77455f}},        // Shipwrecked Beach
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        TeleportSession t;
        const int horse = t.Ride(Riding::Mounted);
        const sim::Vec3 horseAt = t.world.Find(horse)->position;
        // AdvanceClock takes a span rather than a point in time, hence the subtraction. It must
        // come before Start, because the engine is seeded from the clock as the script starts.
        t.host.AdvanceClock(ClockForFirstDraw(t.host.NowMs(), c.index) - t.host.NowMs());
        t.Start();
        t.OpenTeleportOptions();
        t.Choose(RandomRow);
        const auto placed = t.host.CallsTo(kSetEntityCoords);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0].Int(0), t.world.playerPed);
        // Compared exactly: the coordinates come from a table and no arithmetic should touch them.
        EXPECT_EQ(t.PlayerPed().position, c.place);
        EXPECT_EQ(t.world.Find(horse)->position, horseAt);
        EXPECT_EQ(t.ScreenEvents(), (std::vector<std::string>{"fade out 200", "loading screen Random Location",
                                                               "fade out 2000", "loading screen off", "fade in 2000"}));
    }
}

// The distance starts at 1 and each key press changes it by 1, so two presses of Num6 give 3.
// Facing -x, a backward jump of 3 then adds 3 to x. Two presses of Num4 leave it at 1.
TEST(Teleport, JumpsMoveThePedAlongItsHeading) {
    const struct {
        const char* name;
        std::vector<std::uint32_t> distanceKeys;  // on "Distance", before the jump
        Row jump;
        sim::Vec3 moved;                          // the ped faces -x (heading 90)
    } cases[] = {
        {"forward by 1", {}, JumpForwardRow, {-1.0f, 0.0f, 0.0f}},
        {"backward by 3", {vk::Num6, vk::Num6}, JumpBackwardRow, {3.0f, 0.0f, 0.0f}},
        {"never below 1", {vk::Num4, vk::Num4}, JumpForwardRow, {-1.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeleportSession t;
        const int horse = t.Ride(Riding::Mounted);
        t.Start();
        const sim::Vec3 from = t.PlayerPed().position;
        t.OpenTeleportOptions();
        // The cursor stops on the distance row, the fifth, after four steps. The keys then change
        // the value, and the later step count is relative to this row: one to the forward jump,
        // two to the backward jump.
        t.Taps(vk::Num2, DistanceRow - 1);
        for (std::uint32_t key : c.distanceKeys) t.Tap(key);
        t.Taps(vk::Num2, c.jump - DistanceRow);
        t.Tap(vk::Num5);
        // A tolerance is needed because the direction comes from a heading in degrees, and the
        // sine and cosine of a converted angle are rarely exact.
        ExpectNear(t.PlayerPed().position, {from.x + c.moved.x, from.y + c.moved.y, from.z + c.moved.z});
        EXPECT_EQ(t.world.Find(horse)->position, from);
        EXPECT_TRUE(t.world.screen.empty());
    }
}

// A typed distance is held between 1 and 10000: -5 and 0.5 become 1, 25 is kept, and 1e30 is cut
// to 10000.
TEST(Teleport, TypedDistanceAtOrBelowOneBecomesOne) {
    const struct {
        const char* typed;
        float moved;
    } cases[] = {{"-5", 1.0f}, {"0.5", 1.0f}, {"1", 1.0f}, {"4", 4.0f}, {"25", 25.0f}, {"1e30", 10000.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TeleportSession t;
        t.Start();
        const sim::Vec3 from = t.PlayerPed().position;
        t.OpenTeleportOptions();
        // The answer has to be queued before the row is chosen, since choosing it is what asks for
        // the keyboard. The frames after it give the script time to take the answer.
        t.hud.QueueKeyboardAnswer(std::string(c.typed));
        t.Choose(DistanceRow);
        t.host.RunFrames(3);
        t.Taps(vk::Num2, JumpForwardRow - DistanceRow);
        t.Tap(vk::Num5);
        // Forward is -x, so the distance is the old x minus the new one. The tolerance grows with
        // it, from 0.00001 at 1 to 0.1 at 10000, as float rounding does too.
        EXPECT_NEAR(from.x - t.PlayerPed().position.x, c.moved, c.moved * 1e-5f);
    }
}

// Decimal and 0x-prefixed codes are accepted. Text that is refused leaves the teleport without a
// hotkey; it does not fall back to F12.
TEST(Teleport, HotkeysComeFromTheFile) {
    const struct {
        const char* text;
        std::uint32_t key;  // the key that teleports; 0: none does
    } cases[] = {
        {"123", kF12}, {"0x7B", kF12}, {"0x71", 0x71}, {"08", 0}, {"abc", 0}, {"-1", 0}, {"4294967295", 0}, {"255", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TeleportSession t;
        t.world.waypoint = sim::Vec3{1.0f, 2.0f, 3.0f};
        t.Start(std::string("[HotKeys]\r\nTeleport To Waypoint=") + c.text + "\r\nNo Clip=0\r\n");
        // These keys are the likely results of a wrong reading: 0 for unreadable text, 8 for "08",
        // 0xFF for "255" and F12 for a fallback to the default. A row that expects no hotkey fails
        // if one of them teleports.
        for (std::uint32_t key : {0u, 8u, 0xFFu, kF12, 0x71u}) t.Tap(key);
        EXPECT_EQ(t.host.CallsTo(kSetEntityCoords).size(), c.key != 0 ? 1u : 0u);
    }
}

// The file is rewritten while the script runs. After one frame the old key must be dead and the
// new one live, with no restart.
TEST_F(TeleportTest, HotkeyEditTakesEffectOnTheNextFrame) {
    world.waypoint = sim::Vec3{1.0f, 2.0f, 3.0f};
    Start();
    game.Write("Dustveil.ini", "[HotKeys]\r\nTeleport To Waypoint=0x71\r\n");
    host.RunFrames(1);
    Tap(kF12);
    EXPECT_TRUE(host.CallsTo(kSetEntityCoords).empty());
    Tap(0x71);
    EXPECT_EQ(host.CallsTo(kSetEntityCoords).size(), 1u);
}

TEST_F(TeleportTest, LocationsPageListsTheRegionsInOrder) {
    Start();
    OpenTeleportOptions();
    Choose(LocationsRow);
    host.RunFrames(2);  // the page counts its rows before the cursor leaves the first heading
    EXPECT_EQ(SubtitleShown(), "Locations");
    // The counter includes headings, so the first place is row 2 although it is the first row that
    // can be selected.
    EXPECT_EQ(Counter(), "2 of 50") << "8 headings and 42 places; the first heading is skipped";
    EXPECT_EQ(CurrentRow(), "Horseshoe Overlook");
    // Up from the first place wraps to the last, past the first heading.
    Tap(vk::Num8);
    EXPECT_EQ(CurrentRow(), "Shipwrecked Beach");
    host.RunFrames(1);
    std::vector<std::string> headings;
    // Headings are drawn at their own text scale, and that is how they are separated from the row
    // labels here.
    for (const auto& t : TextsScaled(0.32f)) headings.push_back(t.text);
    EXPECT_EQ(headings, (std::vector<std::string>{"~italic~Off-Land"})) << "the last window holds one heading";
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Armadillo", "Tumbleweed", "Manzanita Post",
                                                      "Macfarlane's Ranch", "Benedict Point", "Mercer Station",
                                                      "Fort Mercer", "Gaptooth Breach", "Guarma Fort",
                                                      "Shipwrecked Beach"}))
        << "the last window: the end of \"South West\", then \"Off-Land\" with its 2";
    // The window shows 11 rows, 40 to 50. Shipwrecked Beach is row 50 and Guarma Fort row 49; the
    // next step up meets the heading in row 48 and has to go on to row 47.
    Tap(vk::Num8);
    EXPECT_EQ(CurrentRow(), "Guarma Fort");
    Tap(vk::Num8);
    host.RunFrames(1);  // the heading passes the cursor on while the page draws
    EXPECT_EQ(CurrentRow(), "Gaptooth Breach") << "the \"Off-Land\" heading is skipped";
}

// --- No clip ---

struct NoClipSession : TeleportSession {
    // Starts the flight with its hotkey and lets it settle.
    void Fly() {
        // Works with the menu open or closed, but the ped must be on foot, or the flight does not
        // start.
        Tap(kF10);
        host.RunFrames(1);
    }
    // Exits with the exit control; the menu is back a frame later.
    void ExitFlight() {
        // One frame handles the exit itself; the others cover the last placement and the return of
        // the menu.
        hud.PressControl(kExit, 1);
        host.RunFrames(3);
    }
    // Backs out of the menu; the number of presses until it closes.
    int BacksUntilClosed() {
        // The limit turns a menu that can't be closed into a result of -1 instead of an endless
        // loop. The check follows the press, so a menu that closes at once counts as 1.
        for (int backs = 1; backs <= 200; ++backs) {
            Tap(vk::Num0);
            if (!MenuShown()) return backs;
        }
        return -1;
    }
};

// Fixture for single-scenario flight tests; the table-driven ones create a NoClipSession per row.
struct NoClipTest : ::testing::Test, NoClipSession {};

// The direction is (-sin heading, cos heading, sin pitch) scaled to length 1. For heading 270 and
// pitch 30 that is (1, 0, 0.5) divided by 1.118, or (0.894, 0, 0.447). Looking straight up
// therefore still climbs at 45 degrees. Backward negates the step, and both controls together
// cancel out.
TEST(NoClip, FlightFollowsTheCamera) {
    const struct {
        float heading, pitch;  // of the camera, in degrees
        bool forward, backward;
        sim::Vec3 step;        // per frame
    } cases[] = {
        {0, 0, true, false, {0, 1, 0}},
        {90, 0, true, false, {-1, 0, 0}},
        {0, 90, true, false, {0, 0.70710678f, 0.70710678f}},
        {180, -45, false, true, {0, 0.81649658f, 0.57735027f}},
        {270, 30, true, false, {0.89442719f, 0, 0.44721360f}},
        {45, 0, true, true, {0, 0, 0}},
        {45, 10, false, false, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.heading << " " << c.pitch << " " << c.forward << c.backward);
        NoClipSession t;
        t.Start();
        // A ped heading other than zero is essential here: with the camera at 90 the game reports
        // 60, and the flight goes the wrong way unless the ped's 30 is added back.
        t.PlayerPed().heading = 30.0f;  // the camera's heading is reported relative to the ped's
        t.world.cameraRotation = {c.pitch, 0.0f, c.heading};
        t.Fly();
        const sim::Vec3 from = t.PlayerPed().position;
        for (int frame = 1; frame <= 3; ++frame) {
            // Each press lasts one frame and is renewed in every pass, so one pass means one step.
            // Comparing with n steps from the start also catches drift that builds up.
            if (c.forward) t.hud.PressControl(kMoveForward, 1);
            if (c.backward) t.hud.PressControl(kMoveBackward, 1);
            t.host.RunFrames(1);
            const float n = static_cast<float>(frame);
            ExpectNear(t.PlayerPed().position,
                       {from.x + n * c.step.x, from.y + n * c.step.y, from.z + n * c.step.z}, 1e-3f);
        }
        // With the controls released the ped must hang in place: no leftover speed and no falling.
        t.host.RunFrames(2);
        ExpectNear(t.PlayerPed().position,
                   {from.x + 3 * c.step.x, from.y + 3 * c.step.y, from.z + 3 * c.step.z}, 1e-3f);
    }
}

TEST_F(NoClipTest, FlightHidesThePedKeepsTheMenuClosedAndShowsItsHelp) {
    Start();
    Fly();
    EXPECT_EQ(FeatureNotifications(), std::vector<std::string>{kHelp});
    EXPECT_EQ(PlayerPed().attributes["visible"], 0.0);
    // The menu key still opens the menu during flight, so it is the flight that has to close it,
    // frame by frame.
    OpenMenu();
    EXPECT_FALSE(MenuShown()) << "the next flying frame closes it again";
    // The hotkey is not a toggle: pressed during flight it switches on again and does not end it.
    Tap(kF10);
    EXPECT_EQ(FeatureNotifications(), (std::vector<std::string>{kHelp, kHelp})) << "switching on again repeats the help";
}

TEST_F(NoClipTest, RowStartsTheFlight) {
    Start();
    OpenTeleportOptions();
    Choose(NoClipRow);
    host.RunFrames(1);
    EXPECT_EQ(FeatureNotifications(), std::vector<std::string>{kHelp});
    EXPECT_FALSE(MenuShown());
    hud.PressControl(kMoveForward, 1);
    // Read before the frame that consumes the press, so the comparison below shows that a flight
    // started from the menu row really moves the ped.
    const sim::Vec3 from = PlayerPed().position;
    host.RunFrames(1);
    EXPECT_NE(PlayerPed().position, from);
}

TEST_F(NoClipTest, FlightEndsWhenThePedCannotFly) {
    Start();
    Fly();
    // Mounting takes away the condition for flight. The next frame must notice it and show the
    // ped, and the calls are cleared after that so that what follows covers later frames alone.
    world.Mount(world.playerPed, world.Spawn(sim::EntityKind::Horse, 0x1234, PlayerPed().position));
    host.RunFrames(1);
    host.ClearCalls();
    // Holding forward would place the ped on every frame if the flight were still running.
    hud.PressControl(kMoveForward, 3);
    host.RunFrames(3);
    EXPECT_TRUE(host.CallsTo(kSetEntityCoordsNoOffset).empty());
    EXPECT_TRUE(host.CallsTo(kSetEntityVisible).empty()) << "shown once, in the frame the flight ended";
    EXPECT_EQ(PlayerPed().attributes["visible"], 1.0);
    Tap(kF10);
    EXPECT_EQ(FeatureNotifications(), std::vector<std::string>{kHelp}) << "no help while mounted";
}

// However the flight started and however it ends, the ped is visible again.
TEST(NoClip, EveryWayOutOfFlightShowsThePed) {
    // Two ways to start and two ways to end, tried in all four combinations, since each start and
    // each end may take its own path through the trainer.
    enum class StartBy { Hotkey, Row };
    enum class EndBy { ExitControl, NoLongerOnFoot };
    for (const StartBy start : {StartBy::Hotkey, StartBy::Row})
        for (const EndBy end : {EndBy::ExitControl, EndBy::NoLongerOnFoot}) {
            SCOPED_TRACE(testing::Message() << "started by " << (start == StartBy::Hotkey ? "hotkey" : "row")
                                            << ", ended by "
                                            << (end == EndBy::ExitControl ? "exit control" : "mounting"));
            NoClipSession t;
            t.Start();
            if (start == StartBy::Hotkey) {
                t.Fly();
            } else {
                t.OpenTeleportOptions();
                t.Choose(NoClipRow);
                t.host.RunFrames(1);
            }
            // Without this check the final one would prove nothing, because a ped that was never
            // hidden is visible too.
            ASSERT_EQ(t.PlayerPed().attributes["visible"], 0.0) << "hidden while flying";
            if (end == EndBy::ExitControl) {
                t.ExitFlight();
            } else {
                t.world.Mount(t.world.playerPed, t.world.Spawn(sim::EntityKind::Horse, 0x1234, t.PlayerPed().position));
                t.host.RunFrames(2);
            }
            EXPECT_EQ(t.PlayerPed().attributes["visible"], 1.0);
        }
}

TEST_F(NoClipTest, ExitShowsThePedThenReturnsToTheNoClipRow) {
    Start();
    Fly();
    host.ClearCalls();
    // The list of sleeps covers the whole session, so its length is noted here and only later
    // entries are compared.
    const std::size_t waitsBefore = host.Waits().size();
    hud.PressControl(kExit, 1);
    host.RunFrames(1);

    // Hidden as every flying frame, the exit control, the ped shown, a short
    // wait, and the last placement only after it.
    std::vector<std::pair<std::uint64_t, std::int32_t>> order;
    // Calls of other kinds are left out. The second value is the visibility flag for visibility
    // calls and -1 where no argument matters.
    for (const auto& c : host.Calls())
        if (c.hash == kIsControlJustPressed || c.hash == kSetEntityVisible || c.hash == kSetEntityCoordsNoOffset)
            order.emplace_back(c.hash, c.hash == kSetEntityVisible ? c.Int(1) : -1);
    EXPECT_EQ(order, (std::vector<std::pair<std::uint64_t, std::int32_t>>{
                         {kSetEntityVisible, 0}, {kIsControlJustPressed, -1}, {kSetEntityVisible, 1}}));
    EXPECT_EQ(PlayerPed().attributes["visible"], 1.0);
    EXPECT_EQ(std::vector<std::uint32_t>(host.Waits().begin() + static_cast<std::ptrdiff_t>(waitsBefore),
                                         host.Waits().end()),
              std::vector<std::uint32_t>{2});
    // The last visibility call is the one that shows the ped, so its frame is the frame of the
    // exit and the final placement can be dated from it.
    const std::uint64_t exitFrame = host.CallsTo(kSetEntityVisible).back().frame;
    host.RunFrames(1);
    const auto placed = host.CallsTo(kSetEntityCoordsNoOffset);
    ASSERT_EQ(placed.size(), 1u) << "placed once more after the wait, then no longer";
    EXPECT_EQ(placed[0].frame, exitFrame + 1);
    host.RunFrames(2);
    EXPECT_EQ(host.CallsTo(kSetEntityCoordsNoOffset).size(), 1u);

    EXPECT_EQ(SubtitleShown(), "Teleport Options");
    EXPECT_EQ(CurrentRow(), "No Clip");
    const auto sounds = SoundsSince(0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "MENU_ENTER"), 0) << "reopened without the opening sound";
    // This flight began with the hotkey and the menu closed, yet going back must lead to the main
    // menu with the cursor on the row of this page, as if the player had come that way.
    Tap(vk::Num0);
    EXPECT_EQ(SubtitleShown(), "By Quennick");
    EXPECT_EQ(CurrentRow(), "Teleport options");
    Tap(vk::Num0);
    EXPECT_FALSE(MenuShown());
}

// The flight holds the menu closed: a menu key released during it, just
// before the exit brings the menu back, does nothing there.
TEST(NoClip, AMenuKeyReleasedInFlightDoesNothingWhenTheMenuComesBack) {
    // Each key would leave its own trace if its release were kept: select on the No Clip row would
    // start a new flight, back would leave the page, and down would move the cursor.
    for (const std::uint32_t key : {vk::Num5, vk::Num0, vk::Num2}) {
        SCOPED_TRACE(key);
        NoClipSession t;
        t.Start();
        t.Fly();
        t.host.KeyDown(key);
        t.host.RunFrames(1);
        // No frame runs between the release and the exit, so the script first sees the key up in
        // the very frame in which the flight ends.
        t.host.KeyUp(key);
        t.ExitFlight();
        t.host.RunFrames(2);
        ASSERT_TRUE(t.MenuShown()) << "no new flight";
        EXPECT_EQ(t.SubtitleShown(), "Teleport Options");
        EXPECT_EQ(t.CurrentRow(), "No Clip");
        EXPECT_EQ(t.PlayerPed().attributes["visible"], 1.0);
        EXPECT_EQ(t.FeatureNotifications(), std::vector<std::string>{kHelp}) << "the first flight's help alone";
    }
}

// Each flight brings the page back, and doing so must not add a level to the menu's stack. After
// 200 flights one back still reaches the main menu and a second closes it, the same as after one
// flight.
TEST(NoClip, AfterManyFlightsBackStillLeadsHome) {
    const struct {
        int flights;
    } cases[] = {{1}, {2}, {200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flights);
        NoClipSession t;
        t.Start();
        t.OpenTeleportOptions();  // one level on the stack before the first flight
        for (int i = 0; i < c.flights; ++i) {
            t.Fly();
            t.ExitFlight();
        }
        ASSERT_EQ(t.SubtitleShown(), "Teleport Options");
        EXPECT_EQ(t.CurrentRow(), "No Clip");
        t.Tap(vk::Num0);
        EXPECT_EQ(t.CurrentRow(), "Teleport options");
        EXPECT_EQ(t.BacksUntilClosed(), 1);
    }
}

}  // namespace
