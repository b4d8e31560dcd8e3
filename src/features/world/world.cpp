/*
 * Keeps the state behind the "World Options" page and carries it into the game. The page's rows
 * change the globals, and their actions send a value at once, while plain switches wait for
 * WorldTick, which applies them each frame. WorldChanges gates time and weather: while it is off,
 * WorldTick puts those values back to their defaults and sets the rows' steps to 0. FeatureTick
 * runs WorldChangesHotkeyTick just before WorldTick, so a hotkey press takes effect in the same
 * frame.
 */
#include "features/world/world.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "features/horse/horse.h"
#include "features/peds/peds.h"
#include "features/player/player.h"
#include "host/host_api.h"
#include "host/keys.h"
#include "host/natives/clock.h"
#include "host/natives/entity.h"
#include "host/natives/graphics.h"
#include "host/natives/hud.h"
#include "host/natives/map.h"
#include "host/natives/misc.h"
#include "host/natives/ped.h"
#include "host/platform.h"
#include "menu/page_pass.h"
#include "menu/rows.h"
#include "menu/text.h"

bool WorldChanges = false;
std::uint32_t WorldChangesHotkey = 0;
std::int32_t ClockHour = 0;
std::int32_t ClockMinute = 0;
std::int32_t ClockSecond = 0;
bool PauseClock = false;
std::int32_t MillisecondsPerMinute = kDefaultMillisecondsPerMinute;
float GameplaySpeed = 1.0f;
std::int32_t WeatherChoice = 0;
bool FreezeWeather = false;
float WindSpeed = 0.0f;
std::int32_t SnowCoverage = 0;
bool HideHudAll = false;
bool HideMiniMap = false;
bool HideCrosshair = false;
bool DisableNewAustinSniper = false;
bool DisableGuarmaSniper = false;
bool AlwaysPerfectPelts = false;
bool GiantPeds = false;
bool TinyPeds = false;
bool PedsRiseUp = false;
// These starting steps last only until the first WorldTick, which sets all five from the state of
// WorldChanges.
std::int32_t ClockStep = 1;
std::int32_t MillisecondsStep = 1000;
float GameplaySpeedStep = 0.01f;
float WindSpeedStep = 0.5f;
std::int32_t SnowStep = 1;
bool WeatherFrozenInGame = false;

