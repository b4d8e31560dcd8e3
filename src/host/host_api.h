#pragma once
// The eleven operations of the script host. On Windows the plugin imports them
// from ScriptHookRDR2.dll by its decorated C++ names (see ScriptHookRDR2.def);
// on Linux the simulated host library defines them with these same signatures.
#include <cstdint>

struct HINSTANCE__;  // the module handle type, as Windows names it

namespace host {
#ifdef _WIN32
using Dword = unsigned long;  // Windows' DWORD: the decorated names depend on it
#else
using Dword = std::uint32_t;
#endif
using Module = HINSTANCE__*;
using ScriptMain = void (*)();
// key code, repeat count, scan code, then four flags; the last is nonzero on release
using KeyboardHandlerFn = void (*)(Dword, std::uint16_t, std::uint8_t, int, int, int, int);
}  // namespace host

void scriptRegister(host::Module module, host::ScriptMain script);
void scriptUnregister(host::Module module);
void scriptWait(host::Dword ms);
void keyboardHandlerRegister(host::KeyboardHandlerFn handler);
void keyboardHandlerUnregister(host::KeyboardHandlerFn handler);
void nativeInit(std::uint64_t hash);
void nativePush64(std::uint64_t slot);
std::uint64_t* nativeCall();
std::uint64_t* getGlobalPtr(int index);
int worldGetAllPeds(int* handles, int capacity);
int worldGetAllVehicles(int* handles, int capacity);
