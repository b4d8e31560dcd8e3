#pragma once
// The simulated script host: loads the trainer library as the game's script
// host loads the plugin, runs its script one frame at a time on a thread of its
// own (on Windows, a fiber of its own, as the real host does), delivers key
// events, answers natives by hash and records every call.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "host/host_api.h"

namespace sim {

// A problem with the simulated session itself (not the trainer's business).
struct SimError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One native call as a handler sees it: the argument slots, and the result
// slots it fills (zeroed before the call).
struct NativeCall {
    static constexpr std::size_t kMaxArgs = 32;
    std::uint64_t hash = 0;
    std::uint64_t args[kMaxArgs] = {};
    std::size_t argCount = 0;
    std::uint64_t result[4] = {};

    std::uint64_t Slot(std::size_t i) const { return i < argCount ? args[i] : 0; }
    std::int32_t Int(std::size_t i) const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Slot(i))); }
    std::uint32_t U32(std::size_t i) const { return static_cast<std::uint32_t>(Slot(i)); }
    float Float(std::size_t i) const {
        const std::uint32_t bits = U32(i);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    bool Bool(std::size_t i) const { return (Slot(i) & 0xFFFFFFFFull) != 0; }
    const char* Text(std::size_t i) const { return reinterpret_cast<const char*>(Slot(i)); }
    template <typename T>
    T* Pointer(std::size_t i) const {
        return reinterpret_cast<T*>(Slot(i));
    }

    void ReturnInt(std::int32_t v) { result[0] = static_cast<std::uint32_t>(v); }
    void ReturnU32(std::uint32_t v) { result[0] = v; }
    void ReturnBool(bool v) { result[0] = v ? 1u : 0u; }
    void ReturnFloat(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        result[0] = bits;
    }
    void ReturnU64(std::uint64_t v) { result[0] = v; }
    void ReturnPointer(const void* p) { result[0] = reinterpret_cast<std::uintptr_t>(p); }
    // The game's 24-byte vector: floats at bytes 0, 8 and 16.
    void ReturnVector(float x, float y, float z) {
        result[0] = result[1] = result[2] = 0;
        std::memcpy(&result[0], &x, sizeof x);
        std::memcpy(&result[1], &y, sizeof y);
        std::memcpy(&result[2], &z, sizeof z);
    }
};

using NativeHandler = std::function<void(NativeCall&)>;

// A recorded call. Text arguments (const char* parameters of the reference
// list) are copied at call time, since the trainer's buffers do not outlive it.
struct RecordedCall {
    std::uint64_t frame = 0;
    std::uint64_t hash = 0;
    std::vector<std::uint64_t> args;
    std::vector<std::optional<std::string>> texts;  // per argument: its text, if it is one

    float Float(std::size_t i) const;
    std::int32_t Int(std::size_t i) const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(args.at(i))); }
    const std::string& Text(std::size_t i) const;
};

struct HostOptions {
    std::uint64_t startClockMs = 3'600'000;  // an hour of uptime: well past every key timing
    std::uint32_t frameMs = 16;              // one frame at about 60 per second
    std::uint64_t frameLimit = 200'000;      // a session that runs longer is stuck in a loop
    // Records that grow with the session (waits, sounds, notifications, keyboard
    // requests, native failures, the world's forces, shots and screen events)
    // keep at least this many of their newest entries and at most twice as many,
    // so a long session's memory stays flat. Recorded calls are the caller's to clear.
    std::size_t recordsKept = 10'000;
    std::chrono::milliseconds watchdog{15'000};  // a frame that takes longer never yields
    // Real milliseconds slept before each frame: a slow or busy machine, which
    // must change nothing the trainer does, as its clock runs by frames.
    std::uint32_t sleepMsPerFrame = 0;
};

// How often the trainer registered and unregistered its script and keyboard
// handler with this host.
struct RegistrationCounts {
    int scriptRegistered = 0;
    int scriptUnregistered = 0;
    int keyboardRegistered = 0;
    int keyboardUnregistered = 0;
};

class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host in charge of the exported operations, or null.
    static Host* Current();