namespace {

// The last position in WeatherTable: 23 entries give 22. Position 0 is "Random", so real weathers
// are 1 to 22.
constexpr std::int32_t kHighestWeather = static_cast<std::int32_t>(WeatherTable.size()) - 1;
constexpr int kSkinnablePedType = 28;
constexpr int kPerfectPelt = 2;
constexpr int kRisePushes = 5;
constexpr float kRiseForce = 25.0f;
constexpr float kGiantScale = 3.0f;
constexpr float kTinyScale = 0.5f;
constexpr float kNaturalScale = 1.0f;

// Seconds have no row and so no range in world.h; they are clamped here instead. An hour of 30
// goes out as 23, a second of 75 as 59.
void SetGameClock(std::int32_t hour, std::int32_t minute, std::int32_t second) {
    SetClockTime(GameHour(hour), GameMinute(minute), std::clamp(second, 0, 59));
}

// The weather stays frozen in the game until it is told otherwise: while the
// freeze applies it is told so every frame, and once when it stops applying.
void ApplyFreezeWeather() {
    // Turning WorldChanges off ends the freeze too. WeatherFrozenInGame then lets the release go
    // out once: the first frame sends 0 and clears the flag, and later frames send nothing.
    if (FreezeWeather && WorldChanges) {
        SetWeatherTypeFrozen(1);
        WeatherFrozenInGame = true;
    } else if (WeatherFrozenInGame) {
        SetWeatherTypeFrozen(0);
        WeatherFrozenInGame = false;
    }
}

// Sends one of the two calls every time and remembers nothing, so a switch turned off shows its
// component again at the next WorldTick.
void ApplyHudPart(bool hidden, Hash component) {
    if (hidden) HideHudComponent(component);
    else ShowHudComponent(component);
}

// Keeps an invisible sniper away by writing the game timer into its script
// global, when the host gives the global's address.
void HoldOffSniper(int global) {
    // The timer is widened with its sign to fill the whole 64-bit slot. It keeps advancing, so
    // WorldTick has to repeat the write every frame.
    std::uint64_t* slot = getGlobalPtr(global);
    if (slot == nullptr) return;
    *slot = static_cast<std::uint64_t>(static_cast<std::int64_t>(GameTimer()));
}

void PerfectPelt(Ped ped) {
    if (PedType(ped) != kSkinnablePedType) return;
    SetPedDamageCleanliness(ped, kPerfectPelt);
    SetPedQuality(ped, kPerfectPelt);
}

void RiseUp(Ped ped) {
    // Only dead humans rise; living peds and dead animals are left alone.
    if (!IsEntityDead(ped) || !IsPedHuman(ped)) return;
    SetEntityCollision(ped, 0, 0);
    SetEntityCompletelyDisableCollision(ped, 0, 1);
    // Five pushes of 25 make 125 upwards for each body in each frame while the switch is on.
    for (int i = 0; i < kRisePushes; ++i)
        ApplyForceToEntity(ped, 1, 0.0f, 0.0f, kRiseForce, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 0, 0);
}

// Every other ped at the given size; the player and his horse at the sizes
// their own rows chose, so those rows keep working while the switch is on.
void ResizeWorldPeds(float scale, Ped playerPed, Ped horse) {
    // ForEachWorldPed skips the player but not the horse, so the horse's own size has to be set
    // after this loop or the world's scale would stay on it.
    ForEachWorldPed([scale](Ped ped) { SetPedScale(ped, scale); });
    SetPedScale(playerPed, kPlayerScaleRange.Nearest(PlayerScale));
    // The frame ends with the player and the horse at their own rows' sizes.
    SetPedScale(horse, kHorseScaleRange.Nearest(HorseScale));
}

// Peds the trainer spawned get back the scale they were spawned with.
void ResetWorldPedSizes() {
    ForEachWorldPed([](Ped ped) { SetPedScale(ped, SpawnedPedScale(ped)); });
}

// Only stores the number. WorldTick sends it to the game, every frame while WorldChanges is on.
void SaveMillisecondsPerMinute() { StoredWorldMsPerMinute.Save(); }

}  // namespace

// These six use the same range objects as the rows, so changing a range in world.h moves the row's
// limits and the game's together.
std::int32_t GameHour(std::int32_t hour) { return kHourRange.Nearest(hour); }
std::int32_t GameMinute(std::int32_t minute) { return kMinuteRange.Nearest(minute); }
std::int32_t GameMillisecondsPerMinute(std::int32_t ms) { return kMsPerMinuteRange.Nearest(ms); }
std::int32_t GameSnowLevel(std::int32_t level) { return kSnowRange.Nearest(level); }
float GameSpeedFactor(float speed) { return kGameplaySpeedRange.Nearest(speed); }
float GameWindSpeed(float speed) { return kWindSpeedRange.Nearest(speed); }

void ReadWorldHotkey() { WorldChangesHotkeyBinding.Load(); }

void WorldChangesHotkeyTick() {
    // Acting on release means that holding the key down switches once, not once per frame.
    if (!HotkeyJustReleased(WorldChangesHotkey)) return;
    WorldChanges = !WorldChanges;
    Notify(WorldChanges ? "~italic~~t8~World Changes Enabled!" : "~italic~~t8~World Changes Disabled!");
}

