// The dustveil-sim command as developers and scripts use it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <png.h>

#include "host/key_names.h"
#include "render.h"
#include "temp_folder.h"

namespace {

// Runs the built command as a child process and judges it by its exit code, its printed text and
// the files it leaves. Nearly every test first makes a TempFolder, because the traces, pictures,
// scripts and settings folders are named relative to the working directory, which the child
// inherits. RunSim starts the command and collects its output, and ReadFile then fetches what it
// wrote. Menu positions are reached by counting key presses from the first row, so adding or
// moving a menu row changes the steps and the expected counters here.
struct Result {
    int exitCode;
    std::string output;  // standard output and error together
};

// The arguments go through the shell as they stand, which is why the callers put single quotes
// around --run scripts. Any input is written to stdin.txt in the working directory, so a caller
// that passes some should hold a TempFolder.
Result RunSim(const std::string& args, const std::string& input = "") {
    std::string command = std::string("'") + DUSTVEIL_SIM + "' " + args + " 2>&1";
    if (!input.empty()) {
        std::ofstream("stdin.txt") << input;
        command += " < stdin.txt";
    } else {
        // Without input the command reads end of file at once instead of waiting on the terminal
        // of whoever runs the tests.
        command += " < /dev/null";
    }
    Result result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
    const int status = pclose(pipe);
    // A child ended by a signal has no exit status and becomes -1, the same as a pipe that never
    // opened, so a crash cannot pass for an expected code of 0 or 2.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A missing file reads as an empty string and not as an error, so a test that compares two files
// must also check that there is something in them.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A run's arguments, its exit code and what its output says.
struct Expected {
    const char* args;
    int exitCode;
    const char* says;
};

// F3 opens the menu, two steps down and one up leave the cursor on the second row, NUM5 selects it
// and NUM0 goes back. The waits give the menu frames in which to act on what was pressed.
const char* const kTour = "press F3; wait 1; press NUM2; press NUM2; press NUM8; press NUM5; wait 2; press NUM0; wait 1";

TEST(SimCommand, SameSessionGivesTheSameTraceEveryRun) {
    TempFolder folder;
    // Separate settings folders keep the second run from starting with anything the first one left
    // behind.
    ASSERT_EQ(RunSim(std::string("--settings g1 --trace one.txt --run '") + kTour + "'").exitCode, 0);
    ASSERT_EQ(RunSim(std::string("--settings g2 --trace two.txt --run '") + kTour + "'").exitCode, 0);
    const std::string one = ReadFile("one.txt");
    // Two missing traces would compare equal, so the size is checked first.
    EXPECT_GT(one.size(), 1000u);
    EXPECT_EQ(one, ReadFile("two.txt"));
}

TEST(SimCommand, TraceLinesFollowTheFormat) {
    TempFolder folder;
    ASSERT_EQ(RunSim(std::string("--trace t.txt --run '") + kTour + "'").exitCode, 0);
    std::istringstream lines(ReadFile("t.txt"));
    // A slot is 0x0, an upper-case hex number without leading zeros, a quoted text in which a
    // backslash escapes the next character, or a lone &.
    const std::regex slot(R"((0x(0|[1-9A-F][0-9A-F]*)|"([^"\\]|\\.)*"|&))");
    // Frame, 16-digit hash, name or "-" and arguments, split by tabs. The last tab is there even
    // when the call has no arguments.
    const std::regex line(R"((\d+)\t0x[0-9A-F]{16}\t([A-Z0-9_]+|-)\t(.*))");
    std::uint64_t lastFrame = 0;
    int count = 0;
    bool sawText = false, sawFirstFrame = false;
    for (std::string l; std::getline(lines, l); ++count) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, line)) << l;
        const std::uint64_t frame = std::stoull(m[1]);
        // Many calls share a frame, so the number may repeat but must not go back.
        EXPECT_GE(frame, lastFrame) << l;
        lastFrame = frame;
        sawFirstFrame |= frame == 1;
        // The argument field: slots separated by single spaces.
        const std::string args = m[3];
        if (args.empty()) continue;
        std::string rest = args;
        // Slots are eaten from the front and not split at spaces, because a quoted text may hold
        // spaces itself.
        while (!rest.empty()) {
            std::smatch s;
            // match_continuous ties the match to the start of the rest. Without it the search
            // would skip over malformed text to the next good slot.
            ASSERT_TRUE(std::regex_search(rest, s, slot, std::regex_constants::match_continuous)) << l;
            sawText |= rest[0] == '"';
            rest = rest.substr(static_cast<std::size_t>(s.length()));
            if (!rest.empty()) {
                ASSERT_EQ(rest[0], ' ') << l;
                rest = rest.substr(1);
                // After a separator another slot has to follow, which rules out a trailing space
                // and a double one.
                ASSERT_FALSE(rest.empty() || rest[0] == ' ') << l;
            }
        }
    }
    EXPECT_GT(count, 100);
    EXPECT_TRUE(sawText);
    EXPECT_TRUE(sawFirstFrame);
    EXPECT_NE(ReadFile("t.txt").find("\tPLAY_SOUND_FRONTEND\t\"MENU_ENTER\" \"HUD_PLAYER_MENU\" 0x0 0x0\n"),
              std::string::npos);
}

