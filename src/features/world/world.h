#pragma once
// The world around the player: the "World Options" page (clock, game speed,
// weather, wind, snow, parts of the display, the map and the world cheats), its
// hotkey and per-frame work, and the "Screen FX" page.
#include <array>
#include <cstdint>

#include "host/area.h"
#include "host/natives.h"
#include "host/natives/player.h"
#include "host/world_lists.h"
#include "menu/row_range.h"

// Master switch of time and weather, and its hotkey (virtual-key code, 0 for none).
extern bool WorldChanges;
extern std::uint32_t WorldChangesHotkey;
// The game clock, read back every frame and each time the page is drawn.
extern std::int32_t ClockHour;
extern std::int32_t ClockMinute;
extern std::int32_t ClockSecond;
extern bool PauseClock;
extern std::int32_t MillisecondsPerMinute;  // stored
extern float GameplaySpeed;
extern std::int32_t WeatherChoice;  // position in WeatherTable
extern bool FreezeWeather;
extern float WindSpeed;
extern std::int32_t SnowCoverage;
extern bool HideHudAll;
extern bool HideMiniMap;
extern bool HideCrosshair;
extern bool DisableNewAustinSniper;  // stored
extern bool DisableGuarmaSniper;
extern bool AlwaysPerfectPelts;  // stored
extern bool GiantPeds;
extern bool TinyPeds;
extern bool PedsRiseUp;
// The rows' steps: set every frame, 0 while the master switch is off.
extern std::int32_t ClockStep;
extern std::int32_t MillisecondsStep;
extern float GameplaySpeedStep;
extern float WindSpeedStep;
extern std::int32_t SnowStep;
// Whether the game was last told to freeze the weather.
extern bool WeatherFrozenInGame;

struct WeatherEntry {
    const char* name;
    Hash hash;  // 0 for "Random"
};
inline constexpr std::array<WeatherEntry, 23> WeatherTable = {{
    {"Random", 0},
    {"Overcast", 0xBB898D2D},
    {"Rain", 0x54A69840},
    {"Fog", 0xD61BDE01},
    {"Snow Light", 0x23FB812B},
    {"Thunder", 0xB677829F},
    {"Blizzard", 0x27EA2814},
    {"Snow", 0xEFB6EFF6},
    {"Misty", 0x5974E8E5},
    {"Sunny", 0x614A1F91},
    {"High Pressure", 0xF5A87B65},
    {"Clearing", 0x30FDAF5C},
    {"Sleet", 0x0CA71D7C},
    {"Drizzle", 0x995C7F44},
    {"Shower", 0xE72679D5},
    {"Snow Clearing", 0x641DFC11},
    {"Overcast Dark", 0x19D4F1D9},
    {"Thunderstorm", 0x7C1C4A13},
    {"Sandstorm", 0xB17F6111},
    {"Hurricane", 0x320D0951},
    {"Hail", 0x75A9E268},
    {"Whiteout", 0x2B402288},
    {"Ground Blizzard", 0x7F622122},
}};

inline constexpr Hash kHudAll = 0x9BE7CD1D;
inline constexpr Hash kHudMiniMap = 0x1C43984E;
inline constexpr Hash kHudCrosshair = 0xBB47198C;
inline constexpr int kNewAustinSniperGlobal = 1879578;
inline constexpr int kGuarmaSniperGlobal = 1898438;
inline constexpr std::int32_t kDefaultMillisecondsPerMinute = 2000;
// The number rows' ranges, which are also what the game is given.
inline constexpr IntRange kHourRange{0, 23};
inline constexpr IntRange kMinuteRange{0, 59};
inline constexpr IntRange kMsPerMinuteRange{2000, 60000};
inline constexpr IntRange kSnowRange{0, 3};
inline constexpr FloatRange kGameplaySpeedRange{0.0f, 1.0f, 1.0f};
inline constexpr FloatRange kWindSpeedRange{0.0f, 100.0f, 0.0f};

inline constexpr Binding StoredWorldMsPerMinute{settings::WorldMsPerMinute, MillisecondsPerMinute};
inline constexpr Binding StoredWorldDisableNaInvisibleSniper{settings::WorldDisableNaInvisibleSniper,
                                                             DisableNewAustinSniper};
inline constexpr Binding StoredWorldAlwaysPerfectPelts{settings::WorldAlwaysPerfectPelts, AlwaysPerfectPelts};
inline constexpr Binding WorldChangesHotkeyBinding{settings::WorldChanges, WorldChangesHotkey};

// After the frame's wait: the hotkey from the settings file.
void ReadWorldHotkey();
// Per frame: the hotkey turns the master switch on and off, with a notification.
void WorldChangesHotkeyTick();
// Per frame: the clock read back, the master switch, and every switch of the page.
void WorldTick();

void WorldOptionsPage();
void ScreenFXPage();

inline constexpr PageEntry WorldPages[] = {
    {WorldOptions, "World Options", WorldOptionsPage},
    {ScreenFX, "Screen FX", ScreenFXPage},
};
inline constexpr const Binding* WorldLoaded[] = {
    &StoredWorldMsPerMinute,
    &StoredWorldDisableNaInvisibleSniper,
    &StoredWorldAlwaysPerfectPelts,
};
inline constexpr const Binding* WorldPolled[] = {&WorldChangesHotkeyBinding};
inline constexpr FeatureArea WorldArea{"world", WorldPages, WorldLoaded, WorldPolled};

// Row actions
void SetClockFromRows();
void UseSystemTime();
void ApplyGameplaySpeed();
void ApplyWeather();
void ApplyWind();
void ApplySnow();
void RevealMap();
void GiantPedsChanged();
void TinyPedsChanged();
void ClearWorldPeds();
void ClearWorldVehicles();
void RemoveScreenEffects();

// What reaches the game: values the keyboard or the file may have put out of
// range are brought within the rows' own, and a value that is not a number
// becomes the game's default.
std::int32_t GameHour(std::int32_t hour);
std::int32_t GameMinute(std::int32_t minute);
std::int32_t GameMillisecondsPerMinute(std::int32_t ms);
std::int32_t GameSnowLevel(std::int32_t level);
float GameSpeedFactor(float speed);
float GameWindSpeed(float speed);

// Runs the action for every ped of the world but the player's own.
template <typename Action>
void ForEachWorldPed(Action&& action) {
    const memo::WorldPass pass;
    const Ped player = PlayerPed();
    for (const Ped ped : WorldPeds())
        if (ped != player) action(ped);
}
// Runs the action for every vehicle of the world, the player's own included.
template <typename Action>
void ForEachWorldVehicle(Action&& action) {
    for (const Vehicle vehicle : WorldVehicles()) action(vehicle);
}
// Makes the entity the trainer's and deletes it; the caller's handle is kept.
void DeleteWorldEntity(Entity entity);
