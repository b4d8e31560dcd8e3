/*
 * Runs a plugin library against a simulated game, one script frame at a time. Load maps the
 * library, Attach lets it register a script and a keyboard handler through the On... methods, and
 * RunFrames then alternates control between the caller and the script, moving the clock by what
 * the script asked to wait. While it has control, the script builds a native call in call_ by
 * init, pushes and call; the call is recorded, checked and answered by a handler. Errors raised on
 * the script's side are stored and thrown again from RunFrames. Unload stops the script before its
 * code is freed.
 */
#include "sim_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "game_hash.h"
#include "library.h"
#include "native_table.h"
#include "records.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace sim {

namespace {
// Set by the constructor and cleared by the destructor, so the exported operations can find the
// host without being passed one.
Host* CurrentHost = nullptr;
#ifdef _WIN32
// The plugin's GetTickCount64, once Load has pointed its import here: the
// host's frame clock, so key timings run by frames as on Linux however long a
// frame really takes.
ULONGLONG WINAPI FrameClock() { return CurrentHost != nullptr ? CurrentHost->NowMs() : 0; }
#endif

// Real time slept each frame, as a busy machine would take it.
void SleepFor(std::uint32_t ms) {
    if (ms == 0) return;
#ifdef _WIN32
    Sleep(ms);
#else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
#endif
}
#ifndef _WIN32
// True just in the thread StartScript creates, so InScript can answer without the mutex or a look
// at scriptThread_.
thread_local bool OnScriptThread = false;
#endif
constexpr std::uint64_t kVarString = 0xFA925AC00EB830B9;
constexpr std::size_t kFailuresShown = 5;  // per frame; a row loop can repeat one fault hundreds of times

// Two characters of prefix, sixteen digits and the terminator take 19 of the 24 bytes.
std::string HashText(std::uint64_t hash) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(hash));
    return text;
}

std::string Arguments(std::size_t n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); }
}  // namespace

