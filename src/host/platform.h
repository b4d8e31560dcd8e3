#pragma once
// Windows services the trainer relies on. On Windows they are kernel32's own;
// elsewhere the simulated host supplies the clock and settings/private_profile
// the INI functions.
#include <cstdint>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
extern "C" std::uint64_t GetTickCount64();
#endif

// Milliseconds since the system started.
inline std::uint64_t TickCount() { return GetTickCount64(); }
