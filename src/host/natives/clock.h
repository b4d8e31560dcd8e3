#pragma once
// The game's CLOCK natives (the time of day and how fast it runs), one thin wrapper each.
#include "host/natives.h"

inline int ClockHours() { return NativeInvoke<int>(0xC82CF208C2B19199); }
inline int ClockMinutes() { return NativeInvoke<int>(0x4E162231B823DBBF); }
inline int ClockSeconds() { return NativeInvoke<int>(0xB6101ABE62B5F080); }
inline void SetClockTime(int hour, int minute, int second) {
    NativeInvokeKeeping<void>(0x3A52C59FFB2DEED8, hour, minute, second);
}
inline void SetMillisecondsPerGameMinute(int ms) { NativeInvokeKeeping<void>(0x04EEDB3848DACF68, ms); }