// Reads the low 32 bits of the slot as a float's bit pattern, so 0x3F800000 gives 1.0. An index
// past the recorded arguments throws from at().
float RecordedCall::Float(std::size_t i) const {
    const auto bits = static_cast<std::uint32_t>(args.at(i));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Throws for an index past the end and also for a slot with no copied text, which includes a text
// argument that was passed as null.
const std::string& RecordedCall::Text(std::size_t i) const {
    if (i >= texts.size() || !texts[i]) throw SimError("argument is not a text");
    return *texts[i];
}

// A second host throws before it touches CurrentHost, and as its constructor did not finish, its
// destructor does not run: the first host stays in charge.
Host::Host(HostOptions options)
    : options_(options), clockMs_(options.startClockMs), gameMs_(options.startClockMs) {
    if (CurrentHost != nullptr) throw SimError("only one simulated host can run at a time");
    CurrentHost = this;
#ifndef _WIN32
    // The simulated computer keeps its local time in UTC, so a session gives the
    // same clock wherever it runs.
    setenv("TZ", "UTC", 1);
    // The C library may have read the zone already, so it is told to read TZ again.
    tzset();
#endif
    OnNative(0xFD340785ADF8CFB7, [](NativeCall& c) {  // name hash
        c.ReturnU32(c.Text(0) ? GameHash(c.Text(0)) : 0);
    });
    // The game string native takes its format's arguments after two of its own:
    // three for literal text, four for a coloured wrapper.
    AllowArgumentCounts(kVarString, {3, 4});
}

// Detach comes before Unload so that the plugin can unregister while its code is still mapped. It
// is skipped when nothing is registered any more, as after a Detach the caller made.
Host::~Host() {
    try {
        if (Loaded()) {
            if (ScriptRegistered() || KeyboardRegistered()) Detach();
            Unload();
        } else {
            // A script can be registered without a library. Its thread must still be joined, since
            // destroying a joinable std::thread ends the process.
            StopScript();
        }
    } catch (const std::exception& e) {
        // An exception leaving a destructor would end the process, so a failed shutdown is only
        // printed.
        std::fprintf(stderr, "dustveil-sim: %s\n", e.what());
    }
#ifdef _WIN32
    // Undone only if this host did the conversion; a thread that was a fiber beforehand stays one.
    if (convertedThread_) ConvertFiberToThread();
#endif
    CurrentHost = nullptr;
}

Host* Host::Current() { return CurrentHost; }

// The folder changes before the library loads because static data built during loading may already
// use relative paths. A relative library path is resolved after that change, so it counts from
// gameFolder.
void Host::Load(const std::filesystem::path& library, const std::filesystem::path& gameFolder) {
    if (Loaded()) throw SimError("a trainer is already loaded");
    // The game runs with its own folder as working directory; the trainer's
    // settings path is relative to it.
    std::filesystem::current_path(gameFolder);
    std::string error;
    library_ = LoadLibraryFile(std::filesystem::absolute(library), error);
    if (library_ == nullptr) throw SimError("cannot load " + library.string() + ": " + error);
    // Kept beside the handle because Unload asks by path, after the handle is gone, whether the
    // library is still mapped.
    libraryPath_ = std::filesystem::absolute(library);
#ifdef _WIN32
    // The system's loader has run DllMain already (which reads no clock); a
    // plugin exports no entry point.
    RedirectImport(library_, "GetTickCount64", reinterpret_cast<void*>(&FrameClock));
    return;
#endif
    dllMain_ = reinterpret_cast<DllMainFn>(LibrarySymbol(library_, "DllMain"));
    if (dllMain_ == nullptr) {
        // Freed and nulled before the throw, so Loaded() stays false and another Load can follow.
        FreeLibraryFile(library_);
        library_ = nullptr;
        throw SimError(library.string() + " has no DllMain");
    }
}

bool Host::Attach() {
    if (!Loaded()) throw SimError("no trainer loaded");
#ifdef _WIN32
    return true;  // LoadLibrary fails when DllMain refuses to attach
#endif
    // The reason code 1 is process attach, and Detach passes 0 for process detach. A zero result
    // means the plugin refused.
    return dllMain_(reinterpret_cast<HINSTANCE__*>(library_), 1, nullptr) != 0;
}

bool Host::Detach() {
    if (!Loaded()) throw SimError("no trainer loaded");
#ifdef _WIN32
    return true;  // FreeLibrary calls DllMain
#endif
    return dllMain_(reinterpret_cast<HINSTANCE__*>(library_), 0, nullptr) != 0;
}

void Host::Unload() {
    if (!Loaded()) return;
    // On the thread build the script unwinds through its own code here, so this must come before
    // the library is freed.
    StopScript();  // its code is about to go away
#ifndef _WIN32
    script_ = nullptr;
    keyboard_ = nullptr;
#endif
    FreeLibraryFile(library_);
    // On Windows, DllMain ran in FreeLibrary and should have unregistered both;
    // whatever it left points into code that is gone.
    script_ = nullptr;
    keyboard_ = nullptr;
    library_ = nullptr;
    dllMain_ = nullptr;
    // Checked last: the pointers are cleared by now, so even when this throws, Loaded() is false
    // and no stale handler can be called.
    if (LibraryStillMapped(libraryPath_))
        throw SimError(libraryPath_.string() + " stays loaded after it was freed");
}

#ifdef _WIN32
namespace {
// GCC 12 takes the TEB read inside GetCurrentFiber for an out-of-bounds access.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
__attribute__((noinline)) void* CurrentFiber() { return GetCurrentFiber(); }
#pragma GCC diagnostic pop
}  // namespace

// Entry point of the script's fiber. An exception cannot cross to the host's fiber, so it is
// stored for RunFrames to throw there.
void __stdcall Host::ScriptFiber(void* self) {
    Host& host = *static_cast<Host*>(self);
    try {
        host.runningScript_();
    } catch (...) {
        host.scriptError_ = std::current_exception();
    }
    // A fiber must never return: that would end the thread.
    host.scriptEnded_ = true;
    // RunFrames sees scriptEnded_ and throws before it would switch here again; the loop hands
    // control straight back if anything else does.
    for (;;) SwitchToFiber(host.hostFiber_);
}

// Makes the calling thread a fiber on first use, then runs the script's first frame. The last
// switch returns when the script first waits or ends, so the caller sees a finished frame.
void Host::StartScript() {
    if (hostFiber_ == nullptr) {
        if (IsThreadAFiber()) {
            hostFiber_ = CurrentFiber();
        } else {
            hostFiber_ = ConvertThreadToFiber(nullptr);
            convertedThread_ = hostFiber_ != nullptr;
        }
        if (hostFiber_ == nullptr) throw SimError("cannot make the host thread a fiber");
    }
    // The new fiber reads this copy, not script_, which registering and unregistering change.
    runningScript_ = script_;
    scriptFiber_ = CreateFiber(0, &Host::ScriptFiber, this);
    // Thrown before scriptRunning_ is set, so the next RunFrames tries a fresh start.
    if (scriptFiber_ == nullptr) throw SimError("cannot create the script's fiber");
    scriptRunning_ = true;
    scriptEnded_ = false;
    stopRequested_ = false;
    scriptError_ = nullptr;
    frame_ += 1;
    SwitchToFiber(scriptFiber_);
}

void Host::RunFrames(std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i) {
        if (script_ == nullptr) throw SimError("no script is registered");
        if (frame_ >= options_.frameLimit)
            throw SimError("frame limit of " + std::to_string(options_.frameLimit) + " frames reached");
        if (!scriptRunning_) {
            StartScript();
        } else {
            if (scriptEnded_) throw SimError("the script has ended");
            SleepFor(options_.sleepMsPerFrame);
            // A frame lasts as long as the script asked, but at least frameMs: with frameMs 16, a
            // wait of 0 adds 16 ms and a wait of 250 adds 250. The first frame adds nothing, as it
            // goes through StartScript.
            clockMs_ += std::max<std::uint64_t>(lastWaitMs_, options_.frameMs);
            gameMs_ = clockMs_;
            frame_ += 1;
            SwitchToFiber(scriptFiber_);
        }
        if (scriptError_) {
            auto error = scriptError_;
            // Cleared first so the error is thrown once; a further RunFrames then reports that the
            // script has ended.
            scriptError_ = nullptr;
            std::rethrow_exception(error);
        }
        ThrowNewNativeFailures();
    }
}

