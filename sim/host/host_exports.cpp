// The host operations the trainer imports, answered by the current simulated
// host. Without one, natives answer zero and the clock stands still.
#include <cstdint>

#include "host/host_api.h"
#include "sim_host.h"

namespace {
std::uint64_t NoResult[4];
std::uint64_t NoGlobal;
sim::Host* H() { return sim::Host::Current(); }
}  // namespace

void scriptRegister(host::Module module, host::ScriptMain script) {
    if (H()) H()->OnScriptRegister(module, script);
}
void scriptUnregister(host::Module module) {
    if (H()) H()->OnScriptUnregister(module);
}
void scriptWait(host::Dword ms) {
    if (H()) H()->OnScriptWait(ms);
}
void keyboardHandlerRegister(host::KeyboardHandlerFn handler) {
    if (H()) H()->OnKeyboardRegister(handler);
}
void keyboardHandlerUnregister(host::KeyboardHandlerFn handler) {
    if (H()) H()->OnKeyboardUnregister(handler);
}
void nativeInit(std::uint64_t hash) {
    if (H()) H()->OnNativeInit(hash);
}
void nativePush64(std::uint64_t slot) {
    if (H()) H()->OnNativePush(slot);
}
std::uint64_t* nativeCall() {
    if (H()) return H()->OnNativeCall();
    NoResult[0] = NoResult[1] = NoResult[2] = NoResult[3] = 0;
    return NoResult;
}
std::uint64_t* getGlobalPtr(int index) {
    if (H()) return H()->OnGlobal(index);
    NoGlobal = 0;
    return &NoGlobal;
}
int worldGetAllPeds(int* handles, int capacity) { return H() ? H()->OnWorldList(H()->peds, handles, capacity) : 0; }
int worldGetAllVehicles(int* handles, int capacity) {
    return H() ? H()->OnWorldList(H()->vehicles, handles, capacity) : 0;
}

#ifndef _WIN32
// On Windows the trainer reads kernel32's own clock.
extern "C" std::uint64_t GetTickCount64() { return H() ? H()->NowMs() : 3'600'000; }
// And the C runtime's calendar time; without a host, the clock cannot be read.
extern "C" std::int64_t HostCalendarTime() { return H() ? H()->CalendarTime() : -1; }
#endif
