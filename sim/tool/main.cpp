// dustveil-sim: runs the trainer in the simulated game.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "sim_host.h"

namespace {

void Usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: dustveil-sim [--settings DIR] [--frames N] [--trainer FILE] [--version]\n"
                 "  --settings DIR  the game folder, where Dustveil.ini is read and written\n"
                 "                  (a fresh temporary folder by default)\n"
                 "  --frames N      frames to run (default 60)\n"
                 "  --trainer FILE  the trainer library (default: the one built with this tool)\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path settings;
    std::filesystem::path trainer = DUSTVEIL_TRAINER;
    unsigned long long frames = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--version") {
            std::printf("dustveil-sim %s\n", DUSTVEIL_VERSION);
            return 0;
        } else if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else if (arg == "--settings" && hasValue) {
            settings = argv[++i];
        } else if (arg == "--trainer" && hasValue) {
            trainer = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            char* end = nullptr;
            frames = std::strtoull(argv[++i], &end, 10);
            if (*end != '\0' || frames == 0) {
                std::fprintf(stderr, "dustveil-sim: --frames takes a positive number, not '%s'\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "dustveil-sim: unknown or incomplete option '%s'\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
    }
    try {
        if (settings.empty()) {
            settings = std::filesystem::temp_directory_path() / ("dustveil-sim-" + std::to_string(std::rand()));
        }
        std::filesystem::create_directories(settings);
        settings = std::filesystem::absolute(settings);
        trainer = std::filesystem::absolute(trainer);
        sim::Host host;
        host.Load(trainer, settings);
        host.Attach();
        host.RunFrames(frames);
        std::printf("ran %llu frames, %zu native calls, game folder %s\n",
                    static_cast<unsigned long long>(host.Frame()), host.Calls().size(), settings.c_str());
        host.Detach();
        host.Unload();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dustveil-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