    // The trainer's life cycle, as the game sees it. Load makes the game folder
    // the working directory, then loads the library (its static data, settings
    // included, is built then). On Windows the system's loader calls DllMain
    // itself, in Load and Unload, and Attach and Detach only report success.
    void Load(const std::filesystem::path& library, const std::filesystem::path& gameFolder);
    bool Attach();  // DllMain(process attach); returns its result
    bool Detach();  // DllMain(process detach)
    void Unload();  // frees the library; throws when it stays mapped
    const RegistrationCounts& Registrations() const { return registrations_; }
    const HostOptions& Options() const { return options_; }
    bool Loaded() const { return library_ != nullptr; }
    // Stops the script (unwinding it from its wait) without detaching.
    void StopScript();

    bool ScriptRegistered() const { return script_ != nullptr; }
    bool KeyboardRegistered() const { return keyboard_ != nullptr; }
    host::Module RegisteredModule() const { return scriptModule_; }

    // Runs the script until it next waits, n times.
    void RunFrames(std::uint64_t n = 1);
    // Runs frames until the predicate holds (checked after each) or the count runs out.
    bool RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames);
    // 1 for the first pass of the script's loop, plus one each time a wait returns.
    std::uint64_t Frame() const { return frame_; }
    // Moves the frame number without a script, so unit tests can drive
    // frame-dependent natives directly. Not for use while a script runs.
    void SetFrameForTests(std::uint64_t frame) { frame_ = frame; }
    // What the trainer's GetTickCount64 answers: simulated milliseconds, each
    // frame lasting its wait (at least frameMs). On Windows, Load points the
    // plugin's import of GetTickCount64 here, so under Wine too time runs by
    // frames, however long a frame really takes.
    std::uint64_t NowMs() const { return clockMs_; }
    // The game's own time, by which its clock and timer run: the same
    // milliseconds.
    std::uint64_t GameMs() const { return gameMs_; }
    void AdvanceClock(std::uint64_t ms) {
        clockMs_ += ms;
        gameMs_ += ms;
    }
    // The milliseconds of every wait, in order (the newest HostOptions::recordsKept at least).
    const std::vector<std::uint32_t>& Waits() const { return waits_; }

    // Key events through the registered keyboard handler.
    void KeyDown(std::uint32_t vk);
    void KeyUp(std::uint32_t vk);
    void KeyEvent(std::uint32_t vk, std::uint16_t repeats, std::uint8_t scan, int f1, int f2, int f3, int f4);

    // Natives.
    void OnNative(std::uint64_t hash, NativeHandler handler);
    void SetRecording(bool on) { recording_ = on; }
    // Native calls answered so far, recorded or not.
    std::uint64_t NativeCallCount() const { return nativeCalls_; }
    const std::vector<RecordedCall>& Calls() const { return calls_; }
    std::vector<RecordedCall> CallsTo(std::uint64_t hash) const;
    void ClearCalls() { calls_.clear(); }
    // Natives whose arguments are texts beyond what the reference list says
    // (variadic ones): tells, per call, which argument slots hold text.
    using TextSlots = std::function<std::vector<bool>(const NativeCall&)>;
    void SetTextSlots(std::uint64_t hash, TextSlots slots) { textSlots_[hash] = std::move(slots); }

    // Strict natives: a call whose argument count is not the one the reference
    // list (or, for natives it lacks, the simulator's own table) gives, or a call
    // to a native neither knows, fails with the hash, the name and both counts.
    // Outside the script (a test calling trainer code itself) it throws SimError
    // at once; inside, it is recorded and RunFrames throws once the script has
    // yielded, since an exception must not cross the script's thread or fiber.
    void SetStrictNatives(bool on) { strict_ = on; }
    bool StrictNatives() const { return strict_; }
    // The counts a native is accepted with in place of its listed one: variadic
    // natives and deliberate exceptions.
    void AllowArgumentCounts(std::uint64_t hash, std::vector<std::size_t> counts);
    // Every strict failure so far, oldest first (the newest recordsKept at least).
    const std::vector<std::string>& NativeFailures() const { return nativeFailures_; }
    // Texts the simulated game handed out: passed back as arguments, they are
    // recorded as texts.
    void RegisterGameString(const char* text) { gameStrings_.insert(reinterpret_cast<std::uintptr_t>(text)); }
    void ForgetGameString(const char* text) { gameStrings_.erase(reinterpret_cast<std::uintptr_t>(text)); }

    // The computer's calendar clock, which the trainer reads for the local time:
    // seconds since 1970, from calendarStart (15 June 2026, 14:30:00, in the
    // simulated computer's time zone, UTC) on, running with the host's clock.
    // While calendarFails it cannot be read (-1, as time() fails).
    std::int64_t calendarStart = 1'781'533'800;
    bool calendarFails = false;
    std::int64_t CalendarTime() const;

    // Script globals and the world lists the host hands out. A global set null
    // answers nullptr, as the game does for an index no script holds.
    std::uint64_t& Global(int index) { return globals_[index]; }
    void SetGlobalNull(int index, bool null = true);
    std::vector<int> peds;
    std::vector<int> vehicles;
    // A faulty host: the world lists report this many more entries than they wrote.
    int worldListOverReport = 0;

    // The exported operations land here.
    void OnScriptRegister(host::Module module, host::ScriptMain script);
    void OnScriptUnregister(host::Module module);
    void OnScriptWait(std::uint32_t ms);
    void OnKeyboardRegister(host::KeyboardHandlerFn handler);
    void OnKeyboardUnregister(host::KeyboardHandlerFn handler);
    void OnNativeInit(std::uint64_t hash);
    void OnNativePush(std::uint64_t slot);
    std::uint64_t* OnNativeCall();
    std::uint64_t* OnGlobal(int index);
    int OnWorldList(const std::vector<int>& list, int* out, int capacity);

