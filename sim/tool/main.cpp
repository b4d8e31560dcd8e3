// dustveil-sim: runs the trainer in the simulated game.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "interactive.h"
#include "script.h"
#include "session.h"

namespace {

// Built before main runs, because the key list at its end is put together by KeyNamesText. The
// indent passed there, "keys:  ", is seven characters wide, so wrapped lines and the closing "(any
// letter case)" line up under the first key name.
const std::string kUsage =
    "usage: dustveil-sim [options]\n"
    "  --settings DIR        the game folder, where Dustveil.ini is read and written\n"
    "                        (a fresh temporary folder by default, removed at the end)\n"
    "  --keep                keep the temporary game folder\n"
    "  --run 'STEP; STEP'    script steps, separated by ';'\n"
    "  --script FILE         script steps from a file, one a line, '#' comments\n"
    "  --frames N            frames to run after the script (60 when there is no script);\n"
    "                        the load's first frame always runs, so --frames 0 runs 1\n"
    "  --frame-limit N       the most frames the run may take, the load's first included\n"
    "                        (200000 by default); a run that reaches it stops with a message\n"
    "  --screenshot FILE.png a picture of the last frame\n"
    "  --trace FILE          every native call, one line each\n"
    "  --no-record           record no native call (not with --trace or --natives); a long\n"
    "                        run then keeps no more than a short one\n"
    "  --interactive         play from the terminal; each key is a whole press of the key\n"
    "                        [Hotkeys] sets (the map is the screen's first line):\n"
    "                        w/up 8, s/down 2, a/left 4, d/right 6 move; e/Enter 5 select;\n"
    "                        b/Backspace 0 back; * or / search; o/F3 open and close;\n"
    "                        n/F10 no clip; c/F11 world changes; t/F12 waypoint;\n"
    "                        p/Page Up and x/Page Down play and stop the nearest scenario;\n"
    "                        q quits. A keyboard is answered on a prompt line (Enter\n"
    "                        answers, Escape cancels). Notifications show for 3 s of\n"
    "                        simulated time; from a pipe, time moves only with the keys\n"
    "  --natives             with --interactive: show the last natives called\n"
    "  --strict              stop on a native called with an argument count other than\n"
    "                        the reference list's, or on a native the simulator does not know\n"
    "  --trainer FILE        the trainer library (default: the one built with this tool)\n"
    "  --version             the version\n"
    "steps: press KEY | down KEY | up KEY | hold KEY MS | control 0xHASH [FRAMES] | wait N |\n"
    "       type TEXT | typekeys KEY ... ENTER | cancel | shot FILE.png | show\n"
    "       (type, typekeys and cancel answer the next keyboard: before the key that opens it)\n" +
    simtool::KeyNamesText("keys:  ") + "       (any letter case)\n";

// Hands back the exit code as well as printing, so a caller can write return Fail(...) and end the
// program with 2.
int Fail(const std::string& message) {
    std::fprintf(stderr, "dustveil-sim: %s\n", message.c_str());
    return 2;
}

// The filesystem calls here throw on failure, so it has to be called inside main's try block,
// where the error becomes a message and exit code 2.
std::filesystem::path FreshFolder() {
    std::random_device rd;
    auto path = std::filesystem::temp_directory_path() / ("dustveil-sim-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

// Works in stages: read the options, refuse combinations that contradict each other, make paths
// absolute, run the session, then print the summary. Exit code 0 is a clean end; 2 is an error or
// a scripted answer that no keyboard took.
int main(int argc, char** argv) {
    simtool::Options options;
    options.trainer = DUSTVEIL_TRAINER;
#ifndef DUSTVEIL_PICTURES
    // With pictures off, the writability check further down skips the script's shot steps too.
    options.pictures = false;
#endif
    std::vector<simtool::Step> steps;
    std::filesystem::path screenshot;
    // Left empty when --frames is absent, which is not the same as --frames 0: the default number
    // of frames depends on whether there are steps.
    std::optional<std::uint64_t> frames;
    std::string framesText;
    bool interactive = false;
    bool showNatives = false;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // False only for the last argument. The options without a value are tested before this is
        // looked at, so they may stand last.
        const bool hasValue = i + 1 < argc;
        if (arg == "--version") {
            std::printf("dustveil-sim %s\n", DUSTVEIL_VERSION);
            return 0;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage.c_str(), stdout);
            return 0;
        } else if (arg == "--interactive") {
            interactive = true;
        } else if (arg == "--natives") {
            showNatives = true;
        } else if (arg == "--keep") {
            keep = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--no-record") {
            options.record = false;
        } else if (!hasValue) {
            // Reached by whatever comes last and is not one of the flags above, so a lone --frames
            // and a misspelt option both end here; the message covers the two cases.
            return Fail("unknown option or missing value: '" + arg + "'\n" + kUsage);
        } else if (arg == "--settings") {
            // Stepping i takes the next argument as the value whatever it looks like: --settings
            // --keep names a folder "--keep".
            options.settings = argv[++i];
        } else if (arg == "--trainer") {
            options.trainer = argv[++i];
        } else if (arg == "--trace") {
            options.trace = argv[++i];
        } else if (arg == "--screenshot") {
            screenshot = argv[++i];
        } else if (arg == "--frames") {
            framesText = argv[++i];
            frames = simtool::FrameCount(framesText);
            if (!frames) return Fail("--frames takes a number, not '" + framesText + "'");
        } else if (arg == "--frame-limit") {
            const std::string n = argv[++i];
            const auto limit = simtool::FrameCount(n);
            // Zero is refused because the load's first frame runs in every session and already
            // counts as one.
            if (!limit || *limit == 0)
                return Fail("--frame-limit takes a number of frames of at least 1, not '" + n + "'");
            options.frameLimit = *limit;
        } else if (arg == "--run" || arg == "--script") {
            std::string error;
            const auto parsed = simtool::StepsOfOption(arg, argv[++i], error);
            if (!error.empty()) return Fail(error);
            // Appended, so several --run and --script options make one script in command line
            // order.
            steps.insert(steps.end(), parsed.begin(), parsed.end());
        } else {
            return Fail("unknown option '" + arg + "'\n" + kUsage);
        }
    }
    // Checked once every option is read, whatever their order. The load's
    // first frame counts against the limit too.
    if (frames && *frames >= options.frameLimit)
        return Fail("--frames " + framesText + " and the load's first frame are more than the " +
                    std::to_string(options.frameLimit) + " frames a run may take (--frame-limit sets it)");
    // These two conflicts are caught before any folder is created or the trainer is started.
    if (!options.record && !options.trace.empty()) return Fail("--no-record leaves nothing for --trace to write");
    if (!options.record && showNatives) return Fail("--no-record leaves no natives for --natives to show");
    try {
        // Pictures are checked before the session so that a long run does not fail only when it
        // comes to write one. The names are still relative here, which works because the working
        // directory is still the one the command was started in.
        for (const auto& step : steps)
            if (step.kind == simtool::Step::Shot && options.pictures) simtool::CheckWritable(step.text, "picture");
        if (!screenshot.empty()) simtool::CheckWritable(screenshot, "picture");
        // Must be taken before the folder is filled in below; afterwards the path is no longer
        // empty, and the end of the run could not tell a temporary folder from a named one.
        const bool temporary = options.settings.empty();
        if (temporary) {
            options.settings = FreshFolder();
        } else if (std::filesystem::exists(options.settings) && !std::filesystem::is_directory(options.settings)) {
            return Fail("--settings '" + options.settings.string() + "' is a file, not a folder");
        } else if (!std::filesystem::exists(options.settings)) {
            // Makes missing parent folders too. A folder named by the user is never removed at the
            // end, even when it was created here.
            std::filesystem::create_directories(options.settings);
            std::fprintf(stderr, "dustveil-sim: created the game folder %s\n", options.settings.string().c_str());
        }
        // The trainer's settings are read from the game folder as the working directory, so
        // relative paths are fixed now, while they still mean what the user typed.
        options.settings = std::filesystem::absolute(options.settings);
        options.trainer = std::filesystem::absolute(options.trainer);
        if (!options.trace.empty()) options.trace = std::filesystem::absolute(options.trace);
        // Pictures named relative to where the command was started.
        const auto cwd = std::filesystem::current_path();
        for (auto& step : steps)
            if (step.kind == simtool::Step::Shot) step.text = (cwd / step.text).string();
        // Joining keeps an absolute name as it is. The test for empty matters: the working
        // directory joined with an empty path is not empty, and a picture would then be asked for
        // below.
        if (!screenshot.empty()) screenshot = cwd / screenshot;

        // Declared outside the session's block because the summary is printed after the session
        // has gone.
        std::uint64_t ran = 0;
        std::uint64_t calls = 0;
        std::vector<std::string> unused;
        {
            // The block ends the session before the game folder is removed, so nothing of it is
            // still using the folder by then.
            simtool::Session session(options);
            session.Frames(1);
            for (const auto& step : steps) session.Run(step);
            if (interactive) {
                // Steps from the command line have already run, so play goes on from where they
                // left the game. A --frames value is not used in this mode.
                simtool::RunInteractive(session, showNatives);
            } else {
                // A given --frames wins, 0 included. With no options at all, 1 frame for the load
                // and 60 here make 61; with steps and no --frames, nothing is added.
                session.Frames(frames.value_or(steps.empty() ? 60 : 0));
            }
            if (!screenshot.empty()) session.Picture(screenshot);
            ran = session.host().Frame();
            calls = session.host().NativeCallCount();
            unused = session.UnusedAnswers();
        }
        // No line break here: the game folder message below finishes the line.
        std::printf("ran %llu frame%s, %llu native calls; ", static_cast<unsigned long long>(ran), ran == 1 ? "" : "s",
                    static_cast<unsigned long long>(calls));
        if (temporary && !keep) {
            std::error_code ec;
            std::filesystem::remove_all(options.settings, ec);
            std::printf("temporary game folder removed (--keep keeps it)\n");
        } else {
            std::printf("game folder %s\n", options.settings.string().c_str());
        }
        if (!unused.empty()) {
            // Flushed so that the summary comes before the lines on stderr when both go to the
            // same place.
            std::fflush(stdout);
            for (const std::string& line : unused) std::fprintf(stderr, "dustveil-sim: %s\n", line.c_str());
            // The run itself went through, but an answer left over means the script did not do
            // what it said, so a calling script sees a failure.
            return 2;
        }
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}
