// CLOCK: the time of day and how fast it runs; the game speed (MISC) with it.
#include <cmath>

#include "sim_host.h"
#include "world.h"

namespace sim {

namespace {
// Keeps the time of day as seconds since midnight, without a tick per frame. Reads and changes
// first call RunClock, which adds the game time passed since clockRunTo_, and the natives go
// through these same methods.
constexpr double kDaySeconds = 24 * 3600.0;
}  // namespace

// clockRunTo_ moves on even while the clock stands still, so a stop is not caught up later. At
// 2000 ms per game minute and speed 1, 1000 ms add 1000 * 60 / 2000 = 30 seconds.
void World::RunClock() {
    const std::uint64_t now = host_.GameMs();
    if (now <= clockRunTo_) return;
    const double realMs = static_cast<double>(now - clockRunTo_);
    clockRunTo_ = now;
    if (msPerGameMinute_ <= 0 || !(timeScale_ > 0.0f)) return;
    clockSeconds_ = std::fmod(clockSeconds_ + realMs * 60.0 / msPerGameMinute_ * timeScale_, kDaySeconds);
}

int World::ClockHours() {
    RunClock();
    return static_cast<int>(clockSeconds_ / 3600.0);
}

int World::ClockMinutes() {
    RunClock();
    return static_cast<int>(std::fmod(clockSeconds_, 3600.0) / 60.0);
}

int World::ClockSeconds() {
    RunClock();
    return static_cast<int>(std::fmod(clockSeconds_, 60.0));
}

// RunClock brings clockRunTo_ up to now, or time already passed would be added to the new setting.
// Hour -1 gives -3600, then 82800, which is 23:00.
void World::SetClock(int hour, int minute, int second) {
    RunClock();
    // Out-of-range parts wrap, as a count of seconds since midnight would.
    clockSeconds_ =
        std::fmod(std::fmod(hour * 3600.0 + minute * 60.0 + second, kDaySeconds) + kDaySeconds, kDaySeconds);
}

// Time already passed must be counted at the old rate before the new one is stored.
void World::SetClockRate(int msPerMinute, float speed) {
    RunClock();
    msPerGameMinute_ = msPerMinute;
    timeScale_ = speed;
}

void World::RegisterClockNatives() {
    host_.OnNative(0xC82CF208C2B19199, [this](NativeCall& c) { c.ReturnInt(ClockHours()); });    // GET_CLOCK_HOURS
    host_.OnNative(0x4E162231B823DBBF, [this](NativeCall& c) { c.ReturnInt(ClockMinutes()); });  // GET_CLOCK_MINUTES
    host_.OnNative(0xB6101ABE62B5F080, [this](NativeCall& c) { c.ReturnInt(ClockSeconds()); });  // GET_CLOCK_SECONDS
    host_.OnNative(0x3A52C59FFB2DEED8,
                   [this](NativeCall& c) { SetClock(c.Int(0), c.Int(1), c.Int(2)); });  // SET_CLOCK_TIME
    host_.OnNative(0x04EEDB3848DACF68, [this](NativeCall& c) {  // _SET_MILLISECONDS_PER_GAME_MINUTE
        SetClockRate(c.Int(0), timeScale_);
    });
    host_.OnNative(0x9682AF6050854856, [this](NativeCall& c) {  // SET_TIME_SCALE
        SetClockRate(msPerGameMinute_, c.Float(0));
    });
}

}  // namespace sim
