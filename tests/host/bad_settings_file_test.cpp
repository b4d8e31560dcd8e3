// Settings files a player or a crash may leave: the trainer loads, opens with
// the key the file names (or its default), saves its look, and the rest of the
// file is still there after the save.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "trainer_session.h"

using namespace std::string_literals;

namespace {

std::string Junk(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& b : bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<char>(state >> 24);
    }
    return bytes;
}

struct BadFileCase {
    const char* name;
    std::string text;
    std::uint32_t openKey;  // the key the file leaves for opening the menu
    // What the change writes: "Save Settings" writes the menu's look (some forty
    // keys); on the 10 MB file one switch is flipped instead ("Player : God
    // Mode"), as forty rewrites of 10 MB take longer than a frame may under the
    // sanitizers.
    const char* written;
    bool keepsItsStart;  // the file's own bytes stay in front of what is written
};

TEST(BadSettingsFile, TheTrainerGoesOnAndTheFileKeepsWhatItHeld) {
    const BadFileCase cases[] = {
        {"binary junk with NUL bytes", Junk(64 * 1024), vk::F3, "Position X=0.030000", true},
        {"a 10 MB single line", std::string(10 * 1024 * 1024, 'x'), vk::F3, "Player : God Mode=True", true},
        {"NUL bytes after the keys", "[Hotkeys]\r\nOpen/Close Trainer=F2\r\n\0\0\0junk\0"s, vk::F2,
         "Position X=0.030000", true},
        {"CR-only line ends", "[Hotkeys]\rOpen/Close Trainer=113\r[Menu Position]\rPosition X=0.25\r", vk::F2,
         "Position X=0.250000", false},
        {"a value of 300 characters", "[Menu Position]\nPosition X=0.5" + std::string(300, '0') + "\n", vk::F3,
         "Position X=0.500000", false},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string saved;
        {
            TrainerSession s;
            s.Start(c.text);
            s.Tap(c.openKey);
            s.host.RunFrames(1);
            ASSERT_EQ(s.SubtitleShown(), "By Quennick") << "the menu opens";
            if (std::string(c.written).rfind("Position X", 0) == 0) {
                // "Menu Settings" (the last row), then "Save Settings" (above "Row Hotkeys", its last).
                s.Tap(vk::Num8);
                s.Tap(vk::Num5);
                s.Tap(vk::Num8);
                s.Tap(vk::Num8);
                s.Tap(vk::Num5);
            } else {
                // "Player Options", then "God Mode" (the heading above it is passed over).
                s.Tap(vk::Num2);
                s.Tap(vk::Num5);
                s.Tap(vk::Num2);
                s.Tap(vk::Num5);
            }
            saved = s.game.Read("Dustveil.ini");
            EXPECT_NE(saved.find(c.written), std::string::npos);
            if (c.keepsItsStart) {
                EXPECT_EQ(saved.compare(0, c.text.size(), c.text), 0) << "the file's own bytes are kept";
            }
        }  // one simulated host at a time
        // And the file written reads back the same on the next load.
        TrainerSession again;
        again.game.Write("Dustveil.ini", saved);
        again.Start();
        again.Tap(c.openKey);
        again.host.RunFrames(1);
        EXPECT_EQ(again.SubtitleShown(), "By Quennick");
    }
}

TEST(BadSettingsFile, AFolderInItsPlaceLeavesTheDefaultsAndASaveChangesNothing) {
    TrainerSession s;
    std::filesystem::create_directory(s.game.Path() / "Dustveil.ini");
    s.Start();
    s.OpenMenu();
    ASSERT_EQ(s.SubtitleShown(), "By Quennick");
    s.Tap(vk::Num8);
    s.Tap(vk::Num5);
    s.Tap(vk::Num8);
    s.Tap(vk::Num5);
    EXPECT_TRUE(std::filesystem::is_directory(s.game.Path() / "Dustveil.ini"));
    s.host.RunFrames(5);
    EXPECT_TRUE(s.MenuShown()) << "the trainer goes on";
}

}  // namespace
