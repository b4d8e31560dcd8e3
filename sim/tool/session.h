#pragma once
// A dustveil-sim run: the trainer in the simulated world, driven by script
// steps, with its trace and pictures written as it goes.
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud.h"
#include "script.h"
#include "sim_host.h"
#include "world.h"

namespace simtool {

struct Options {
    std::filesystem::path trainer;
    std::filesystem::path settings;
    std::filesystem::path trace;  // empty: none
    bool pictures = true;         // false where the picture libraries are missing
    bool strict = false;          // native argument counts checked against the list
    bool record = true;           // false: no call is recorded, so neither trace nor tail
    std::uint64_t frameLimit = sim::HostOptions{}.frameLimit;
    std::uint32_t sleepMsPerFrame = 0;  // real time slept each frame, as on a busy machine
};

class Session {
public:
    explicit Session(const Options& options);
    ~Session();

    void Run(const Step& step);
    void Frames(std::uint64_t n);
    void Tap(std::uint32_t key);
    // A picture of the last frame, with the notification a player sees then.
    void Picture(const std::filesystem::path& file);

    // Called after every frame the session runs, before its calls are traced
    // and cleared: tests look at each frame as the player saw it.
    std::function<void()> afterEachFrame;

    sim::Host& host() { return host_; }
    sim::Hud& hud() { return hud_; }
    const std::deque<std::string>& TraceTail() const { return tail_; }
    // The type and cancel steps whose answer no keyboard took (one opened
    // before the step is cancelled at once), each named with its place.
    std::vector<std::string> UnusedAnswers() const;
    std::size_t CallsTraced() const { return traced_; }

private:
    void FlushTrace();

    Options options_;
    sim::Host host_;
    sim::Hud hud_{host_};
    sim::World world_{host_};
    std::ofstream trace_;
    std::deque<std::string> tail_;
    std::size_t traced_ = 0;
    std::deque<Step> answers_;  // type and cancel steps not known to be taken, oldest first
};

// Checks up front that a file can be written there, so that a long run does
// not fail at its end: throws sim::SimError naming the path.
void CheckWritable(const std::filesystem::path& file, const char* what);

}  // namespace simtool
