// Dustveil.asi as players run it: loaded by the stand-in ScriptHookRDR2.dll
// under Wine, with Windows' own clock and private-profile functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ini_template.h"
#include "wine_run.h"

namespace {

using wine::GameFolder;
using wine::TraceCall;

constexpr const char* kLoaded =
    "loaded: script registered 1, unregistered 0; keyboard handler registered 1, unregistered 0";
constexpr const char* kUnloaded =
    "unloaded: script registered 1, unregistered 1; keyboard handler registered 1, unregistered 1";

// Open the menu, go up to "Menu Settings" (the main page's last row), open it,
// go up to "Save Settings", the row above its last, and select it.
constexpr const char* kSaveFromMenu =
    "press F3; wait 1; press NUM8; wait 1; press NUM5; wait 1; press NUM8; press NUM8; wait 1; press NUM5; wait 2";

bool Draws(const std::vector<TraceCall>& trace, int fromFrame, int toFrame) {
    for (const TraceCall& c : trace)
        if (c.name == "DRAW_RECT" && c.frame >= fromFrame && c.frame <= toFrame) return true;
    return false;
}

bool Notified(const std::vector<TraceCall>& trace, const std::string& text) {
    for (const TraceCall& c : trace)
        if (c.args.find(text) != std::string::npos) return true;
    return false;
}

// The first argument of a DRAW_RECT line: the rectangle's centre x.
float RectX(const TraceCall& call) {
    const auto bits = static_cast<std::uint32_t>(std::stoul(call.args.substr(0, call.args.find(' ')), nullptr, 16));
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

TEST(PluginUnderWine, LoadRegistersBothRunsFramesAndUnloadUnregistersBoth) {
    GameFolder game;
    const wine::Result run = game.Play({"--frames", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(kLoaded), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ran 6 frames"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(kUnloaded), std::string::npos) << run.out;
    const auto trace = game.Trace();
    ASSERT_FALSE(trace.empty());
    for (int frame = 1; frame <= 6; ++frame) {
        EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [frame](const TraceCall& c) { return c.frame == frame; }))
            << "the script did not run in frame " << frame;
    }
    EXPECT_FALSE(Draws(trace, 1, 6)) << "the menu is closed until its key is pressed";
}

// The same steps through the stand-in host under Wine and through dustveil-sim
// on Linux: the same calls with the same arguments, in the same order, in the
// same frames, as the plugin's clock runs by frames on both.
void ExpectTheSameTraceOnBothHosts(const std::vector<std::string>& steps) {
    GameFolder game;
    const wine::Result windows = game.Play(steps);
    ASSERT_EQ(windows.exitCode, 0) << windows.err;

    TempFolder linuxGame;
    std::vector<std::string> args{DUSTVEIL_SIM, "--settings", linuxGame.Path().string(), "--trace",
                                  (linuxGame.Path() / "trace.tsv").string()};
    args.insert(args.end(), steps.begin(), steps.end());
    const wine::Result linux = wine::Run(args, linuxGame.Path(), false);
    ASSERT_EQ(linux.exitCode, 0) << linux.err;

    const auto onWindows = game.Trace();
    const auto onLinux = wine::ParseTrace(linuxGame.Read("trace.tsv"));
    ASSERT_TRUE(Draws(onLinux, 1, 1000)) << "the session should have shown the menu";
    ASSERT_EQ(onWindows.size(), onLinux.size());
    for (std::size_t i = 0; i < onLinux.size(); ++i) {
        ASSERT_EQ(onWindows[i].WithoutFrame(), onLinux[i].WithoutFrame())
            << "call " << i << ", frame " << onLinux[i].frame << " on Linux, " << onWindows[i].frame << " under Wine";
        ASSERT_EQ(onWindows[i].frame, onLinux[i].frame) << "call " << i << ": " << onLinux[i].WithoutFrame();
    }
}

TEST(PluginUnderWine, SameSessionGivesTheSameTraceAsTheLinuxSimulator) {
    // Through "Menu Settings" and "Menu Colours" to a colour, changed and changed
    // back, then out again.
    ExpectTheSameTraceOnBothHosts(
        {"--run",
         "press F3; wait 1; press NUM2; press NUM8; press NUM8; wait 1; press NUM5; wait 2; press NUM2; press NUM5; "
         "wait 2; press NUM2; press NUM5; wait 1; press NUM6; press NUM6; press NUM4; press NUM0; wait 1; press NUM0; "
         "press NUM0; press NUM0; wait 2"});
}

TEST(PluginUnderWine, EveryAreaGivesTheSameTraceAsTheLinuxSimulator) {
    // Every page, a row of each kind, spawned peds, horses and vehicles, and one
    // teleport behind the dark screen.
    ExpectTheSameTraceOnBothHosts({"--script", DUSTVEIL_SOURCE "/tests/data/wine-tour/tour.script"});
}

// The plugin's clock runs by frames under the stand-in host, so a machine so
// busy that each frame takes 150 ms longer (past the 100 ms a release counts,
// and the held-key repeat) gives the same trace, frame numbers included. The
// cut tour's first two parts (the animation and player pages: keys pressed
// frame after frame, a typed number, a model loaded over frames), 170 frames,
// keep the slow run near half a minute.
TEST(PluginUnderWine, ABusyMachineGivesTheSameTraceAsAnIdleOne) {
    const std::string tour = wine::ReadFile(DUSTVEIL_SOURCE "/tests/data/wine-tour/tour.script");
    const std::string part = tour.substr(0, tour.find("# Horse Options"));
    ASSERT_LT(part.size(), tour.size()) << "the tour's third part is no longer where the cut ends";
    std::string traces[2];
    const char* const sleeps[] = {"0", "150"};
    for (int i = 0; i < 2; ++i) {
        GameFolder game;
        game.Write("part.script", part);
        const wine::Result run = game.Play({"--frame-sleep", sleeps[i], "--script", "part.script"});
        ASSERT_EQ(run.exitCode, 0) << "sleeping " << sleeps[i] << " ms a frame: " << run.err;
        EXPECT_NE(run.out.find("ran 170 frames"), std::string::npos) << run.out;
        traces[i] = game.Read("trace.tsv");
    }
    ASSERT_GT(traces[0].size(), 100'000u);
    const auto idle = wine::ParseTrace(traces[0]), busy = wine::ParseTrace(traces[1]);
    ASSERT_TRUE(Notified(idle, "Player Options")) << "the cut reaches the player page";
    ASSERT_EQ(busy.size(), idle.size());
    for (std::size_t i = 0; i < idle.size(); ++i) {
        ASSERT_EQ(busy[i].frame, idle[i].frame) << "call " << i << ": " << idle[i].WithoutFrame();
        ASSERT_EQ(busy[i].WithoutFrame(), idle[i].WithoutFrame()) << "call " << i << ", frame " << idle[i].frame;
    }
}

// The loader reads steps as dustveil-sim does: a script that is a folder, or an
// answer no keyboard took, ends the run with one line naming it and exit 2.
TEST(PluginUnderWine, LoaderNamesAScriptFolderAndAnAnswerNoKeyboardTook) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--script", "steps"}, "dustveil-loader: the script file 'steps' is a folder\n"},
        {{"--run", "wait 1; cancel; wait 1"},
         "dustveil-loader: step 2: no keyboard took the answer of 'cancel' (write it before the key that opens the "
         "keyboard)\n"},
    };
    for (const auto& c : cases) {
        GameFolder game;
        std::filesystem::create_directory(game.Path() / "steps");
        const wine::Result run = game.Play(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says << run.out << run.err;
        std::string err = run.err;  // Windows ends its lines with CR LF
        err.erase(std::remove(err.begin(), err.end(), '\r'), err.end());
        EXPECT_EQ(err, c.says);
    }
}

TEST(PluginUnderWine, MenuOpensAndSaveSettingsWritesTheFileThroughWindows) {
    GameFolder game;
    const wine::Result run = game.Play({"--run", kSaveFromMenu});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto trace = game.Trace();
    EXPECT_FALSE(Draws(trace, 1, 2)) << "nothing is drawn before F3 is released";
    EXPECT_TRUE(Draws(trace, 3, 4)) << "F3 opens the menu";
    EXPECT_TRUE(Notified(trace, "Menu Settings Saved!"));
    const std::string ini = game.Read("Dustveil.ini");
    for (const char* line : {"[Menu Position]\r\n", "Position X=0.030000\r\n", "Position Y=0.040000\r\n",
                             "[Subtitle Box]\r\n", "Red=255\r\n", "[Option Count Box]\r\n", "Opacity=150\r\n"}) {
        EXPECT_NE(ini.find(line), std::string::npos) << line << " missing from:\n" << ini;
    }
}

TEST(PluginUnderWine, HotkeyEditedWhileRunningIsHonouredOnTheNextFrame) {
    GameFolder game;
    game.Write("hotkeys.txt", "[Hotkeys]\r\nOpen/Close Trainer=0x71\r\n");  // F2 instead of F3
    // Frames: 1; 2-3 wait; the edit; 4-5 F3; 6-7 wait; 8-9 F2; 10-11 wait.
    const wine::Result run =
        game.Play({"--run", "wait 2", "--edit", "Dustveil.ini", "hotkeys.txt", "--run", "press F3; wait 2; press F2; wait 2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto trace = game.Trace();
    EXPECT_FALSE(Draws(trace, 1, 9)) << "F3 no longer opens the menu once the file says F2";
    EXPECT_TRUE(Draws(trace, 10, 11)) << "F2 opens it";
}

TEST(PluginUnderWine, ValueChangedAndSavedSurvivesUnloadAndNewLoad) {
    GameFolder game;
    // Settings page: "Menu Position X" is the third row; three steps right, then
    // down to "Save Settings"; close the menu, reload the plugin, open it again.
    const wine::Result run = game.Play({"--run",
                                        "press F3; wait 1; press NUM8; wait 1; press NUM5; wait 1; press NUM2; press NUM2; "
                                        "press NUM6; press NUM6; press NUM6; press NUM2; press NUM2; press NUM5; wait 1; "
                                        "press NUM0; press NUM0; wait 1",
                                        "--reload", "--run", "press F3; wait 1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(kUnloaded), std::string::npos) << run.out;
    EXPECT_NE(game.Read("Dustveil.ini").find("Position X=0.060000"), std::string::npos) << game.Read("Dustveil.ini");

    const auto trace = game.Trace();
    std::vector<TraceCall> rects;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(rects), [](const TraceCall& c) { return c.name == "DRAW_RECT"; });
    ASSERT_FALSE(rects.empty());
    const int lastFrame = trace.back().frame;
    const auto reloaded = std::find_if(rects.begin(), rects.end(), [&](const TraceCall& c) { return c.frame == lastFrame; });
    ASSERT_NE(reloaded, rects.end()) << "the menu is open after the new load";
    EXPECT_NEAR(RectX(*reloaded) - RectX(rects.front()), 0.03f, 1e-4f) << "the new load draws at the saved position";
}

TEST(PluginUnderWine, GodModeFlippedIsStoredAndStartsOnAfterANewLoad) {
    GameFolder game;
    // Main page row 2 opens "Player Options"; its third row, past a heading, is "God Mode".
    const wine::Result run = game.Play({"--run",
                                        "press F3; wait 1; press NUM2; press NUM5; wait 1; press NUM2; wait 1; "
                                        "press NUM5; wait 1; press F3; wait 1",
                                        "--reload", "--run", "wait 2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(game.Read("Dustveil.ini").find("[Toggles]\r\nPlayer : God Mode=True\r\n"), std::string::npos)
        << game.Read("Dustveil.ini");
    std::vector<TraceCall> invincible;
    const auto trace = game.Trace();
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(invincible),
                 [](const TraceCall& c) { return c.name == "SET_PLAYER_INVINCIBLE"; });
    ASSERT_GE(invincible.size(), 3u);
    EXPECT_EQ(invincible.front().frame, 1);
    EXPECT_EQ(invincible.front().args, "0x0 0x0") << "off until flipped";
    // After the new load the switch comes from the file, from its first frame on.
    const int lastFrame = trace.back().frame;
    for (const TraceCall& c : invincible) {
        if (c.frame >= lastFrame - 1) {
            EXPECT_EQ(c.args, "0x0 0x1") << "frame " << c.frame;
        }
    }
}

TEST(PluginUnderWine, HorseSwitchFlippedIsStoredAndOnFromTheFirstFrameOfTheNextLoad) {
    GameFolder game;
    // Main page row 3 opens "Player Horse Options"; its third row, past a heading, is "God Mode".
    const wine::Result run = game.Play({"--run",
                                        "press F3; wait 1; press NUM2; press NUM2; press NUM5; wait 1; press NUM2; "
                                        "wait 1; press NUM5; wait 1; press F3; wait 1",
                                        "--reload", "--run", "wait 2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(game.Read("Dustveil.ini").find("[Toggles]\r\nHorse : God Mode=True\r\n"), std::string::npos)
        << game.Read("Dustveil.ini");
    // The horse's invincibility, as the last argument of each call: off until flipped.
    std::vector<std::string> invincible;
    std::vector<int> frames;
    for (const TraceCall& c : game.Trace()) {
        if (c.name != "SET_ENTITY_INVINCIBLE") continue;
        invincible.push_back(c.args.substr(c.args.rfind(' ') + 1));
        frames.push_back(c.frame);
    }
    ASSERT_GE(invincible.size(), 4u);
    EXPECT_EQ(frames.front(), 1);
    EXPECT_EQ(invincible.front(), "0x0");
    // The new load runs three frames (its first, then "wait 2"): the switch is on in each.
    const int firstOfNewLoad = frames.back() - 2;
    const auto reload = std::find(frames.begin(), frames.end(), firstOfNewLoad);
    ASSERT_NE(reload, frames.end()) << "the horse is acted on in the new load's first frame";
    for (auto it = reload; it != frames.end(); ++it)
        EXPECT_EQ(invincible[static_cast<std::size_t>(it - frames.begin())], "0x1") << "frame " << *it;
}

// A settings file Windows will not let the plugin write: a read-only file, or
// a folder in its place. Windows answers both with "access denied"; the
// player is told once, and the changes hold for the session.
TEST(PluginUnderWine, ASettingsFileWindowsWillNotWriteIsToldOnceAndTheChangesHold) {
    constexpr const char* kFile = "[Toggles]\r\nPlayer : God Mode=False\r\n";
    constexpr const char* kNotice = "Settings could not be saved to Dustveil.ini: read-only, in use or not a file";
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder in its place" : "a read-only file");
        GameFolder game;
        if (folder) {
            std::filesystem::create_directory(game.Path() / "Dustveil.ini");
        } else {
            game.Write("Dustveil.ini", kFile);
            std::filesystem::permissions(game.Path() / "Dustveil.ini", std::filesystem::perms::owner_read |
                                                                           std::filesystem::perms::group_read |
                                                                           std::filesystem::perms::others_read);
            // Wine run by root writes a file without write permission; the
            // immutable flag refuses root too, as Windows refuses a read-only file.
            if (std::system(("chattr +i " + wine::Quote((game.Path() / "Dustveil.ini").string())).c_str()) != 0) {
                ADD_FAILURE() << "chattr +i is needed to make a file root cannot write";
                continue;
            }
        }
        // Taken off before the folder is removed, whatever the checks find.
        struct Mutable {
            std::filesystem::path file;
            ~Mutable() {
                if (file.empty()) return;
                const int status = std::system(("chattr -i " + wine::Quote(file.string())).c_str());
                EXPECT_EQ(status, 0);
            }
        } keep{folder ? std::filesystem::path() : game.Path() / "Dustveil.ini"};
        // God Mode flipped on "Player Options" (its third row, past a heading),
        // then "Save Settings": two changes, neither written.
        const wine::Result run = game.Play({"--run", "press F3; wait 1; press NUM2; press NUM5; wait 1; press NUM2; "
                                                     "wait 1; press NUM5; wait 1; press F3; wait 1",
                                            "--run", kSaveFromMenu, "--run", "wait 2"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto trace = game.Trace();
        int told = 0;
        std::string invincible;
        for (const TraceCall& c : trace) {
            if (c.name == "_UILOG_SET_CACHED_OBJECTIVE" && c.args.find("Settings could not be saved") != std::string::npos) {
                ++told;
                EXPECT_NE(c.args.find(kNotice), std::string::npos) << c.args;
            }
            if (c.name == "SET_PLAYER_INVINCIBLE") invincible = c.args;
        }
        EXPECT_EQ(told, 1);
        EXPECT_EQ(invincible, "0x0 0x1") << "God Mode stays on";
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(game.Path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Dustveil.asi", "Dustveil.ini", "ScriptHookRDR2.dll", "trace.tsv"}));
        if (folder) {
            EXPECT_TRUE(std::filesystem::is_empty(game.Path() / "Dustveil.ini"));
        } else {
            EXPECT_EQ(game.Read("Dustveil.ini"), kFile);
        }
    }
}

// Missing, unreadable, unwritable or junk settings files leave the plugin
// running on its defaults; so does the packaged file, which holds them.
struct SettingsFileCase {
    const char* name;
    const char* fileText;  // null: no file
    bool folderInstead;    // a folder named Dustveil.ini: it can be neither read nor written
};

// The release package's settings file, as a player unpacks it.
const std::string kPackagedFile = SettingsFileTemplate("test");

void PrintTo(const SettingsFileCase& c, std::ostream* out) { *out << c.name; }

class PluginUnderWineSettingsFile : public ::testing::TestWithParam<SettingsFileCase> {};

TEST_P(PluginUnderWineSettingsFile, KeepsRunningOnDefaults) {
    const SettingsFileCase& c = GetParam();
    GameFolder game;
    if (c.fileText != nullptr) game.Write("Dustveil.ini", c.fileText);
    if (c.folderInstead) std::filesystem::create_directory(game.Path() / "Dustveil.ini");
    const wine::Result run = game.Play({"--run", kSaveFromMenu});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(kUnloaded), std::string::npos) << run.out;
    const auto trace = game.Trace();
    EXPECT_TRUE(Draws(trace, 3, 4)) << "F3, the default key, opens the menu";
    EXPECT_TRUE(Notified(trace, "Menu Settings Saved!"));
    if (c.folderInstead) {
        EXPECT_TRUE(std::filesystem::is_directory(game.Path() / "Dustveil.ini"));
    } else {
        EXPECT_NE(game.Read("Dustveil.ini").find("Position X=0.030000"), std::string::npos) << game.Read("Dustveil.ini");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PluginUnderWineSettingsFile,
    ::testing::Values(SettingsFileCase{"missing", nullptr, false},
                      SettingsFileCase{"junk", "\x01\x02garbage\r\n[[[\r\n=\r\n====\r\n[Hotkeys\r\nOpen/Close Trainer\r\n]x[\r\n"
                                          "[Menu Position]\r\nPosition X\r\n\xff\xfe\r\n",
                                  false},
                      SettingsFileCase{"folder", nullptr, true},
                      SettingsFileCase{"packaged", kPackagedFile.c_str(), false}),
    [](const ::testing::TestParamInfo<SettingsFileCase>& info) { return std::string(info.param.name); });

}  // namespace