TEST(SimCommand, ErrorsExitNonZeroAndNameTheProblem) {
    TempFolder folder;
    // The bad step is on the third line and the table expects "bad.script:3", so comment lines
    // count towards the line number.
    std::ofstream("bad.script") << "# a comment\npress F3\nwiggle NUM2\n";
    // Every row must exit with 2 and say something that points at the culprit. The --frame-limit
    // and --frames pair appears in both orders because the check must not depend on which option
    // is read first.
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--run 'press F25'", "unknown key name 'F25'"},
        {"--run 'press'", "takes one key"},
        {"--run 'hold NUM2 soon'", "milliseconds"},
        {"--run 'control 1234'", "0x hash"},
        {"--run 'wait -3'", "frame count"},
        {"--run 'typekeys'", "typekeys takes the keys typed"},
        {"--run 'typekeys NUM1 NUM0'", "typekeys ends with ENTER"},
        {"--run 'typekeys NUM1 ENTER NUM0 ENTER'", "ENTER only last"},
        {"--run 'typekeys NUM1 F25 ENTER'", "unknown key name 'F25'"},
        {"--script bad.script", "bad.script:3"},
        {"--script missing.script", "missing.script"},
        {"--trace no/such/folder/t.txt", "no/such/folder"},
        {"--screenshot no/such/folder/p.png", "no/such/folder"},
        {"--run 'shot no/such/folder/p.png'", "no/such/folder"},
        {"--frames lots", "lots"},
        {"--frames 200001", "more than the 200000 frames"},
        {"--frame-limit 0", "at least 1, not '0'"},
        {"--frame-limit many", "not 'many'"},
        {"--frame-limit 300 --frames 300", "more than the 300 frames"},
        {"--frames 300 --frame-limit 300", "more than the 300 frames"},
        {"--frame-limit 5 --run 'wait 10'", "frame limit of 5 frames reached"},
        {"--no-record --trace t.txt", "--no-record leaves nothing for --trace"},
        {"--no-record --interactive --natives", "--no-record leaves no natives"},
        {"--settings a-file.txt", "'a-file.txt' is a file, not a folder"},
        {"--script a-folder", "the script file 'a-folder' is a folder"},
        {"--bogus", "--bogus"},
    };
    // These give the last path rows something real of the wrong kind: a file where a folder is
    // wanted, and a folder where a script is wanted.
    std::ofstream("a-file.txt") << "not a folder";
    std::filesystem::create_directory("a-folder");
    for (const auto& c : cases) {
        const Result r = RunSim(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << " said: " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << " said: " << r.output;
        EXPECT_EQ(r.output.find("filesystem error"), std::string::npos) << "no raw library text: " << r.output;
        EXPECT_EQ(r.output.find("terminate"), std::string::npos) << "no uncaught exception: " << r.output;
    }
}

