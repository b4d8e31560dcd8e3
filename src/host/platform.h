#pragma once
// Windows services the trainer relies on. On Windows they are kernel32's and
// the C runtime's own; elsewhere the simulated host supplies the clocks and
// settings/private_profile the INI functions.
#include <cstdint>
#include <ctime>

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
// Seconds since 1970 on the computer's clock, or -1 when it cannot be read, as time() answers.
extern "C" std::int64_t HostCalendarTime();
#endif

// Milliseconds since the system started.
inline std::uint64_t TickCount() { return GetTickCount64(); }

// The computer's calendar time broken down in its local time zone. False, and
// `out` not to be used, when the clock cannot be read or the time not broken
// down. The re-entrant breakdown: never the C library's shared result.
inline bool LocalCalendarTime(std::tm& out) {
#ifdef _WIN32
    const std::time_t now = std::time(nullptr);
    return now != static_cast<std::time_t>(-1) && localtime_s(&out, &now) == 0;
#else
    const std::int64_t seconds = HostCalendarTime();
    const auto now = static_cast<std::time_t>(seconds);
    return seconds != -1 && localtime_r(&now, &out) != nullptr;
#endif
}