void Host::StopScript() {
    if (!scriptRunning_) return;
    // Called from inside the script (it unregistered itself), the fiber cannot
    // delete itself: it is dropped when the host next stops it.
    if (CurrentFiber() == scriptFiber_) return;
    // The fiber is suspended here, in its wait or in its final loop. Deleting it frees its stack
    // without running the destructors of the script's locals.
    DeleteFiber(scriptFiber_);
    scriptFiber_ = nullptr;
    scriptRunning_ = false;
    stopRequested_ = false;
    scriptEnded_ = false;
}

void Host::OnScriptWait(std::uint32_t ms) {
    // Only the script can wait; anywhere else the hand-off would never come back.
    if (!scriptRunning_ || CurrentFiber() != scriptFiber_) throw SimError("scriptWait called outside the script");
    // Read by the next RunFrames to move the clock, so the wait takes effect when the script
    // resumes.
    lastWaitMs_ = ms;
    waits_.push_back(ms);
    KeepNewest(waits_, options_.recordsKept);
    // Returns when RunFrames switches back, which is the start of the script's next frame.
    SwitchToFiber(hostFiber_);
}

bool Host::InScript() const { return scriptRunning_ && CurrentFiber() == scriptFiber_; }
#else
// RunFrames calls this with mutex_ held. The new thread may run at once, but it blocks in its
// first wait, or at its end, until the host has stored scriptThread_ and released the lock in
// WaitForHost.
void Host::StartScript() {
    scriptRunning_ = true;
    scriptEnded_ = false;
    stopRequested_ = false;
    scriptError_ = nullptr;
    frame_ += 1;
    // Set before the thread exists; otherwise WaitForHost would find the host's turn and return
    // before the script had run.
    turn_ = Turn::Script;
    // Copied into the thread's lambda, so a later change to script_ does not affect the start.
    const host::ScriptMain script = script_;
    scriptThread_ = std::thread([this, script] {
        OnScriptThread = true;
        try {
            script();
        } catch (const ScriptStopped&) {
        } catch (...) {
            scriptError_ = std::current_exception();
        }
        // scriptError_ is written before this lock hands the turn over, so the host sees it once
        // WaitForHost returns.
        std::lock_guard<std::mutex> lock(mutex_);
        scriptEnded_ = true;
        turn_ = Turn::Host;
        turnChanged_.notify_all();
    });
}