// Script steps name keys as the settings file does, so a key set there by
// name is pressed by the same name.
TEST(SimCommand, ScriptStepsTakeTheSettingsFilesKeyNames) {
    TempFolder folder;
    std::string steps = "--frames 0 --run '";
    // Upper, lower and mixed case are used on purpose, as is the digit row both as "7" and as
    // "d0". A single unknown name would end the run with a non-zero code.
    for (const char* key : {"F24", "num*", "NUM+", "num-", "NUM/", "num.", "Enter", "backspace", "up", "pagedown", "7",
                            "Insert", "delete", "HOME", "end", "Space", "tab", "ESCAPE", "d0", "D9", "plus", "MINUS",
                            "comma", "PERIOD"})
        steps += std::string("press ") + key + "; ";
    const Result all = RunSim(steps + "wait 1'");
    EXPECT_EQ(all.exitCode, 0) << steps << ": " << all.output;
    // A key the file sets by name is pressed by that name, and moves the cursor; the keypad's 2 no longer does.
    const struct {
        const char* file;
        const char* pressed;
    } cases[] = {{"num*", "NUM*"}, {"space", "SPACE"}, {"D5", "d5"}, {"Period", "PERIOD"}, {"home", "Home"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The folder is made anew for each key, so no settings from the previous round can decide
        // this one.
        std::filesystem::remove_all("game");
        std::filesystem::create_directory("game");
        std::ofstream("game/Dustveil.ini") << "[Hotkeys]\nMenu Down=" << c.file << "\n";
        ASSERT_EQ(RunSim(std::string("--settings game --trace t.txt --run 'press F3; wait 1; press ") + c.pressed +
                         "; press num2'")
                      .exitCode,
                  0);
        const std::string trace = ReadFile("t.txt");
        std::size_t moves = 0;
        // Searching again from at + 1 steps past the match just counted. With the menu open, the
        // named key gives one move, and a total of 2 would mean that the keypad's 2 still moved
        // the cursor as well.
        for (auto at = trace.find("\"NAV_DOWN\""); at != std::string::npos; at = trace.find("\"NAV_DOWN\"", at + 1))
            ++moves;
        EXPECT_EQ(moves, 1u);
    }
}

// What a run leaves behind and what it says about the frames it ran.
TEST(SimCommand, FoldersAndFrameCounts) {
    TempFolder folder;
    // Asking for 0 frames still runs 1, the frame of the load itself. In the same way --frames 1
    // further down reports 2.
    Result r = RunSim("--frames 0");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ran 1 frame,"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("temporary game folder removed"), std::string::npos) << r.output;

    r = RunSim("--frames 2 --keep");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The match holds iterators into r.output, so kept must not be used once r is assigned again.
    const std::smatch kept = [&] {
        std::smatch m;
        std::regex_search(r.output, m, std::regex("game folder (\\S+)"));
        return m;
    }();
    ASSERT_FALSE(kept.empty()) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(kept[1].str())) << "--keep keeps the temporary folder";
    // --keep leaves the folder to its caller, so the test clears it away itself.
    std::filesystem::remove_all(kept[1].str());

    // Neither new nor new/game exists yet, so the command has to create the parent as well.
    r = RunSim("--settings new/game --frames 1");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("created the game folder new/game"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory("new/game"));
    EXPECT_NE(r.output.find("ran 2 frames"), std::string::npos) << r.output;
}

// The limit counts the load's first frame: --frames takes up to one less.
TEST(SimCommand, FrameLimitSetsTheLongestRun) {
    TempFolder folder;
    // With a limit of 5, --frames 4 just fits because the load adds 1, and --frames 5 is refused.
    // The scripted run takes 5 frames in all, so it fits under 6, while under 4 it is cut off on
    // the way and exits with 2.
    const Expected cases[] = {
        {"--frame-limit 5 --frames 4", 0, "ran 5 frames"},
        {"--frame-limit 5 --frames 5", 2, "more than the 5 frames"},
        {"--frames 3 --frame-limit 4", 0, "ran 4 frames"},
        {"--frame-limit 6 --run 'press F3; wait 2'", 0, "ran 5 frames"},
        {"--frame-limit 4 --run 'press F3; wait 2'", 2, "frame limit of 4 frames reached"},
    };
    for (const auto& c : cases) {
        const Result r = RunSim(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << " said: " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << " said: " << r.output;
    }
}

// Without recording the session is the same: the same frames and the same
// native calls counted.
TEST(SimCommand, NoRecordRunsTheSameSession) {
    TempFolder folder;
    const std::string run = std::string("--frames 30 --run '") + kTour + "'";
    const Result recorded = RunSim(run);
    const Result unrecorded = RunSim("--no-record " + run);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    ASSERT_EQ(unrecorded.exitCode, 0) << unrecorded.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(recorded.output, m, std::regex(R"(ran \d+ frames, (\d+) native calls)")))
        << recorded.output;
    // The count must be a real one, since two runs that did nothing would also print equal output.
    EXPECT_GT(std::stoull(m[1]), 1000u);
    // The whole text is compared, so the frame count and the native call count have to agree as
    // well as the wording.
    EXPECT_EQ(unrecorded.output, recorded.output);
}

