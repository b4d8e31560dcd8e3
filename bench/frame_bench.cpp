// The trainer's own work per frame, over a host that answers natives from a
// flat table. Each benchmark reports, per frame: time, natives called, heap
// allocations and file opens in the game folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "counters.h"
#include "features/player/player.h"
#include "features/teleport/teleport.h"
#include "flat_host.h"
#include "host/main_loop.h"
#include "menu/drawing.h"
#include "menu/menu_state.h"
#include "settings/ini.h"
#include "settings/layout.h"
#include "settings/load.h"
#include "temp_folder.h"

namespace {

// One pass of the main loop.
void Frame() {
    DrawMenu();
    FeatureTick();
    MenuTick();
    scriptWait(0);
    PollSettings();
}

// A game folder whose settings file switches every stored toggle on.
void WriteEverythingOn(const TempFolder& folder) {
    std::string text = "[Toggles]\n";
    for (const Setting& s : AllSettings())
        if (s.kind == SettingKind::Bool && std::string(s.section) == section::Toggles) text += std::string(s.key) + "=True\n";
    text += "[Player Stats]\nSave Player Stats=True\n[Horse Stats]\nSave Horse Stats=True\n";
    folder.Write("Dustveil.ini", text);
}

void Measure(benchmark::State& state, const TempFolder& folder) {
    counters::FileOpens opens(folder.Path());
    for (int i = 0; i < 10; ++i) Frame();  // settle: first reads, pools filled
    opens.Take();
    const auto calls = flat::NativeCalls();
    const auto allocations = counters::Allocations();
    for (auto _ : state) Frame();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["natives/frame"] = static_cast<double>(flat::NativeCalls() - calls) / frames;
    state.counters["allocs/frame"] = static_cast<double>(counters::Allocations() - allocations) / frames;
    state.counters["opens/frame"] = static_cast<double>(opens.Take()) / frames;
}

void Reset() {
    CurrentSubmenu = Closed;
    flat::SetPeds(0);
    LoadSettings();
}

void MenuClosedDefaults(benchmark::State& state) {
    TempFolder folder;
    Reset();
    Measure(state, folder);
}
BENCHMARK(MenuClosedDefaults);

void MenuClosedEverythingOn255Peds(benchmark::State& state) {
    TempFolder folder;
    WriteEverythingOn(folder);
    Reset();
    flat::SetPeds(255);
    Measure(state, folder);
    Reset();
}
BENCHMARK(MenuClosedEverythingOn255Peds);

void MenuOpenOn(benchmark::State& state, SubmenuId page) {
    TempFolder folder;
    Reset();
    CurrentSubmenu = page;
    CurrentOption = 1;
    Measure(state, folder);
    CurrentSubmenu = Closed;
}
BENCHMARK_CAPTURE(MenuOpenOn, MainMenu, MainMenu);
BENCHMARK_CAPTURE(MenuOpenOn, Locations, Locations);
BENCHMARK_CAPTURE(MenuOpenOn, PlayerOptions, PlayerOptions);

// The per-frame settings polls: on an unchanged file (one look at its stamp),
// against re-reading the file every frame.
void PollsUnchangedFile(benchmark::State& state) {
    TempFolder folder;
    WriteEverythingOn(folder);
    counters::FileOpens opens(folder.Path());
    PollSettings();
    opens.Take();
    for (auto _ : state) PollSettings();
    state.counters["opens/frame"] = static_cast<double>(opens.Take()) / static_cast<double>(state.iterations());
}
BENCHMARK(PollsUnchangedFile);

void PollsRereadEveryFrame(benchmark::State& state) {
    TempFolder folder;
    WriteEverythingOn(folder);
    counters::FileOpens opens(folder.Path());
    for (auto _ : state) {
        ReadOpenKey();
        ReadTeleportHotkeys();
        RefreshPlayerStats();
    }
    state.counters["opens/frame"] = static_cast<double>(opens.Take()) / static_cast<double>(state.iterations());
}
BENCHMARK(PollsRereadEveryFrame);

}  // namespace

BENCHMARK_MAIN();