// Releases the lock while waiting, which lets the script reach its own wait, and holds it again on
// return. The limit is real time, not simulated time.
void Host::WaitForHost(std::unique_lock<std::mutex>& lock) {
    if (!turnChanged_.wait_for(lock, options_.watchdog, [this] { return turn_ == Turn::Host; })) {
        // The script neither yields nor ends: it cannot be stopped from outside.
        std::fprintf(stderr,
                     "dustveil-sim: the script ran %lld ms in frame %llu without waiting; giving up\n",
                     static_cast<long long>(options_.watchdog.count()),
                     static_cast<unsigned long long>(frame_));
        std::fflush(stderr);
        // A thread cannot be killed from outside and joining it would hang, so the whole process
        // ends.
        std::abort();
    }
}

void Host::RunFrames(std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i) {
        if (script_ == nullptr) throw SimError("no script is registered");
        if (frame_ >= options_.frameLimit)
            throw SimError("frame limit of " + std::to_string(options_.frameLimit) + " frames reached");
        std::unique_lock<std::mutex> lock(mutex_);
        if (!scriptRunning_) {
            StartScript();
        } else {
            if (scriptEnded_) throw SimError("the script has ended");
            SleepFor(options_.sleepMsPerFrame);
            // The script is parked in its wait here, so the clock and frame number change before
            // it can read them.
            clockMs_ += std::max<std::uint64_t>(lastWaitMs_, options_.frameMs);
            gameMs_ = clockMs_;
            frame_ += 1;
            turn_ = Turn::Script;
            turnChanged_.notify_all();
        }
        WaitForHost(lock);
        if (scriptError_) {
            auto error = scriptError_;
            scriptError_ = nullptr;
            std::rethrow_exception(error);
        }
        ThrowNewNativeFailures();
    }
}

// Wakes the script with stopRequested_ set. OnScriptWait then throws ScriptStopped, which unwinds
// the script's locals up to the thread's lambda, where it is swallowed.
void Host::StopScript() {
    if (!scriptRunning_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopRequested_ = true;
        turn_ = Turn::Script;
        turnChanged_.notify_all();
    }
    // Joined after the lock is released, because the thread needs mutex_ both to leave its wait
    // and to mark its end.
    if (scriptThread_.joinable()) scriptThread_.join();
    scriptRunning_ = false;
    stopRequested_ = false;
    scriptEnded_ = false;
    turn_ = Turn::Host;
}

void Host::OnScriptWait(std::uint32_t ms) {
    std::unique_lock<std::mutex> lock(mutex_);  // also waits until the host has recorded the thread
    // Only the script can wait; anywhere else the hand-off would never come back.
    if (!scriptRunning_ || std::this_thread::get_id() != scriptThread_.get_id())
        throw SimError("scriptWait called outside the script");
    lastWaitMs_ = ms;
    waits_.push_back(ms);
    KeepNewest(waits_, options_.recordsKept);
    turn_ = Turn::Host;
    turnChanged_.notify_all();
    // Gives up the mutex while parked, so the host can run; the predicate guards against spurious
    // wake-ups.
    turnChanged_.wait(lock, [this] { return turn_ == Turn::Script; });
    if (stopRequested_) throw ScriptStopped{};
}

bool Host::InScript() const { return OnScriptThread; }
#endif

// The predicate is not tested before the first frame, so a condition that already holds still
// costs one. With maxFrames 0 it returns false without asking.
bool Host::RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames) {
    for (std::uint64_t i = 0; i < maxFrames; ++i) {
        RunFrames(1);
        if (done()) return true;
    }
    return false;
}

// A new registration replaces the old one, but a script already running goes on until it is
// stopped.
void Host::OnScriptRegister(host::Module module, host::ScriptMain script) {
    registrations_.scriptRegistered += 1;
    scriptModule_ = module;
    script_ = script;
}