// A shot shows the frame after the last step: the cursor already on the row
// the presses led to, with the page's own count.
TEST(SimCommand, ShotShowsWhatThePlayerSeesAMomentLater) {
    TempFolder folder;
    const Result r = RunSim("--trace t.txt --run 'press F3; wait 1; press NUM2; press NUM2; shot menu.png'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Bytes 1 to 3 of a PNG file's signature spell "PNG". If no picture was written, substr on the
    // empty string throws, and the test fails that way.
    EXPECT_EQ(ReadFile("menu.png").substr(1, 3), "PNG");
    // The counter drawn in the trace's last frame, the one in the picture.
    std::istringstream lines(ReadFile("t.txt"));
    std::string line, lastFrame, counter;
    const std::regex counterText(R"(>(\d+ of \d+)<)");
    for (std::smatch m; std::getline(lines, line);) {
        const std::string frame = line.substr(0, line.find('\t'));
        // The counter is dropped at each new frame, so what is left after the loop was drawn in
        // the last frame and is not left over from an earlier one.
        if (frame != lastFrame) counter.clear();
        lastFrame = frame;
        if (std::regex_search(line, m, counterText)) counter = m[1];
    }
    // The cursor starts on row 1 and two presses down bring it to row 3.
    EXPECT_EQ(counter, "3 of 10");
}

TEST(SimCommand, ShowPrintsTheMenuAsTheShotWouldPictureIt) {
    TempFolder folder;
    const Result r = RunSim("--trace shown.txt --run 'show; press F3; wait 1; press NUM2; press NUM2; show'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The first show comes before F3, so its text must be the very start of the output.
    EXPECT_EQ(r.output.find("(menu closed)"), 0u) << r.output;
    // The later searches start from this place, so they look only at what was printed once the
    // menu was open.
    const auto opened = r.output.find("Dustveil: By Quennick");
    ASSERT_NE(opened, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("> Horse Options", opened), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("3 of 10", opened), std::string::npos) << r.output;
    // Each takes the frame a picture would take: the same trace as with shots.
    const Result shots = RunSim("--trace shot.txt --run 'shot a.png; press F3; wait 1; press NUM2; press NUM2; shot b.png'");
    ASSERT_EQ(shots.exitCode, 0) << shots.output;
    EXPECT_EQ(ReadFile("shown.txt"), ReadFile("shot.txt"));
}

// typekeys: the answer is the text its keys type (BACKSPACE taking one back),
// and the keys, typed while the keyboard is open, do nothing to the menu.
TEST(SimCommand, TypekeysAnswersWithTheTextOfItsKeys) {
    TempFolder folder;
    // NUM8 goes up from the first row to the last, and the next presses lead through the settings
    // page to the Red row and open its keyboard. The answer grows as 1, 1z, 1, 12, 120. If the
    // keys also reached the menu, NUM2 or NUM0 would have moved it off this row.
    const Result r = RunSim(
        "--run 'press F3; wait 1; press NUM8; press NUM5; press NUM2; press NUM5; press NUM5; wait 1; "
        "typekeys NUM1 z BACKSPACE 2 NUM0 ENTER; press NUM5; wait 2; show'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Dustveil: Colour Options"), std::string::npos) << r.output;
    const auto red = r.output.find("> Red");
    ASSERT_NE(red, std::string::npos) << "the 0 did not go back, nor the 2 down: " << r.output;
    // Cuts the row out up to its line end and drops the first 41 characters, label and padding.
    // This checks the column the value starts in as well as the value.
    EXPECT_EQ(r.output.substr(red, r.output.find('\n', red) - red).substr(41), "[ 120 ]") << r.output;
}

TEST(SimCommand, ScriptFileAndPicturesAndSettingsFolder) {
    TempFolder folder;
    // "Save Settings" is the row above "Row Hotkeys", the last.
    std::ofstream("tour.script") << "# open the menu and save its look\npress f3\nwait 1\npress num8\npress NUM5\n"
                                    "wait 1\npress num8\npress num8\npress num5\nshot saved.png\n";
    // One run covers both kinds of picture: the shot step inside the script and the --screenshot
    // option for the whole run.
    const Result r = RunSim("--settings game --script tour.script --screenshot last.png");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(ReadFile("game/Dustveil.ini").find("[Menu Position]"), std::string::npos);
    for (const char* png : {"saved.png", "last.png"}) EXPECT_EQ(ReadFile(png).substr(1, 3), "PNG") << png;
}

TEST(SimCommand, InteractiveModeOpensMovesSelectsAndQuits) {
    TempFolder folder;
    // open, up onto the last row, select it, quit
    const Result r = RunSim("--settings game --interactive", "ow\nq");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto opened = r.output.find("Dustveil: By Quennick");
    ASSERT_NE(opened, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("> Menu Settings", opened), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Dustveil: Settings"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("> Fix No Mission Markers"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("1 of 6"), std::string::npos) << "the new page's own count: " << r.output;
    EXPECT_EQ(r.output.find("last natives"), std::string::npos) << "natives only with --natives";
    // Natives are printed on request only, so the same folder is run again with the option on.
    EXPECT_NE(RunSim("--settings game --interactive --natives", "oq").output.find("-- last natives --"),
              std::string::npos);
}

// What the last screen of an interactive run shows: from its last key map line on.
std::string LastScreen(const std::string& output) {
    const auto at = output.rfind("keys:");
    return at == std::string::npos ? output : output.substr(at);
}

// Each character of a pipe is a key (escape sequences too), a line answers a
// keyboard's prompt, and each key is a whole press of its own.
TEST(SimCommand, InteractiveModePlaysLikeTheGame) {
    const std::string waits(17, 'w');  // Menu Up with the menu closed: 17 presses of time, no act
    // "\x1b[24~" is what a terminal sends for F12, "\x1b[23~" for F11 and "\x1b[B" for the down
    // arrow, while a bare "\x1b" is Escape. A hex escape swallows all hex digits after it, so in a
    // new row the character right after \x1b must not be 0-9 or a-f. The rows count moves from row
    // 1: two downs give "> Horse Options" and four give "> Teleport options". Seventeen waiting
    // presses stay within the notification's three seconds, and three more pass them.
    const struct {
        const char* name;
        std::string input;
        std::vector<std::string> shows;     // in the last screen
        std::vector<std::string> hidden;    // not in the last screen
    } cases[] = {
        {"the search key asks on a prompt line and filters the page", "o\n\n*smoke\nq",
         {"Dustveil: Scenarios : smoke", "(keyboard answered \"smoke\")", "PROP_HUMAN_SEAT_CHAIR_SMOK"},
         {"GENERIC_SIT_GROUND_SCENARIO"}},
        {"slash is the search key too; Escape cancels the prompt", "o\n\n/smoke\x1bq",
         {"Dustveil: Scenarios\n", "(keyboard cancelled)", "GENERIC_SIT_GROUND_SCENARIO"},
         {"smoke"}},
        {"F12 with no waypoint", "\x1b[24~q", {"(menu closed)", "notification: Waypoint Not Found!"}, {}},
        {"the notification still shows within three seconds", "\x1b[24~" + waits + "q",
         {"notification: Waypoint Not Found!"}, {}},
        {"and is gone after them", "\x1b[24~" + waits + "www" + "q", {"(menu closed)"}, {"notification"}},
        {"F11 turns the world changes on", "\x1b[23~q", {"notification: World Changes Enabled!"}, {}},
        {"Escape then two keys: both act", "o\x1bssq", {"> Horse Options"}, {}},
        {"an arrow then a key: both act", "o\x1b[Bsq", {"> Horse Options"}, {}},
        {"a select key sent with the menu closed does nothing when it opens", "5oq",
         {"Dustveil: By Quennick", "> Animation Options", "1 of 10"}, {}},
        {"nor does a down key", "2oq", {"> Animation Options", "1 of 10"}, {}},
        {"keys follow each other quickly and each is a press", "ossssq", {"> Teleport options"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps settings saved by one from showing up in the next.
        TempFolder folder;
        const Result r = RunSim("--settings game --interactive", c.input);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const std::string last = LastScreen(r.output);
        for (const auto& text : c.shows) EXPECT_NE(last.find(text), std::string::npos) << text << "\n" << r.output;
        // These are looked for in the last screen only, since earlier screens may well have shown
        // them.
        for (const auto& text : c.hidden) EXPECT_EQ(last.find(text), std::string::npos) << text << "\n" << last;
    }
}

TEST(SimCommand, InteractiveModeNamesWhatItsKeyboardAsks) {
    TempFolder folder;
    // The input stops right after the search key, so the prompt is still open when it ends. Only
    // the text is checked here, not the exit code.
    const Result r = RunSim("--settings game --interactive", "o\n\n*");
    EXPECT_NE(r.output.find("keyboard for a search of \"Scenarios\" (up to 40 characters), Enter answers, Escape "
                            "cancels: \n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("keys: w,\u2191=NUM8 s,\u2193=NUM2"), std::string::npos) << "the key map: " << r.output;
}

// The terminal's keys stand for the keys [Hotkeys] sets, as the map line says.
TEST(SimCommand, InteractiveModeKeysFollowTheHotkeys) {
    TempFolder folder;
    std::filesystem::create_directory("game");
    // The 0 leaves the waypoint action without a key: the map line shows it as "none", and
    // pressing t must say so instead of doing nothing without a word.
    std::ofstream("game/Dustveil.ini") << "[Hotkeys]\nMenu Up=UP\nOpen/Close Trainer=F5\nTeleport To Waypoint=0\n";
    const Result r = RunSim("--settings game --interactive", "owtq");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string last = LastScreen(r.output);
    EXPECT_NE(last.find("w,\u2191=UP"), std::string::npos) << last;
    EXPECT_NE(last.find("o,F3=F5"), std::string::npos) << last;
    EXPECT_NE(last.find("t,F12=none"), std::string::npos) << last;
    EXPECT_NE(last.find("> Menu Settings"), std::string::npos) << "up from the first row to the last: " << last;
    EXPECT_NE(last.find("(no key is set for \"Teleport To Waypoint\" in [Hotkeys])"), std::string::npos) << last;
}

// A picture shows the notification on show as the game's feed does, and
// not once its time is over.
TEST(SimCommand, PicturesShowTheNotificationForItsTime) {
    TempFolder folder;
    const std::string save = "press F3; wait 1; press NUM8; press NUM5; wait 2; press NUM8; press NUM8; press NUM5";
    // 625 frames are the ten seconds that the check below speaks of, 16 ms for each frame.
    const Result r = RunSim("--run '" + save + "; shot saved.png; wait 625; shot later.png'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // libpng's simplified reader works in two steps: the first call fills in the size, then the
    // wanted format is set, and only then does PNG_IMAGE_SIZE give the right number of bytes. The
    // row stride of 0 asks for rows without padding.
    const auto read = [](const char* file) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        sim::Picture p;
        EXPECT_NE(png_image_begin_read_from_file(&image, file), 0) << file;
        image.format = PNG_FORMAT_RGBA;
        p.width = static_cast<int>(image.width);
        p.height = static_cast<int>(image.height);
        p.rgba.resize(PNG_IMAGE_SIZE(image));
        EXPECT_NE(png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr), 0) << file;
        return p;
    };
    const sim::Picture saved = read("saved.png"), later = read("later.png");
    // The band alone, as the renderer draws it for the notification.
    const sim::Picture expected =
        sim::RenderFrame(sim::WithNotification({}, sim::Notification{0, "~italic~~t8~Menu Settings Saved!", 0}));
    const sim::Picture none = sim::RenderFrame({});
    // The feed's place is its centre and its size, both as fractions of the screen, so half the
    // size is taken off to get the corner in 1920 by 1080 pixels. The extra 2 pixels on each side
    // catch anything drawn just over the edge.
    const int left = static_cast<int>((sim::kFeedX - sim::kFeedWidth / 2) * 1920) - 2;
    const int top = static_cast<int>((sim::kFeedY - sim::kFeedHeight / 2) * 1080) - 2;
    int savedDiffers = 0, laterDiffers = 0;
    for (int y = top; y < top + static_cast<int>(sim::kFeedHeight * 1080) + 4; ++y)
        for (int x = left; x < left + static_cast<int>(sim::kFeedWidth * 1920) + 4; ++x) {
            // Each comparison adds 0 or 1, so the sums are numbers of differing pixels.
            savedDiffers += saved.At(x, y) != expected.At(x, y);
            laterDiffers += later.At(x, y) != none.At(x, y);
        }
    EXPECT_EQ(savedDiffers, 0) << "\"Menu Settings Saved!\" on the feed's band";
    EXPECT_EQ(laterDiffers, 0) << "ten seconds later: gone";
    // Shows that the band is visible at all. If the renderer drew nothing for a notification, both
    // counts above could be 0 and prove nothing.
    EXPECT_NE(expected.rgba, none.rgba);
}

// Strict checking must not add, drop or reorder calls in a session without wrong counts, so the
// strict trace has to equal the plain one byte for byte.
TEST(SimCommand, StrictLeavesTheTraceAsItIs) {
    TempFolder folder;
    const Result strict = RunSim(std::string("--strict --settings g1 --trace one.txt --run '") + kTour + "'");
    ASSERT_EQ(strict.exitCode, 0) << strict.output;
    ASSERT_EQ(RunSim(std::string("--settings g2 --trace two.txt --run '") + kTour + "'").exitCode, 0);
    EXPECT_GT(ReadFile("one.txt").size(), 1000u);
    EXPECT_EQ(ReadFile("one.txt"), ReadFile("two.txt"));
}

TEST(SimCommand, StrictStopsOnAWrongArgumentCount) {
    // The stand-in trainer asks PLAYER_PED_ID with one argument from its second frame.
    const std::string trainer = std::string("--trainer '") + WRONG_COUNT_TRAINER + "' --frames 3 --trace t.txt";
    const Expected cases[] = {
        {"", 0, "ran 4 frames"},
        {"--strict", 2, "0x096275889B8E0EE0 PLAYER_PED_ID was called with 1 argument but takes 0 (frame 2)"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const Result r = RunSim(std::string(c.args) + " " + trainer);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << " said: " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << " said: " << r.output;
    }
    TempFolder folder;
    // Run once more because each folder of the loop is already gone, along with its trace.
    RunSim("--strict " + trainer);
    // Frame 1 has an empty argument field after its tab. The call in frame 2 is written with its
    // extra argument 0x7, so it is recorded before it is refused.
    EXPECT_EQ(ReadFile("t.txt"), "1\t0x096275889B8E0EE0\tPLAYER_PED_ID\t\n2\t0x096275889B8E0EE0\tPLAYER_PED_ID\t0x7\n")
        << "the trace ends with the failing call";
}

// A type or cancel step answers the next keyboard that opens, so written after
// the key that opens it, it is never used: the run names each such step, by its
// step or script line, and fails. "Add Cash" (18 rows down "Player Options")
// opens a keyboard on select.
TEST(SimCommand, AnswersNoKeyboardTookAreReportedWithTheirPlace) {
    TempFolder folder;
    std::string toAddCash = "press F3; wait 1; press NUM2; press NUM5; wait 1; ";  // steps 1 to 23
    for (int i = 0; i < 18; ++i) toAddCash += "press NUM2; ";
    std::string lines = "# the answer after the key\n" + toAddCash + "press NUM5; wait 2; cancel\n";  // line 27
    // Each "; " becomes a line end, which turns the same steps into a script file. The loop ends
    // because a replaced separator is not found again.
    for (std::size_t at; (at = lines.find("; ")) != std::string::npos;) lines.replace(at, 2, "\n");
    std::ofstream("late.script") << lines;
    // The 25 in "step 25" is a position and the 25 in "type 25" is the cash typed; they are equal
    // by chance. With two answers before the key, the first is step 24 and is used, and the
    // second, step 25, is left over. Reported lines have to be listed in full, as their number is
    // checked too.
    const struct {
        const char* what;
        std::string args;
        std::vector<std::string> reported;  // empty: the run ends well
        const char* addCash;                // the row as the last frame shows it
    } cases[] = {
        {"type before the key", "--run '" + toAddCash + "type 25; press NUM5; wait 3; show'", {}, "[ 25 ]"},
        {"cancel before the key", "--run '" + toAddCash + "cancel; press NUM5; wait 3; show'", {}, "[ 0 ]"},
        {"type after the key", "--run '" + toAddCash + "press NUM5; type 25; wait 3; show'",
         {"step 25: no keyboard took the answer of 'type 25'"}, "[ 0 ]"},
        {"cancel after the key, in a file", "--script late.script", {"late.script:27: no keyboard took the answer of 'cancel'"}, nullptr},
        {"two answers, one keyboard", "--run '" + toAddCash + "type 25; type 30; press NUM5; wait 3; show'",
         {"step 25: no keyboard took the answer of 'type 30'"}, "[ 25 ]"},
        {"no keyboard at all", "--run 'cancel; type 7; wait 1'",
         {"step 1: no keyboard took the answer of 'cancel'", "step 2: no keyboard took the answer of 'type 7'"}, nullptr},
    };
    for (const auto& c : cases) {
        const Result r = RunSim("--settings game " + c.args);
        // A leftover answer makes the exit code 2 although the run goes through to its end, which
        // the "ran " check below confirms.
        EXPECT_EQ(r.exitCode, c.reported.empty() ? 0 : 2) << c.what << ": " << r.output;
        EXPECT_NE(r.output.find("ran "), std::string::npos) << c.what << ": the run still ends: " << r.output;
        std::size_t reported = 0;
        for (auto at = r.output.find("no keyboard took"); at != std::string::npos;
             at = r.output.find("no keyboard took", at + 1))
            ++reported;
        // Comparing the number catches a step that is reported twice or without cause, which
        // looking for the expected lines alone would miss.
        EXPECT_EQ(reported, c.reported.size()) << c.what << ": " << r.output;
        for (const std::string& line : c.reported)
            EXPECT_NE(r.output.find("dustveil-sim: " + line), std::string::npos) << c.what << ": " << r.output;
        if (c.addCash == nullptr) continue;
        std::smatch row;
        // The "> " in the pattern requires the cursor to be on the row, so this also proves that
        // the 18 presses led there.
        ASSERT_TRUE(std::regex_search(r.output, row, std::regex(R"(> Add Cash +(\[ \d+ \]))"))) << c.what << ": " << r.output;
        EXPECT_EQ(row[1], c.addCash) << c.what;
    }
}

// Cash Drop makes a pickup a frame: 100,000 frames of it, then switched off,
// which deletes them all in one frame. The world's creations and removals cost
// the same however many entities there are, so the run ends normally instead
// of slowing frame by frame and then stopping at the watchdog.
TEST(SimCommand, ALongSessionWithCashDropOnThenOffEndsNormally) {
    TempFolder folder;
    std::string toCashDrop = "press F3; wait 1; press NUM2; press NUM5; wait 1; ";  // "Player Options"
    for (int i = 0; i < 20; ++i) toCashDrop += "press NUM2; ";
    // The menu reopens on the row it was closed on: "Cash Drop" again.
    const Result r = RunSim("--no-record --frame-limit 100200 --run '" + toCashDrop +
                            "press NUM5; wait 1; show; press F3; wait 100000; press F3; wait 1; press NUM5; wait 2; show'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // [\s\S]* runs across line ends, which a dot would not, so the "on" of the first show must
    // come before the "off" of the second.
    EXPECT_TRUE(std::regex_search(r.output, std::regex(R"(> Cash Drop +on\n[\s\S]*> Cash Drop +off\n)")))
        << "on, then off: " << r.output;
    std::smatch ran;
    ASSERT_TRUE(std::regex_search(r.output, ran, std::regex(R"(ran (\d+) frames)"))) << r.output;
    EXPECT_GT(std::stoull(ran[1]), 100'000u);
}

// --help names every key the steps take: each name of the settings file's
// table, runs such as F1-F24 written as ranges, and the digit row.
TEST(SimCommand, HelpListsEveryKeyName) {
    const Result r = RunSim("--help");
    ASSERT_EQ(r.exitCode, 0);
    const auto keys = r.output.find("keys:");
    ASSERT_NE(keys, std::string::npos) << r.output;
    std::set<std::string> listed;
    std::istringstream words(r.output.substr(keys + 5));
    // Splits a range into prefix and end on both sides: F1-F24 gives F, 1, F, 24 and A-Z gives an
    // empty prefix with A and Z. A word that is no range goes into the set as it stands.
    const std::regex range(R"(([A-Z]*?)(\d+|[A-Z])-([A-Z]*?)(\d+|[A-Z]))");
    for (std::string word; words >> word;) {
        if (word.back() == ',') word.pop_back();
        std::smatch m;
        if (!std::regex_match(word, m, range)) {
            listed.insert(word);
            continue;
        }
        // Both ends need the same prefix, or there would be no telling what the names between them
        // are.
        ASSERT_EQ(m[1], m[3]) << word;
        const std::string first = m[2], last = m[4];
        // Numbers are counted as integers, so that 9 is followed by 10, and letters are stepped
        // through by character. The cast is there because isdigit is undefined for a negative
        // char.
        if (std::isdigit(static_cast<unsigned char>(first[0]))) {
            for (int i = std::stoi(first); i <= std::stoi(last); ++i) listed.insert(m[1].str() + std::to_string(i));
        } else {
            for (char ch = first[0]; ch <= last[0]; ++ch) listed.insert(m[1].str() + ch);
        }
    }
    // The table is the reference, so a key added to kKeyNames fails here until the help text names
    // it.
    for (const KeyName& key : kKeyNames) EXPECT_EQ(listed.count(key.name), 1u) << key.name << " missing from:\n" << r.output;
    for (char digit = '0'; digit <= '9'; ++digit) EXPECT_EQ(listed.count(std::string(1, digit)), 1u) << digit;
    EXPECT_EQ(listed.count("F25"), 0u) << "nothing past the table";
}

TEST(SimCommand, VersionIsTheProjects) {
    const Result r = RunSim("--version");
    EXPECT_EQ(r.exitCode, 0);
    // The whole output is compared, so nothing else may be printed with the version, not even on
    // standard error.
    EXPECT_EQ(r.output, std::string("dustveil-sim ") + DUSTVEIL_VERSION + "\n");
}

}  // namespace
