#include "session.h"

#include <algorithm>
#include <cstdio>

#include "menu_view.h"
#include "trace.h"
#ifdef DUSTVEIL_PICTURES
#include "render.h"
#endif

namespace simtool {

void CheckWritable(const std::filesystem::path& file, const char* what) {
    namespace fs = std::filesystem;
    const fs::path parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    if (fs::is_directory(file, ec)) throw sim::SimError(std::string(what) + " '" + file.string() + "' is a folder");
    if (!fs::is_directory(parent, ec))
        throw sim::SimError(std::string(what) + " '" + file.string() + "' cannot be written: no folder '" +
                            parent.string() + "'");
    const bool existed = fs::exists(file, ec);
    std::ofstream probe(file, std::ios::app);
    if (!probe) throw sim::SimError(std::string(what) + " '" + file.string() + "' cannot be written");
    probe.close();
    if (!existed) fs::remove(file, ec);
}

namespace {
sim::HostOptions HostOptionsOf(const Options& options) {
    sim::HostOptions host;
    host.frameLimit = options.frameLimit;
    host.sleepMsPerFrame = options.sleepMsPerFrame;
    return host;
}
}  // namespace

Session::Session(const Options& options) : options_(options), host_(HostOptionsOf(options)) {
    if (!options_.trace.empty()) {
        CheckWritable(options_.trace, "trace file");
        trace_.open(options_.trace, std::ios::binary | std::ios::trunc);  // the same line ends everywhere
    }
    host_.SetStrictNatives(options_.strict);
    host_.SetRecording(options_.record);
    // The player starts with his saddle horse beside him, as in the game.
    world_.GiveSaddleHorse({-295.0f, 791.0f, 118.0f});
    host_.Load(options_.trainer, options_.settings);
    host_.Attach();
}

Session::~Session() {
    try {
        host_.Detach();
        host_.Unload();
        FlushTrace();
    } catch (const std::exception&) {
        // The host reports its own troubles; a destructor must not throw.
    }
}

void Session::FlushTrace() {
    for (const sim::RecordedCall& call : host_.Calls()) {
        const std::string line = sim::TraceLine(call);
        if (trace_.is_open()) trace_ << line << '\n';
        tail_.push_back(line);
        if (tail_.size() > 200) tail_.pop_front();
        ++traced_;
    }
    host_.ClearCalls();
    if (trace_.is_open()) {
        trace_.flush();
        if (!trace_) throw sim::SimError("cannot write the trace file '" + options_.trace.string() + "'");
    }
}

void Session::Frames(std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i) {
        try {
            host_.RunFrames(1);
        } catch (const sim::SimError&) {
            FlushTrace();  // the trace ends with the call that failed
            throw;
        }
        if (afterEachFrame) afterEachFrame();
        FlushTrace();
    }
}

void Session::Tap(std::uint32_t key) {
    host_.KeyDown(key);
    Frames(1);
    host_.KeyUp(key);
    Frames(1);
}

void Session::Picture(const std::filesystem::path& file) {
#ifdef DUSTVEIL_PICTURES
    sim::WritePng(sim::RenderFrame(sim::WithNotification(hud_.Drawn(), hud_.NotificationShowing())), file);
#else
    (void)file;
    throw sim::SimError("this build takes no pictures");
#endif
}

std::vector<std::string> Session::UnusedAnswers() const {
    std::vector<std::string> out;
    // Answers serve keyboards oldest first, so those still waiting are the newest.
    const std::size_t waiting = std::min(hud_.KeyboardAnswersWaiting(), answers_.size());
    for (auto it = answers_.end() - static_cast<std::ptrdiff_t>(waiting); it != answers_.end(); ++it) {
        const std::string step = it->kind == Step::Type ? "type " + it->text : "cancel";
        out.push_back(it->where + ": no keyboard took the answer of '" + step +
                      "' (write it before the key that opens the keyboard)");
    }
    return out;
}

void Session::Run(const Step& step) {
    if (step.kind == Step::Type || step.kind == Step::Cancel) {
        while (answers_.size() > hud_.KeyboardAnswersWaiting()) answers_.pop_front();
        answers_.push_back(step);
    }
    switch (step.kind) {
        case Step::Press: Tap(step.key); break;
        case Step::Down: host_.KeyDown(step.key); break;
        case Step::Up: host_.KeyUp(step.key); break;
        case Step::Hold: {
            // Keyboard auto-repeat: a down event every frame for the time held.
            const std::uint64_t until = host_.NowMs() + step.count;
            do {
                host_.KeyDown(step.key);
                Frames(1);
            } while (host_.NowMs() < until);
            host_.KeyUp(step.key);
            Frames(1);
            break;
        }
        case Step::Control: hud_.PressControl(step.key, step.count); break;
        case Step::Wait: Frames(step.count); break;
        case Step::Type: hud_.QueueKeyboardAnswer(step.text, 1); break;
        case Step::TypeKeys: hud_.QueueKeyboardAnswer(step.text, 1, step.keys); break;
        case Step::Cancel: hud_.QueueKeyboardAnswer(std::nullopt, 1); break;
        case Step::Shot:
            // The menu acts on a key's release after drawing that frame: one
            // more frame shows what the player sees a moment later. Hosts that
            // take no pictures run it too, so every host's trace agrees.
            Frames(1);
            if (!options_.pictures) break;
            Picture(step.text);
            break;
        case Step::Show:
            // One more frame, as for a picture, so that both agree on what is shown.
            Frames(1);
            std::fputs(sim::MenuText(sim::ReadMenu(hud_.Drawn())).c_str(), stdout);
            std::fflush(stdout);
            break;
    }
}

}  // namespace simtool
