// A settings file that cannot be written: the player is told once, with the
// cause, the changes hold for the session, and nothing else is written.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "trainer_session.h"
#include "world.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "[Toggles]\r\nPlayer : God Mode=False\r\n";

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(WriteFailure, IsToldOnceTheChangesHoldAndNothingElseIsWritten) {
    const struct {
        const char* name;
        void (*prepare)(const fs::path& game);
        std::optional<std::string> notice;  // nullopt: the writes succeed
    } cases[] = {
        {"a writable file", [](const fs::path&) {}, std::nullopt},
        {"a read-only file",
         [](const fs::path& game) {
             fs::permissions(game / "Dustveil.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "Settings could not be saved to Dustveil.ini: read-only"},
        {"a folder in its place",
         [](const fs::path& game) {
             fs::remove(game / "Dustveil.ini");
             fs::create_directory(game / "Dustveil.ini");
         },
         "Settings could not be saved to Dustveil.ini: a folder has its name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrainerSession s;
        sim::World world{s.host};
        s.game.Write("Dustveil.ini", kFile);
        c.prepare(s.game.Path());
        s.Start();
        // "Teleport Options": "Auto Teleport To Waypoint" (its second row) on;
        // then its last row, "Saved Locations", and a place saved there.
        s.OpenMenu();
        s.Taps(vk::Num2, 4);
        s.Tap(vk::Num5);
        s.Tap(vk::Num2);
        s.Tap(vk::Num5);
        s.host.RunFrames(1);
        s.Taps(vk::Num8, 2);
        s.Tap(vk::Num5);
        s.host.RunFrames(1);
        s.hud.QueueKeyboardAnswer("Camp");
        s.Tap(vk::Num5);
        s.host.RunFrames(2);

        std::vector<std::string> expected;
        if (c.notice) expected.push_back(*c.notice);
        expected.push_back("~italic~~t8~Location Saved: Camp");
        EXPECT_EQ(s.FeatureNotifications(), expected) << "the first failure is told, the second is not";

        // Held in memory: the place is listed, and the waypoint is teleported to.
        EXPECT_EQ(s.RowLabels(), (std::vector<std::string>{"Save Current Location", "Delete Saved Location", "Camp"}));
        world.waypoint = sim::Vec3{700.0f, -800.0f, 40.0f};
        s.host.RunFrames(3);
        EXPECT_FLOAT_EQ(world.Find(world.playerPed)->position.x, 700.0f) << "Auto Teleport To Waypoint is on";

        EXPECT_EQ(Entries(s.game.Path()), std::vector<std::string>{"Dustveil.ini"});
        if (fs::is_directory(s.game.Path() / "Dustveil.ini")) {
            EXPECT_TRUE(Entries(s.game.Path() / "Dustveil.ini").empty());
        } else if (c.notice) {
            EXPECT_EQ(s.game.Read("Dustveil.ini"), kFile);
        } else {
            EXPECT_NE(s.game.Read("Dustveil.ini").find("Teleport : Auto Teleport To Waypoint=True"), std::string::npos);
        }
    }
}

}  // namespace
