#pragma once
// Running the Windows build under Wine (and Linux commands) from a test: the
// stand-in host's loader in a game folder, its output and its native trace.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace wine {

inline std::filesystem::path WindowsBuild() { return DUSTVEIL_WINDOWS_BUILD; }
inline std::filesystem::path Plugin() { return WindowsBuild() / "src" / "Dustveil.asi"; }
inline std::filesystem::path StandInHost() { return WindowsBuild() / "sim" / "standin" / "ScriptHookRDR2.dll"; }
inline std::filesystem::path Loader() { return WindowsBuild() / "sim" / "standin" / "dustveil-loader.exe"; }
inline std::filesystem::path IniProbe() { return WindowsBuild() / "tests" / "wine" / "ini_probe.exe"; }

inline std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Result {
    int exitCode = -1;
    std::string out, err;
};

// Runs a command line in a folder; output is caught in files beside it. A
// command that hangs is cut off well before the test's own time limit.
inline Result Run(const std::vector<std::string>& command, const std::filesystem::path& folder, bool underWine) {
    // Output files of their own: tests run side by side, some in the same folder.
    static int runs = 0;
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(++runs);
    const std::filesystem::path out = std::filesystem::temp_directory_path() / ("dustveil-run-" + tag + ".out");
    const std::filesystem::path err = std::filesystem::temp_directory_path() / ("dustveil-run-" + tag + ".err");
    std::string line = "cd " + Quote(folder.string()) + " && ";
    if (underWine) {
        line += "WINEPREFIX=" + Quote(DUSTVEIL_WINE_PREFIX) + " WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' ";
    }
    line += "timeout 240 ";
    if (underWine) line += Quote(DUSTVEIL_WINE) + " ";
    for (const std::string& part : command) line += Quote(part) + " ";
    line += ">" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(line.c_str());
    Result result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

// One line of the native trace.
struct TraceCall {
    int frame = 0;
    std::string name;
    std::string args;
    std::string WithoutFrame() const { return name + "\t" + args; }
};

inline std::vector<TraceCall> ParseTrace(const std::string& text) {
    std::vector<TraceCall> calls;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string frame, hash, name, args;
        std::getline(fields, frame, '\t');
        std::getline(fields, hash, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, args);
        calls.push_back({std::atoi(frame.c_str()), name, args});
    }
    return calls;
}

// A game folder with the stand-in host and the plugin in it, as a player installs them.
struct GameFolder : TempFolder {
    GameFolder() {
        std::filesystem::copy_file(StandInHost(), Path() / "ScriptHookRDR2.dll");
        std::filesystem::copy_file(Plugin(), Path() / "Dustveil.asi");
    }
    // The loader with these arguments, its trace kept in trace.tsv.
    Result Play(std::vector<std::string> args) const {
        args.insert(args.begin(), {Loader().string(), "--trace", "trace.tsv"});
        return Run(args, Path(), true);
    }
    std::vector<TraceCall> Trace() const { return ParseTrace(Read("trace.tsv")); }
};

}  // namespace wine