void WorldTick() {
    // The clock as the rows show it: a pass that counts shows nothing.
    if (!CountingPass()) {
        ClockHour = ClockHours();
        ClockMinute = ClockMinutes();
        ClockSecond = ClockSeconds();
    }
    const Player player = PlayerIndex();
    const Ped playerPed = PlayerPed();
    const Ped horse = SaddleHorseOf(player);

    if (WorldChanges) {
        SetMillisecondsPerGameMinute(GameMillisecondsPerMinute(MillisecondsPerMinute));
        MillisecondsStep = 1000;
        GameplaySpeedStep = 0.01f;
        ClockStep = 1;
        WindSpeedStep = 0.5f;
        SnowStep = 1;
    } else {
        // MillisecondsPerMinute itself is kept, because it is a stored setting. The game gets 2000
        // meanwhile, and the chosen rate returns with the switch.
        SetMillisecondsPerGameMinute(kDefaultMillisecondsPerMinute);
        // Has to come before the pause step below, so that a paused clock runs again in the frame
        // the switch goes off.
        PauseClock = false;
        MillisecondsStep = 0;
        GameplaySpeedStep = 0.0f;
        ClockStep = 0;
        GameplaySpeed = 1.0f;
        // Only the row goes back to "Random"; no weather call is sent here.
        WeatherChoice = 0;
        SetTimeScale(GameplaySpeed);
        // ApplyFreezeWeather, further down, sees this in the same frame and releases the weather.
        FreezeWeather = false;
        WindSpeed = 0.0f;
        SetWindSpeed(WindSpeed);
        WindSpeedStep = 0.0f;
        SnowStep = 0;
    }

    // Pausing means writing back the time read at the top of this function. If 12:00:05 was read,
    // 12:00:05 is set again, so the read must come first.
    if (PauseClock) SetGameClock(ClockHour, ClockMinute, ClockSecond);
    ApplyFreezeWeather();
    ApplyHudPart(HideHudAll, kHudAll);
    ApplyHudPart(HideMiniMap, kHudMiniMap);
    ApplyHudPart(HideCrosshair, kHudCrosshair);
    if (DisableNewAustinSniper) HoldOffSniper(kNewAustinSniperGlobal);
    if (DisableGuarmaSniper) HoldOffSniper(kGuarmaSniperGlobal);
    if (AlwaysPerfectPelts) ForEachWorldPed(PerfectPelt);
    // With both on, every size Giant would set is set again by Tiny before the
    // game runs a step: only Tiny's reach the game, so only Tiny's are sent.
    if (GiantPeds && !TinyPeds) ResizeWorldPeds(kGiantScale, playerPed, horse);
    if (TinyPeds) ResizeWorldPeds(kTinyScale, playerPed, horse);
    if (PedsRiseUp) ForEachWorldPed(RiseUp);
}

// Must send at once, because the next read-back replaces the globals. Moving the hour from 9 to 10
// at 9:45:30 sets 10:45:00.
void SetClockFromRows() {
    if (WorldChanges) SetGameClock(ClockHour, ClockMinute, 0);
}

// If the local time can't be had, the clock is left alone. A leap second of 60 is cut to 59 by
// SetGameClock.
void UseSystemTime() {
    std::tm now{};
    if (!LocalCalendarTime(now)) return;
    if (WorldChanges) SetGameClock(now.tm_hour, now.tm_min, now.tm_sec);
}

void ApplyGameplaySpeed() {
    if (WorldChanges) SetTimeScale(GameSpeedFactor(GameplaySpeed));
}

void ApplyWeather() {
    if (!WorldChanges) return;
    // "Random" has hash 0, which names no weather, so it takes a call of its own.
    if (WeatherChoice == 0) {
        SetRandomWeatherType(1, 1);
    } else if (WeatherChoice > 0 && WeatherChoice <= kHighestWeather) {
        // The same hash fills both weather places, so there is no second weather to blend in.
        // Position 2, "Rain", sends 0x54A69840 twice.
        const Hash weather = WeatherTable[static_cast<std::size_t>(WeatherChoice)].hash;
        SetCurrentWeatherState(weather, weather, 0.0f, 1);
    }
}

void ApplyWind() {
    if (WorldChanges) SetWindSpeed(GameWindSpeed(WindSpeed));
    // The wind takes the player's heading at the moment the row acts and does not follow later
    // turns. This is sent even while WorldChanges is off.
    SetWindDirection(EntityHeading(PlayerPed()));
}

void ApplySnow() {
    if (WorldChanges) SetSnowCoverageType(GameSnowLevel(SnowCoverage));
}

void RevealMap() {
    Notify("~italic~~t8~Map Revealed!");
    SetMinimapHideFow(1);
    RevealMinimapFow(0);
}

// Needed only on the way off, since WorldTick does the resizing while on. If Tiny Peds is still
// on, the next WorldTick sets 0.5 again after this reset.
void GiantPedsChanged() {
    if (!GiantPeds) ResetWorldPedSizes();
}

