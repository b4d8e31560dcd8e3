// The stand-in host's session runner, called by the loader: loads Dustveil.asi
// from the game folder (the working directory), runs the same script steps as
// dustveil-sim, writes the same native trace, and unloads the plugin. Between
// steps it can replace a file by hand, as a player editing Dustveil.ini does,
// or unload the plugin and load it again.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "script.h"
#include "session.h"

namespace {

const char* const kUsage =
    "usage: dustveil-loader [options]   (in the game folder, beside Dustveil.asi)\n"
    "  --asi FILE          the plugin (default Dustveil.asi)\n"
    "  --run 'STEP; STEP'  script steps, as dustveil-sim takes them\n"
    "  --script FILE       script steps from a file\n"
    "  --edit NAME FROM    replace the game folder's file NAME with FROM's text\n"
    "  --reload            unload the plugin and load it again\n"
    "  --frames N          frames to run at the end (60 when there are no steps)\n"
    "  --frame-sleep MS    sleep MS real milliseconds each frame, as a busy machine\n"
    "                      would take; the plugin's clock runs by frames all the same\n"
    "  --trace FILE        every native call, one line each\n"
    "Actions run in the order given. A shot step is reported and skipped.\n";

// One command-line action, kept until the session runs. Only Steps fills the step list, and only
// Edit fills the two paths: name is the file overwritten, from the one read.
struct Action {
    enum Kind { Steps, Edit, Reload } kind;
    std::vector<simtool::Step> steps;
    std::filesystem::path name, from;
};

// Returns the failure exit code, so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "dustveil-loader: %s\n", message.c_str());
    return 2;
}

void ReportRegistrations(const sim::Host& host, const char* when) {
    const sim::RegistrationCounts& r = host.Registrations();
    std::printf("%s: script registered %d, unregistered %d; keyboard handler registered %d, unregistered %d\n", when,
                r.scriptRegistered, r.scriptUnregistered, r.keyboardRegistered, r.keyboardUnregistered);
}

// Detaches before unloading, and reports last so that the counts include whatever was unregistered
// during either call.
void Unload(simtool::Session& session) {
    session.host().Detach();
    session.host().Unload();
    ReportRegistrations(session.host(), "unloaded");
}

// The reverse of Unload, on the same session. The single frame at the end matches the one run
// after the first load, so a reloaded plugin starts the next action from the same point.
void Load(simtool::Session& session, const std::filesystem::path& asi) {
    session.host().Load(asi, std::filesystem::current_path());
    session.host().Attach();
    ReportRegistrations(session.host(), "loaded");
    session.Frames(1);
}

// Reads the whole source before opening the target, because opening truncates it: an unreadable
// source leaves the target as it was. Binary mode on both sides keeps the line endings byte for
// byte.
void ReplaceFile(const std::filesystem::path& name, const std::filesystem::path& from) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw sim::SimError("cannot read '" + from.string() + "'");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so a write that fails only then is caught by the
    // test below.
    out.close();
    if (!out) throw sim::SimError("cannot write '" + name.string() + "'");
    std::printf("edited %s\n", name.string().c_str());
}

}  // namespace

// Parses all the options before it creates the session, so a bad option returns 2 with no action
// run. The C linkage keeps the name unmangled for the loader's GetProcAddress.
extern "C" int DustveilStandInRun(int argc, char** argv) {
    simtool::Options options;
    options.pictures = false;  // Debian has no Windows builds of the picture libraries
    options.trainer = "Dustveil.asi";
    std::vector<Action> actions;
    std::optional<std::uint64_t> frames;
    bool anySteps = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Arguments after this one: with argc 4 and i 1 it is 2, just enough for the two values of
        // --edit.
        const int left = argc - 1 - i;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("dustveil-loader %s\n", DUSTVEIL_VERSION);
            return 0;
        } else if (arg == "--reload") {
            actions.push_back({Action::Reload, {}, {}, {}});
        } else if (arg == "--edit" && left >= 2) {
            actions.push_back({Action::Edit, {}, argv[i + 1], argv[i + 2]});
            i += 2;
        } else if (left < 1) {
            // Every branch below reads argv[++i] without a check of its own and relies on this
            // one, so an option that takes no value has to be matched above it.
            return Fail("unknown option or missing value: '" + arg + "'\n" + kUsage);
        } else if (arg == "--asi") {
            options.trainer = argv[++i];
        } else if (arg == "--trace") {
            options.trace = argv[++i];
        } else if (arg == "--frames") {
            const std::string n = argv[++i];
            frames = simtool::FrameCount(n);
            if (!frames) return Fail("--frames takes a number, not '" + n + "'");
        } else if (arg == "--frame-sleep") {
            const std::string n = argv[++i];
            const auto ms = simtool::FrameCount(n);
            // The upper limit also guarantees that the value fits the 32-bit field it is cast to.
            if (!ms || *ms > 60'000) return Fail("--frame-sleep takes milliseconds up to 60000, not '" + n + "'");
            options.sleepMsPerFrame = static_cast<std::uint32_t>(*ms);
        } else if (arg == "--run" || arg == "--script") {
            std::string error;
            Action action{Action::Steps, simtool::StepsOfOption(arg, argv[++i], error), {}, {}};
            if (!error.empty()) return Fail(error);
            // An empty --run or --script does not count as steps, so the default of 60 closing
            // frames still applies.
            anySteps = anySteps || !action.steps.empty();
            actions.push_back(std::move(action));
        } else {
            return Fail("unknown option '" + arg + "'\n" + kUsage);
        }
    }
    // Declared outside the try block because the lines are printed after the session is gone.
    std::vector<std::string> unused;
    try {
        options.settings = std::filesystem::current_path();
        // Made absolute once, so the first load and each reload use the same full path.
        options.trainer = std::filesystem::absolute(options.trainer);
        if (!options.trace.empty()) options.trace = std::filesystem::absolute(options.trace);
        simtool::Session session(options);
        ReportRegistrations(session.host(), "loaded");
        session.Frames(1);
        for (const Action& action : actions) {
            switch (action.kind) {
                case Action::Steps:
                    for (const simtool::Step& step : action.steps) {
                        if (step.kind == simtool::Step::Shot)
                            std::printf("shot %s skipped: the stand-in host takes no pictures\n", step.text.c_str());
                        // A shot step is passed on as well, after its message; pictures were
                        // turned off in the options above.
                        session.Run(step);
                    }
                    break;
                case Action::Edit: ReplaceFile(action.name, action.from); break;
                case Action::Reload:
                    Unload(session);
                    Load(session, options.trainer);
                    break;
            }
        }
        // These frames come after all the actions, wherever --frames stood. Steps alone add 0, no
        // steps add 60, and --frames 10 adds 10 in either case; a repeated --frames keeps the last
        // value.
        session.Frames(frames.value_or(anySteps ? 0 : 60));
        std::printf("ran %llu frames, %zu native calls\n", static_cast<unsigned long long>(session.host().Frame()),
                    session.CallsTraced());
        // Collected once every step and closing frame has run, since any of them might still use
        // an answer, and before the plugin is unloaded.
        unused = session.UnusedAnswers();
        Unload(session);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // Pushes the report out first, so that the messages on stderr follow it when both streams go
    // to the same place.
    std::fflush(stdout);
    for (const std::string& line : unused) std::fprintf(stderr, "dustveil-loader: %s\n", line.c_str());
    // An answer left unused fails the run with 2, the same code as an error, even though the
    // session ran to its end.
    return unused.empty() ? 0 : 2;
}