// Each call is counted, but only the module that registered last can stop and clear the script.
void Host::OnScriptUnregister(host::Module module) {
    registrations_.scriptUnregistered += 1;
    if (module != scriptModule_) return;
    StopScript();
    script_ = nullptr;
    scriptModule_ = nullptr;
}

void Host::OnKeyboardRegister(host::KeyboardHandlerFn handler) {
    registrations_.keyboardRegistered += 1;
    keyboard_ = handler;
}

void Host::OnKeyboardUnregister(host::KeyboardHandlerFn handler) {
    registrations_.keyboardUnregistered += 1;
    // Another handler's unregistration leaves the current one in place.
    if (handler == keyboard_) keyboard_ = nullptr;
}

void Host::KeyEvent(std::uint32_t vk, std::uint16_t repeats, std::uint8_t scan, int f1, int f2, int f3, int f4) {
    if (keyboard_ != nullptr) keyboard_(vk, repeats, scan, f1, f2, f3, f4);
}

void Host::KeyDown(std::uint32_t vk) { KeyEvent(vk, 1, 0, 0, 0, 0, 0); }

void Host::KeyUp(std::uint32_t vk) { KeyEvent(vk, 1, 0, 0, 0, 1, 1); }

// Replaces an earlier handler for the same hash, including the one the constructor installs.
void Host::OnNative(std::uint64_t hash, NativeHandler handler) { handlers_[hash] = std::move(handler); }

void Host::SetGlobalNull(int index, bool null) {
    if (null) {
        nullGlobals_.insert(index);
    } else {
        // The stored value was left alone while null, so the global comes back with what it held.
        nullGlobals_.erase(index);
    }
}

// An index used for the first time gets a slot holding zero. Map nodes do not move when others are
// added, so the pointer stays valid.
std::uint64_t* Host::OnGlobal(int index) { return nullGlobals_.count(index) != 0 ? nullptr : &globals_[index]; }

void Host::AllowArgumentCounts(std::uint64_t hash, std::vector<std::size_t> counts) {
    allowedCounts_[hash] = std::move(counts);
}

// Counts given through AllowArgumentCounts win over both tables, even where a table would accept
// the call. With {3, 4} allowed, a call with 5 fails with "but takes 3 or 4".
void Host::CheckArgumentCount() {
    const NativeInfo* listed = FindNative(call_.hash);
    // A negative paramCount in the reference list means the count is not known, so the simulator's
    // own table is asked instead.
    const NativeInfo* known = listed != nullptr && listed->paramCount >= 0 ? listed : FindUnlistedNative(call_.hash);
    const auto allowed = allowedCounts_.find(call_.hash);
    if (allowed != allowedCounts_.end()) {
        if (std::find(allowed->second.begin(), allowed->second.end(), call_.argCount) != allowed->second.end()) return;
    } else if (known != nullptr && static_cast<std::size_t>(known->paramCount) == call_.argCount) {
        return;
    }
    std::string name = "-";
    if (known != nullptr) {
        name = known->name + (known != listed ? " (the simulator's name: not in the reference list)" : "");
    } else if (listed != nullptr && listed->name != "?") {
        name = listed->name;
    }
    std::string expected;
    if (allowed != allowedCounts_.end()) {
        for (std::size_t i = 0; i < allowed->second.size(); ++i)
            expected += (i == 0 ? "" : " or ") + std::to_string(allowed->second[i]);
        expected = "but takes " + expected;
    } else if (known != nullptr) {
        expected = "but takes " + std::to_string(known->paramCount);
    } else {
        expected = "but no count is known: it is in neither the reference list nor the simulator's own table";
    }
    const std::string message = "strict natives: " + HashText(call_.hash) + " " + name + " was called with " +
                                Arguments(call_.argCount) + " " + expected + " (frame " + std::to_string(frame_) + ")";
    nativeFailures_.push_back(message);
    const std::size_t dropped = KeepNewest(nativeFailures_, options_.recordsKept);
    // The index must follow the entries as old ones go. With 10,000 kept, the 20,000th failure
    // drops 10,000; if 19,999 had been reported, 9,999 remain so and one is still new.
    failuresReported_ = failuresReported_ > dropped ? failuresReported_ - dropped : 0;
    if (InScript()) return;  // RunFrames reports it once the script has yielded
    // Marked as reported because it is thrown right here; RunFrames would otherwise throw it a
    // second time.
    failuresReported_ = nativeFailures_.size();
    throw SimError(message);
}