void TinyPedsChanged() {
    if (!TinyPeds) ResetWorldPedSizes();
}

void DeleteWorldEntity(Entity entity) {
    // The claim comes first because the game deletes an entity for a script that owns it.
    SetEntityAsMissionEntity(entity, 1, 1);
    Entity copy = entity;  // the game clears the handle it deletes
    DeleteEntity(&copy);
}

// The player is spared by ForEachWorldPed, but his horse is a ped like the others and is not.
void ClearWorldPeds() { ForEachWorldPed(DeleteWorldEntity); }

void ClearWorldVehicles() { ForEachWorldVehicle(DeleteWorldEntity); }

void WorldOptionsPage() {
    Subtitle("World Options");
    // The clock as the rows show it: a pass that counts shows nothing.
    if (!CountingPass()) {
        ClockHour = ClockHours();
        ClockMinute = ClockMinutes();
        ClockSecond = ClockSeconds();
    }
    ToggleOption("World Changes (Time & Weather)", &WorldChanges, [] {});
    BreakOption("Time Options");
    // While WorldChanges is off the step is 0, so the row stays in place but cannot move the
    // value.
    IntOption("Hour", &ClockHour, kHourRange.min, kHourRange.max, ClockStep, SetClockFromRows);
    IntOption("Minute", &ClockMinute, kMinuteRange.min, kMinuteRange.max, ClockStep, SetClockFromRows);
    Option("System Time", &OptionPressed, UseSystemTime, kNoTarget);
    ToggleOption("Pause Clock", &PauseClock, [] {});
    IntOption("Milliseconds Per Minute", &MillisecondsPerMinute, kMsPerMinuteRange.min, kMsPerMinuteRange.max,
              MillisecondsStep, SaveMillisecondsPerMinute);
    FloatOption("Gameplay Speed", &GameplaySpeed, kGameplaySpeedRange.min, kGameplaySpeedRange.max, GameplaySpeedStep,
                ApplyGameplaySpeed);
    BreakOption("Weather Options");
    // Must precede the row below, which indexes the table with this value; 23 would read past the
    // end and becomes 22.
    WeatherChoice = std::clamp(WeatherChoice, 0, kHighestWeather);
    ListOption("Change Weather", WeatherTable[static_cast<std::size_t>(WeatherChoice)].name, &WeatherChoice,
               kHighestWeather, ApplyWeather);
    // An empty action is enough for switches like this one, because WorldTick looks at the flag
    // every frame.
    ToggleOption("Freeze Weather", &FreezeWeather, [] {});
    FloatOption("Wind Speed", &WindSpeed, kWindSpeedRange.min, kWindSpeedRange.max, WindSpeedStep, ApplyWind);
    IntOption("Snow Coverage", &SnowCoverage, kSnowRange.min, kSnowRange.max, SnowStep, ApplySnow);
    BreakOption("Display Options");
    SubmenuOption("Screen FX", ScreenFX);
    ToggleOption("Hide Hud : All", &HideHudAll, [] {});
    ToggleOption("Hide Hud : Only Mini Map", &HideMiniMap, [] {});
    ToggleOption("Hide Hud : Only Crosshair", &HideCrosshair, [] {});
    Option("Reveal Map", &OptionPressed, RevealMap, kNoTarget);
    BreakOption("Misc Options");
    // Rows given a Binding instead of a plain bool are the ones kept in the settings file.
    ToggleOption("Disable New Austin Invisible Sniper", StoredWorldDisableNaInvisibleSniper);
    ToggleOption("Disable Guarma Invisible Sniper", &DisableGuarmaSniper, [] {});
    ToggleOption("Always Perfect Pelts", StoredWorldAlwaysPerfectPelts);
    ToggleOption("Giant Peds", &GiantPeds, GiantPedsChanged);
    ToggleOption("Tiny Peds", &TinyPeds, TinyPedsChanged);
    Option("Clear World Peds", &OptionPressed, ClearWorldPeds, kNoTarget);
    Option("Clear World Vehicles", &OptionPressed, ClearWorldVehicles, kNoTarget);
    ToggleOption("Peds Rise Up", &PedsRiseUp, [] {});
}