private:
    enum class Turn { Host, Script };
    void StartScript();
    void HandTo(Turn turn, std::unique_lock<std::mutex>& lock);
    void WaitForHost(std::unique_lock<std::mutex>& lock);
    bool InScript() const;
    void CheckArgumentCount();
    void ThrowNewNativeFailures();

    HostOptions options_;
    void* library_ = nullptr;
    std::filesystem::path libraryPath_;
    using DllMainFn = int (*)(HINSTANCE__*, std::uint32_t, void*);
    DllMainFn dllMain_ = nullptr;

    host::Module scriptModule_ = nullptr;
    host::ScriptMain script_ = nullptr;
    host::KeyboardHandlerFn keyboard_ = nullptr;
    RegistrationCounts registrations_;

#ifdef _WIN32
    // The script's fiber and the host's own; the script is stopped by deleting
    // its fiber, never resumed again, as the real host does.
    static void __stdcall ScriptFiber(void* self);
    void* hostFiber_ = nullptr;
    void* scriptFiber_ = nullptr;
    bool convertedThread_ = false;
    host::ScriptMain runningScript_ = nullptr;
#endif

    // The hand-off between the host (the caller) and the script's thread.
    std::thread scriptThread_;
    std::mutex mutex_;
    std::condition_variable turnChanged_;
    Turn turn_ = Turn::Host;
    bool scriptRunning_ = false;
    bool stopRequested_ = false;
    bool scriptEnded_ = false;
    std::exception_ptr scriptError_;

    std::uint64_t frame_ = 0;
    std::uint64_t clockMs_;
    std::uint64_t gameMs_;
    std::uint32_t lastWaitMs_ = 0;
    std::vector<std::uint32_t> waits_;

    std::unordered_map<std::uint64_t, NativeHandler> handlers_;
    NativeCall call_;
    bool recording_ = true;
    std::uint64_t nativeCalls_ = 0;
    std::vector<RecordedCall> calls_;
    std::unordered_map<std::uint64_t, TextSlots> textSlots_;
    std::set<std::uintptr_t> gameStrings_;
    std::map<int, std::uint64_t> globals_;
    std::set<int> nullGlobals_;
    bool strict_ = false;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> allowedCounts_;
    std::vector<std::string> nativeFailures_;
    std::size_t failuresReported_ = 0;
};

// Thrown inside the script's thread to unwind it when the host stops it.
struct ScriptStopped {};

}  // namespace sim
