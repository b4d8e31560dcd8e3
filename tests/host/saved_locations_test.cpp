// The player's own places through the simulated game: saved where he stands
// or rides, kept in Dustveil.ini, listed after a new load, teleported to with
// their heading, deleted, and the file's hand edits followed.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "trainer_session.h"
#include "world.h"

namespace {

// Picks the trainer's heading calls out of the host's record of calls: argument 0 is the entity
// handle and argument 1 the heading.
constexpr std::uint64_t kSetEntityHeading = 0xCF2B9C0645C4651B;
constexpr std::uint64_t kSetEntityCoords = 0x06843DA7060A026B;
constexpr int kTransitionFrames = 800;  // the dark screen's 11,080 ms and its fades, at about 16 ms a frame

// Kept apart from ::testing::Test so that a plain TEST can make sessions of its own, two in a row
// or one for each case of a table. SavedLocationsTest joins it to the fixture for tests that need
// a single session.
struct SavedSession : TrainerSession {
    sim::World world{host};

    sim::Entity& PlayerPed() { return *world.Find(world.playerPed); }
    // The heading is written straight into the simulated entity, so it leaves no entry among the
    // recorded calls, and the tests can count the trainer's own turns exactly.
    void Stand(int handle, sim::Vec3 at, float heading) {
        world.Place(handle, at);
        world.Find(handle)->heading = heading;
    }
    // "Teleport Options" is the main page's fifth row; "Saved Locations" its last.
    void OpenSavedLocations() {
        // Counts rows from the top of a freshly opened menu: four downs reach the fifth row, and
        // on the next page a single up wraps from the first row to the last. The frame run after
        // each select lets the new page come up before the next key or check.
        OpenMenu();
        Taps(vk::Num2, 4);
        Tap(vk::Num5);
        host.RunFrames(1);
        Tap(vk::Num8);
        Tap(vk::Num5);
        host.RunFrames(1);
    }
    // On "Saved Locations" with the cursor on "Save Current Location".
    void SaveAs(std::optional<std::string> name) {
        // The answer is queued before the select, so it is there when the keyboard opens; nullopt
        // stands for a cancelled keyboard. If the select opens none, the answer stays in the
        // queue, which the test of the full list relies on.
        hud.QueueKeyboardAnswer(std::move(name));
        Tap(vk::Num5);
        host.RunFrames(2);
    }
    // From row 1: the place's row (past "Delete Saved Location" and the heading), selected.
    void TeleportTo(int place) {
        // The heading takes no key press, as the cursor skips it. Place 1 is therefore two downs
        // from row 1 (the delete row, then the place) and place 2 three. Starting from any other
        // row would select the wrong one.
        Taps(vk::Num2, 1 + place);
        Tap(vk::Num5);
        // 800 frames of about 16 ms come to some 12,800 ms, longer than the dark screen, so the
        // move is over when the caller checks positions.
        host.RunFrames(kTransitionFrames);
    }
    std::vector<std::string> ScreenEvents() const {
        std::vector<std::string> out;
        for (const auto& e : world.screen) out.push_back(e.what);
        return out;
    }
};

struct SavedLocationsTest : ::testing::Test, SavedSession {};

// The lines of the file's [Saved Locations] section, line ends taken off.
std::vector<std::string> SavedLines(const std::string& file) {
    // Lines are returned as the file has them, including ones that are no place, so tests can see
    // what was kept as well as what was listed.
    std::vector<std::string> lines;
    std::istringstream in(file);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            // Any line starting with a bracket ends the section before it, and only the exact
            // header opens this one; "[Toggles]" after the places thus stops the collecting.
            inSection = line == "[Saved Locations]";
            continue;
        }
        if (inSection && !line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> KeysOf(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    // Cut at the first equals sign; a line without one is returned whole, since substr takes npos
    // as "to the end".
    for (const std::string& line : lines) keys.push_back(line.substr(0, line.find('=')));
    return keys;
}

// Coordinates pass through six-decimal text and back to float, so they are compared within a
// thousandth.
void ExpectNear(const sim::Vec3& got, const sim::Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST(SavedLocations, TwoSavedPlacesComeBackAfterANewLoadAndEachTeleportsWithItsHeading) {
    const sim::Vec3 camp{1.5f, -2.25f, 30.0f}, ridge{-213.152496f, 691.802979f, 112.371002f};
    std::string file;
    {
        // The first session lives in this block alone and is gone before the second starts. Only
        // the text in `file` crosses over, so whatever the second one lists was read from the
        // file.
        SavedSession s;
        s.Start();
        s.OpenSavedLocations();
        ASSERT_EQ(s.SubtitleShown(), "Saved Locations");
        s.Stand(s.world.playerPed, camp, 90.0f);
        s.SaveAs("Camp");
        s.Stand(s.world.playerPed, ridge, 275.5f);
        s.SaveAs("Ridge");
        EXPECT_EQ(s.FeatureNotifications(),
                  (std::vector<std::string>{"~italic~~t8~Location Saved: Camp", "~italic~~t8~Location Saved: Ridge"}));
        ASSERT_EQ(s.hud.KeyboardRequests().size(), 2u);
        EXPECT_EQ(s.hud.KeyboardRequests()[0].maxLength, 40);
        file = s.game.Read("Dustveil.ini");
        // A line holds x, y, z and then the heading, each with six decimals.
        EXPECT_EQ(SavedLines(file), (std::vector<std::string>{"Camp=1.500000, -2.250000, 30.000000, 90.000000",
                                                               "Ridge=-213.152496, 691.802979, 112.371002, 275.500000"}))
            << file;
    }
    SavedSession s;
    s.Start(file);
    s.OpenSavedLocations();
    EXPECT_EQ(s.RowLabels(), (std::vector<std::string>{"Save Current Location", "Delete Saved Location", "Camp", "Ridge"}));
    EXPECT_EQ(s.TextsScaled(0.32f).at(0).text, "~italic~Saved");
    // The counter includes the heading, which RowLabels leaves out: two actions, the heading and
    // two places make 5, against four labels above.
    EXPECT_EQ(s.Counter(), "1 of 5");

    s.TeleportTo(1);
    ExpectNear(s.PlayerPed().position, camp);
    EXPECT_FLOAT_EQ(s.PlayerPed().heading, 90.0f);
    // The same dark-screen move as a "Locations" row, named after the place.
    EXPECT_EQ(s.ScreenEvents(), (std::vector<std::string>{"fade out 200", "loading screen Camp", "fade out 2000",
                                                          "loading screen off", "fade in 2000"}));
    s.world.screen.clear();
    s.Tap(vk::Num8);  // back to row 1 from "Camp", past the heading
    s.Tap(vk::Num8);
    ASSERT_EQ(s.CurrentRow(), "Save Current Location");
    s.TeleportTo(2);
    ExpectNear(s.PlayerPed().position, ridge);
    EXPECT_FLOAT_EQ(s.PlayerPed().heading, 275.5f);
    // The record covers the whole session, both teleports included, so the second teleport's turn
    // is entry 1.
    const auto turns = s.host.CallsTo(kSetEntityHeading);
    ASSERT_EQ(turns.size(), 2u) << "one turn a teleport";
    EXPECT_EQ(turns[1].Int(0), s.world.playerPed);
    EXPECT_FLOAT_EQ(turns[1].Float(1), 275.5f);
}

TEST_F(SavedLocationsTest, DeletingAPlaceRemovesItsRowAndItsLineOnly) {
    // The values have one decimal here, unlike the six the trainer writes. Ridge's line coming
    // back as "5.0, 6.0, 7.0, 8.0" shows that a delete leaves the other lines as written, line
    // ends included.
    Start("[Saved Locations]\r\nCamp=1.0, 2.0, 3.0, 4.0\r\nRidge=5.0, 6.0, 7.0, 8.0\r\n[Toggles]\r\nPlayer : God Mode=True\r\n");
    OpenSavedLocations();
    Tap(vk::Num2);
    Tap(vk::Num5);
    host.RunFrames(1);
    ASSERT_EQ(SubtitleShown(), "Delete Saved Location");
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Camp", "Ridge"}));
    Tap(vk::Num5);
    host.RunFrames(1);
    EXPECT_EQ(FeatureNotifications(), (std::vector<std::string>{"~italic~~t8~Location Deleted: Camp"}));
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Ridge"}));
    EXPECT_EQ(game.Read("Dustveil.ini"),
              "[Saved Locations]\r\nRidge=5.0, 6.0, 7.0, 8.0\r\n[Toggles]\r\nPlayer : God Mode=True\r\n");
    Tap(vk::Num0);
    host.RunFrames(1);
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Save Current Location", "Delete Saved Location", "Ridge"}));
}

TEST(SavedLocations, TypedNamesBecomeUniqueKeysTheFileCanHold) {
    const std::string forty(40, 'n');
    // Duplicates are compared without regard to letter case, and numbering starts at 2: "CAMP"
    // beside "Camp" and "camp (2)" becomes "CAMP (3)". The suffix counts towards the 40
    // characters, so a 40-character duplicate keeps 36 of its own and gains the four of " (2)".
    const struct {
        const char* name;
        std::vector<std::string> before;  // the section's lines at load
        std::optional<std::string> typed;  // nullopt: cancelled
        std::vector<std::string> after;    // its keys once saved
    } cases[] = {
        {"cancelled", {}, std::nullopt, {}},
        {"empty", {}, "", {}},
        {"blanks alone", {}, "    ", {}},
        {"blanks around", {}, "  Camp  ", {"Camp"}},
        {"an equals sign", {}, "a=b", {"a_b"}},
        {"brackets", {}, "[x]", {"_x_"}},
        {"60 characters, cut by the keyboard's length", {}, std::string(60, 'z'), {std::string(40, 'z')}},
        {"a duplicate in another case", {"Camp=1, 2, 3, 4"}, "camp", {"Camp", "camp (2)"}},
        {"the next free number", {"Camp=1, 2, 3, 4", "camp (2)=1, 2, 3, 4"}, "CAMP", {"Camp", "camp (2)", "CAMP (3)"}},
        {"a 40-character duplicate, cut for its number", {forty + "=1, 2, 3, 4"}, forty,
         {forty, std::string(36, 'n') + " (2)"}},
        {"a name held by a line that is no place", {"Old=not a place"}, "old", {"Old", "old (2)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedSession s;
        std::string file = "[Saved Locations]\r\n";
        for (const std::string& line : c.before) file += line + "\r\n";
        s.Start(file);
        s.OpenSavedLocations();
        s.SaveAs(c.typed);
        EXPECT_EQ(KeysOf(SavedLines(s.game.Read("Dustveil.ini"))), c.after);
        // No case removes a line, so more keys after than before means that a place was saved; the
        // new one is the last.
        const bool saved = c.after.size() > c.before.size();
        EXPECT_EQ(s.FeatureNotifications().size(), saved ? 1u : 0u);
        if (saved) {
            EXPECT_EQ(s.FeatureNotifications()[0], "~italic~~t8~Location Saved: " + c.after.back());
        }
        // The rows are the places (a long name drawn cut to the box): a line that is no place has none.
        std::vector<std::string> rows = s.RowLabels();
        // Drops the two action rows, leaving the places in file order.
        rows.erase(rows.begin(), rows.begin() + 2);
        std::vector<std::string> places;
        // "Old" is the key of the one line that is no place; it still blocks the name, but has no
        // row. "old (2)" is a different key and stays in.
        for (const std::string& key : c.after)
            if (key != "Old") places.push_back(key);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(rows.size(), places.size());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(SavedSession::DrawnAs(rows[i], places[i])) << rows[i];
    }
}

TEST_F(SavedLocationsTest, TheHundredAndFirstPlaceIsRefusedBeforeAnyKeyboard) {
    std::string file = "[Saved Locations]\r\n";
    // 99 places leave room for exactly one: the first save fills the list, and the second meets
    // the limit.
    for (int i = 1; i <= 99; ++i) file += "Place " + std::to_string(i) + "=1, 2, 3, 4\r\n";
    Start(file);
    OpenSavedLocations();
    SaveAs("Hundredth");
    EXPECT_EQ(SavedLines(game.Read("Dustveil.ini")).size(), 100u);
    EXPECT_EQ(Counter(), "1 of 103") << "two rows, the heading and 100 places";
    const std::string full = game.Read("Dustveil.ini");
    SaveAs("One too many");
    EXPECT_EQ(game.Read("Dustveil.ini"), full) << "nothing is written";
    EXPECT_EQ(hud.KeyboardRequests().size(), 1u) << "no keyboard asks for a name that cannot be saved";
    // The second name was queued but never taken, a further sign that no keyboard opened.
    EXPECT_EQ(hud.KeyboardAnswersWaiting(), 1u);
    EXPECT_EQ(FeatureNotifications(), (std::vector<std::string>{"~italic~~t8~Location Saved: Hundredth",
                                                                "~italic~~t8~Saved Locations is full: delete one to save another"}));
    EXPECT_EQ(Counter(), "1 of 103");
}

TEST_F(SavedLocationsTest, HandEditsShowOnTheNextFrameAndLinesThatAreNoPlaceAreSkippedAndKept) {
    // Each line fails in its own way: a value that is no number, three values in place of four,
    // and 1e39, which is beyond a float's largest value of about 3.4e38. Held as one string, they
    // are later looked for together, so their order and line ends are checked too.
    const std::string bad = "Bad=1, 2, x, 4\r\nShort=1, 2, 3\r\nHuge=1e39, 2, 3, 4\r\n";
    Start("[Saved Locations]\r\nGood=1, 2, 3, 4\r\n" + bad);
    OpenSavedLocations();
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Save Current Location", "Delete Saved Location", "Good"}));
    SaveAs("New");
    const std::string file = game.Read("Dustveil.ini");
    EXPECT_NE(file.find(bad), std::string::npos) << "the lines that are no place stay as written:\n" << file;
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Save Current Location", "Delete Saved Location", "Good", "New"}));

    // "Edited" goes in above "Good" to show that the rows follow the file's order, not the order
    // in which places were added.
    game.Write("Dustveil.ini", "[Saved Locations]\r\nEdited=5, 6, 7, 8\r\nGood=1, 2, 3, 4\r\n");
    host.RunFrames(1);
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Save Current Location", "Delete Saved Location", "Edited", "Good"}));
}

TEST_F(SavedLocationsTest, OnHorsebackTheHorseIsSavedPlacedAndTurned) {
    const sim::Vec3 meadow{300.0f, 400.0f, 50.0f};
    const int horse = world.Spawn(sim::EntityKind::Horse, 0x1234, PlayerPed().position);
    world.Mount(world.playerPed, horse);
    Start();
    Stand(horse, meadow, 45.0f);
    PlayerPed().heading = 10.0f;  // the rider's own heading is not the place's
    OpenSavedLocations();
    SaveAs("Meadow");
    EXPECT_EQ(SavedLines(game.Read("Dustveil.ini")),
              (std::vector<std::string>{"Meadow=300.000000, 400.000000, 50.000000, 45.000000"}));

    // Moved and turned away first, so that the checks below can pass only if the teleport itself
    // brings back both position and heading.
    Stand(horse, {0.0f, 0.0f, 0.0f}, 180.0f);
    TeleportTo(1);
    ExpectNear(world.Find(horse)->position, meadow);
    ExpectNear(PlayerPed().position, meadow);
    EXPECT_FLOAT_EQ(world.Find(horse)->heading, 45.0f);
    const auto turns = host.CallsTo(kSetEntityHeading);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].Int(0), horse) << "the horse turns, carrying its rider";
    // Collects the handle of each placing call in order, so an extra call or a swapped order fails
    // as well.
    std::vector<int> placed;
    for (const auto& c : host.CallsTo(kSetEntityCoords)) placed.push_back(c.Int(0));
    EXPECT_EQ(placed, (std::vector<int>{horse, 0})) << "as a \"Locations\" row: the mount, then no vehicle";
}

}  // namespace