void Host::ThrowNewNativeFailures() {
    const std::size_t from = failuresReported_, count = nativeFailures_.size() - from;
    if (count == 0) return;
    // Moved before the throw, so a caller that catches it and runs on sees only later failures.
    // Eight new ones show five and "(and 3 more)".
    failuresReported_ = nativeFailures_.size();
    std::string message;
    for (std::size_t i = 0; i < std::min(count, kFailuresShown); ++i)
        message += (i == 0 ? "" : "\n") + nativeFailures_[from + i];
    if (count > kFailuresShown) message += "\n(and " + std::to_string(count - kFailuresShown) + " more)";
    throw SimError(message);
}

// Returns copies, so the result outlives ClearCalls.
std::vector<RecordedCall> Host::CallsTo(std::uint64_t hash) const {
    std::vector<RecordedCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [hash](const RecordedCall& c) { return c.hash == hash; });
    return out;
}

// Old slots stay in args, but Slot reads anything at or past argCount as 0.
void Host::OnNativeInit(std::uint64_t hash) {
    call_.hash = hash;
    call_.argCount = 0;
}

void Host::OnNativePush(std::uint64_t slot) {
    if (call_.argCount >= NativeCall::kMaxArgs) throw SimError("too many native arguments");
    call_.args[call_.argCount++] = slot;
}

// Recording comes first, so the texts are copied as passed, before a handler can write to them. A
// strict failure outside the script throws before the handler runs, though the call is already
// recorded; inside the script the handler still answers.
std::uint64_t* Host::OnNativeCall() {
    // A native without a handler therefore answers zero.
    std::fill(std::begin(call_.result), std::end(call_.result), 0);
    ++nativeCalls_;
    if (recording_) {
        RecordedCall rec;
        rec.frame = frame_;
        rec.hash = call_.hash;
        rec.args.assign(call_.args, call_.args + call_.argCount);
        rec.texts.resize(call_.argCount);
        std::vector<bool> textual(call_.argCount, false);
        // A per-call rule set by SetTextSlots replaces the reference list's marks; without either,
        // only strings the game handed out count as text.
        if (const auto slots = textSlots_.find(call_.hash); slots != textSlots_.end()) {
            const std::vector<bool> given = slots->second(call_);
            // The returned list may be shorter or longer than the arguments; slots it does not
            // cover are not text.
            for (std::size_t i = 0; i < call_.argCount && i < given.size(); ++i) textual[i] = given[i];
        } else if (const NativeInfo* info = FindNative(call_.hash)) {
            for (std::size_t i = 0; i < call_.argCount && i < info->textParams.size(); ++i)
                textual[i] = info->textParams[i];
        }
        for (std::size_t i = 0; i < call_.argCount; ++i)
            if (gameStrings_.count(call_.args[i]) != 0) textual[i] = true;
        for (std::size_t i = 0; i < call_.argCount; ++i)
            if (textual[i] && call_.args[i] != 0) rec.texts[i] = std::string(call_.Text(i));
        calls_.push_back(std::move(rec));
    }
    if (strict_) CheckArgumentCount();
    const auto it = handlers_.find(call_.hash);
    if (it != handlers_.end()) it->second(call_);
    // Points into call_, so the next native call overwrites the result.
    return call_.result;
}

std::int64_t Host::CalendarTime() const {
    if (calendarFails) return -1;
    // Counts whole seconds since the host's start: 1,999 ms on the clock past startClockMs add 1.
    return calendarStart + static_cast<std::int64_t>((clockMs_ - options_.startClockMs) / 1000);
}

int Host::OnWorldList(const std::vector<int>& list, int* out, int capacity) {
    // A negative capacity counts as 0 before the unsigned comparison, where it would otherwise
    // become huge. With five entries, capacity 3 and an over-report of 2, three are written and 5
    // is returned.
    const int count = static_cast<int>(std::min<std::size_t>(list.size(), capacity > 0 ? capacity : 0));
    std::copy_n(list.begin(), count, out);
    return count + worldListOverReport;
}

}  // namespace sim
