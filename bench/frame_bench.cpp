// The trainer's own work per frame, over a host that answers natives from a
// flat table. Each benchmark reports, per frame: time, natives called, heap
// allocations and file opens in the game folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <fstream>
#include <string>

#include "counters.h"
#include "features/player/model.h"
#include "features/animations/animations.h"
#include "features/horse/horse.h"
#include "features/peds/peds.h"
#include "features/player/player.h"
#include "features/teleport/teleport.h"
#include "features/vehicles/vehicles.h"
#include "features/weapons/weapons.h"
#include "features/world/world.h"
#include "flat_host.h"
#include "host/composition.h"
#include "host/main_loop.h"
#include "menu/row_hotkeys.h"
#include "menu/search.h"
#include "menu/drawing.h"
#include "menu/menu_state.h"
#include "menu/pages.h"
#include "settings/ini.h"
#include "settings/layout.h"
#include "temp_folder.h"

namespace {

// One pass of the main loop, as the trainer's own loop runs it.
void Frame() { MainLoopPass(); }

// A game folder whose settings file switches every stored toggle on.
void WriteEverythingOn(const TempFolder& folder) {
    std::string text = "[Toggles]\n";
    for (const Setting& s : AllSettings())
        if (s.kind == SettingKind::Bool && std::string(s.section) == section::Toggles) text += std::string(s.key) + "=True\n";
    text += "[Player Stats]\nSave Player Stats=True\n[Horse Stats]\nSave Horse Stats=True\n";
    folder.Write("Dustveil.ini", text);
}

// Counts are taken over frames of their own after the timed loop.
template <typename F>
void Count(benchmark::State& state, F frame) {
    constexpr int kCounted = 200;
    const auto calls = flat::NativeCalls();
    const auto allocations = counters::Allocations();
    const auto opens = counters::FileOpens();
    for (int i = 0; i < kCounted; ++i) frame();
    const double natives = static_cast<double>(flat::NativeCalls() - calls) / kCounted;
    const double allocs = static_cast<double>(counters::Allocations() - allocations) / kCounted;
    const double opened = static_cast<double>(counters::FileOpens() - opens) / kCounted;
    state.counters["natives/frame"] = natives;
    state.counters["allocs/frame"] = allocs;
    state.counters["opens/frame"] = opened;
}

// Every switch on (the stored ones come from the settings file), and answers
// that keep the features busy: the player and the world's peds exist, the
// peds are lootable humans hurt by the player, models load, the player shoots.
void BusyWorld(bool busy) {
    const std::uint64_t yes = busy ? 1 : 0;
    for (const std::uint64_t hash : {
             0x096275889B8E0EE0ull,  // PLAYER_PED_ID
             0xD42BD6EB2E0F1677ull,  // DOES_ENTITY_EXIST
             0x8DE41E9902E85756ull,  // _IS_ENTITY_FULLY_LOOTED
             0x7B6E7BEC1143AC86ull,  // HAS_ENTITY_BEEN_DAMAGED_BY_ENTITY
             0xB980061DA992779Dull,  // IS_PED_HUMAN
             0x01FEE67DB37F59B2ull,  // IS_PED_ON_FOOT
             0x392C8D8E07B70EFCull,  // IS_MODEL_VALID
             0x1283B8B89DD5D1B6ull,  // HAS_MODEL_LOADED
             0x34616828CD07F1A1ull,  // IS_PED_SHOOTING
             0x6C4D0409BA1A2BC2ull,  // GET_PED_LAST_WEAPON_IMPACT_COORD
             0xB48050D326E9A2F3ull,  // _GET_SADDLE_HORSE_FOR_PLAYER
             0x460BC76A0E10655Eull,  // IS_PED_ON_MOUNT
             0x57E457CD2C0FC168ull,  // IS_PED_SPRINTING
             0xCEDABC5900A0BF97ull,  // IS_PED_JUMPING
             0x7D5B1F88E7504BBAull,  // IS_ENTITY_DEAD: every ped rises up
         })
        flat::SetResult(hash, yes);
    flat::SetResult(0xFF059E1E4C01E63C, busy ? 28 : 0);  // GET_PED_TYPE: every pelt is made perfect
    for (bool* on : {&CashDrop, &LightningAmmo, &FireAmmo, &ExplosiveAmmo, &TeleportGun, &ShrinkRay, &RapidFire,
                     &KnockOffHatGun, &HorseSuperJump, &WorldChanges, &PauseClock, &FreezeWeather, &HideHudAll, &HideMiniMap,
                     &HideCrosshair, &DisableGuarmaSniper, &GiantPeds, &TinyPeds, &PedsRiseUp})
        *on = busy;
}

// A world like the game's, each handle's answers fixed: the player (listed
// first) riding his horse (second) and firing, then 253 others: 168 humans (24
// dead, 12 riding, 16 in wagons), 30 horses and 55 other animals (15 dead);
// 255 in all, as many as the world list holds. Every switch on, as above.
namespace world {
constexpr int kFirst = 0x1000, kCount = 255;
constexpr int kHumansFrom = 2, kHorsesFrom = 170, kAnimalsFrom = 200;
int Index(const std::uint64_t* args) { return static_cast<int>(static_cast<std::int32_t>(args[0])) - kFirst; }
bool Listed(int i) { return i >= 0 && i < kCount; }
bool Human(int i) { return i == 0 || (i >= kHumansFrom && i < kHorsesFrom); }
bool Dead(int i) { return (i >= kHumansFrom && i < kHumansFrom + 24) || (i >= kAnimalsFrom && i < kAnimalsFrom + 15); }
bool Looted(int i) { return Dead(i) && (Human(i) ? i % 3 == 0 : i % 5 == 0); }
bool HurtByPlayer(int i) { return Dead(i) && i % 2 == 0; }
bool Riding(int i) { return i == 0 || (i >= kHumansFrom + 24 && i < kHumansFrom + 36); }
std::uint64_t Yes(bool b) { return b ? 1 : 0; }

// The natives answered per handle; every other answer is BusyWorld's.
const struct {
    std::uint64_t hash;
    flat::Answer answer;
} kAnswers[] = {
    {0xD42BD6EB2E0F1677ull, [](const std::uint64_t* a, std::size_t) { return Yes(Listed(Index(a))); }},  // DOES_ENTITY_EXIST
    {0x8DE41E9902E85756ull, [](const std::uint64_t* a, std::size_t) { return Yes(Looted(Index(a))); }},  // _IS_ENTITY_FULLY_LOOTED
    {0x7B6E7BEC1143AC86ull,  // HAS_ENTITY_BEEN_DAMAGED_BY_ENTITY
     [](const std::uint64_t* a, std::size_t) { return Yes(HurtByPlayer(Index(a)) && Index(a + 1) == 0); }},
    {0xB980061DA992779Dull, [](const std::uint64_t* a, std::size_t) { return Yes(Human(Index(a))); }},  // IS_PED_HUMAN
    {0xFF059E1E4C01E63Cull,  // GET_PED_TYPE
     [](const std::uint64_t* a, std::size_t) -> std::uint64_t { return Index(a) == 0 ? 0 : Human(Index(a)) ? 4 : 28; }},
    {0x7D5B1F88E7504BBAull, [](const std::uint64_t* a, std::size_t) { return Yes(Dead(Index(a))); }},  // IS_ENTITY_DEAD
    {0x460BC76A0E10655Eull, [](const std::uint64_t* a, std::size_t) { return Yes(Riding(Index(a))); }},  // IS_PED_ON_MOUNT
    {0x01FEE67DB37F59B2ull, [](const std::uint64_t* a, std::size_t) { return Yes(!Riding(Index(a))); }},  // IS_PED_ON_FOOT
};
}  // namespace world

void RealisticWorld(bool on) {
    BusyWorld(on);
    for (const auto& a : world::kAnswers) flat::SetAnswer(a.hash, on ? a.answer : nullptr);
    flat::SetResult(0x096275889B8E0EE0ull, on ? world::kFirst : 0);      // PLAYER_PED_ID
    flat::SetResult(0xB48050D326E9A2F3ull, on ? world::kFirst + 1 : 0);  // _GET_SADDLE_HORSE_FOR_PLAYER
    flat::SetResult(0xE7E11B8DCBED1058ull, on ? world::kFirst + 1 : 0);  // GET_MOUNT
    flat::SetResult(0x57E457CD2C0FC168ull, 0);                          // IS_PED_SPRINTING: he rides
    flat::SetResult(0xCEDABC5900A0BF97ull, 0);                          // IS_PED_JUMPING
    flat::SetPeds(on ? world::kCount : 0);
}

// Vehicles the page spawned, all still in the world: each frame prunes the
// whole list and the page counts it.
void SpawnedVehiclesExist(int count) {
    flat::SetResult(0xD42BD6EB2E0F1677ull, 1);  // DOES_ENTITY_EXIST
    for (int i = 1; i <= count; ++i) SpawnedVehicles.Add(0x1000 + i);
    LastSpawnedVehicle = SpawnedVehicles.At(SpawnedVehicles.Count() - 1);
}

// Twenty rows on keys of their own, none pressed: a closed-menu frame looks at
// no page and at no binding while no key moves.
void TwentyRowHotkeys() {
    const char* const rows[] = {
        "Player Options : God Mode", "Player Options : Infinite Stamina", "Player Options : Infinite Dead Eye",
        "Player Options : Clear Dead Eye", "Player Options : Infinite Cores", "Player Options : Restore Cores",
        "Player Options : Activate Overpowers", "Vehicle Options : Set On Ground", "Vehicle Options : Warp Into Vehicle",
        "Vehicle Options : Explode Vehicle", "Vehicle Options : Delete Last Spawned",
        "Vehicle Options : Delete All Spawned", "Vehicle Options : armoredCar01x", "Vehicle Options : armoredCar03x",
        "Change Model : Players : John Marston", "Change Model : Players : Arthur Morgan",
        "By Quennick : Teleport options", "By Quennick : Player Options", "Teleport Options : No Clip",
        "Settings : Save Settings"};
    const char* const keys[] = {"F1",  "F2",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F13", "F14",
                                "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};
    static_assert(std::size(rows) == 20 && std::size(keys) == 20);
    std::string text = "[Row Hotkeys]\n";
    for (std::size_t i = 0; i < std::size(rows); ++i) text += std::string(rows[i]) + "=" + keys[i] + "\n";
    std::ofstream("Dustveil.ini") << text;
    ReadRowHotkeys();
}

void Reset() {
    CurrentSubmenu = Closed;
    ClearFilter();
    SpawnedVehicles.handles.clear();
    LastSpawnedVehicle = 0;
    ModelCategoryChoice = 0;
    RealisticWorld(false);
    LoadSettings();
}

void RereadEverything() {
    ReadMenuKeys();
    ReadTeleportHotkeys();
    ReadWorldHotkey();
    RefreshPlayerStats();
    RefreshHorseStats();
    ReadScenarioHotkeys();
}

void OpenOn(SubmenuId page, std::uint32_t row = 1) {
    CurrentSubmenu = page;
    CurrentOption = row;
}

void FilterScenarios(const char* text) {
    std::snprintf(MenuFilter, sizeof MenuFilter, "%s", text);
    FilterPage = Scenarios;
    FilterGeneration += 1;
}

// Each scenario prepares the trainer in a fresh game folder and names the work
// of one frame.
struct Scenario {
    const char* name;
    bool everythingOn;
    void (*setUp)();
    void (*frame)();
};
const Scenario kScenarios[] = {
    {"MenuClosedDefaults", false, [] {}, Frame},
    {"MenuClosed20RowHotkeys", false, TwentyRowHotkeys, Frame},
    // The stress case: every question answered "yes", so every ped is looted,
    // pushed and cleared every frame, as no game frame does.
    {"MenuClosedEverythingOn255Peds", true, [] { BusyWorld(true); flat::SetPeds(255); }, Frame},
    {"MenuClosedEverythingOnGameWorld", true, [] { RealisticWorld(true); }, Frame},
    {"MenuOpenMainPage", false, [] { OpenOn(MainMenu); }, Frame},
    {"MenuOpenLocations", false, [] { OpenOn(Locations); }, Frame},
    {"MenuOpenPlayerOptions", false, [] { OpenOn(PlayerOptions); }, Frame},
    {"MenuOpenVehicleOptions114Spawned", false, [] { OpenOn(VehicleOptions); SpawnedVehiclesExist(114); }, Frame},
    // The longest page: "Story" on "Change Model", 291 rows over the whole ped table.
    {"MenuOpenChangeModelStory", false, [] { ModelCategoryChoice = 5; OpenOn(ChangeModel); }, Frame},
    // "Scenarios", the longest page (1,191 rows), at its top, middle and bottom.
    {"MenuOpenScenariosTop", false, [] { OpenOn(Scenarios); }, Frame},
    {"MenuOpenScenariosMiddle", false, [] { OpenOn(Scenarios, 596); }, Frame},
    {"MenuOpenScenariosBottom", false, [] { OpenOn(Scenarios, 1191); }, Frame},
    // A search on it: the matches are worked out once, not every frame.
    {"MenuOpenScenariosFiltered", false, [] { OpenOn(Scenarios, 6); FilterScenarios("SMOKE"); }, Frame},
    {"MenuOpenSpawnHorses", false, [] { OpenOn(SpawnHorses); }, Frame},
    {"MenuOpenWorldOptions", false, [] { OpenOn(WorldOptions); }, Frame},
    {"MenuOpenScreenFXLastRow", false, [] { OpenOn(ScreenFX); CurrentOption = 147; }, Frame},
    {"MenuOpenSelectPedUniqueMales", false, [] { PedCategoryChoice = 19; OpenOn(SelectPed); }, Frame},
    {"PollsUnchangedFile", true, [] { PollSettings(); }, PollSettings},
    {"PollsRereadEveryFrame", true, [] {}, RereadEverything},
};

// Runs in the scenario's own folder: the settings file the trainer sees.
struct Prepared {
    TempFolder folder;
    explicit Prepared(const Scenario& scenario) {
        if (scenario.everythingOn) WriteEverythingOn(folder);
        Reset();
        scenario.setUp();
        for (int i = 0; i < 10; ++i) scenario.frame();  // settle: first reads, pools filled
    }
    ~Prepared() { Reset(); }
};

void Run(benchmark::State& state, const Scenario& scenario) {
    Prepared prepared(scenario);
    for (auto _ : state) scenario.frame();
    Count(state, scenario.frame);
}

// The natives' public names, from the simulator's reference list.
std::map<std::uint64_t, std::string> NativeNames() {
    std::map<std::uint64_t, std::string> names;
    std::ifstream in(DUSTVEIL_NATIVES_TSV);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("0x", 0) != 0) continue;
        const auto tab = line.find('\t'), second = line.find('\t', tab + 1), third = line.find('\t', second + 1);
        names[std::strtoull(line.c_str(), nullptr, 16)] = line.substr(second + 1, third - second - 1);
    }
    return names;
}

// Switches whose share of a frame's calls is reported: what a frame calls
// less with the one switch off.
const struct {
    const char* name;
    bool* on;
} kFeatures[] = {
    {"Fast Loot", &FastLoot},         {"Infinite Fast Loot", &InfiniteFastLoot}, {"Fast Skin", &FastSkin},
    {"Infinite Fast Skin", &InfiniteFastSkin}, {"Perfect Pelts", &AlwaysPerfectPelts}, {"Giant Peds", &GiantPeds},
    {"Tiny Peds", &TinyPeds},         {"Rise Up", &PedsRiseUp},                 {"Cash Drop", &CashDrop},
    {"Explosive Ammo", &ExplosiveAmmo}, {"Fire Ammo", &FireAmmo},              {"Lightning Ammo", &LightningAmmo},
    {"Teleport Gun", &TeleportGun},   {"Shrink Ray", &ShrinkRay},               {"Rapid Fire", &RapidFire},
    {"Knock Off Hat Gun", &KnockOffHatGun}, {"Horse Super Jump", &HorseSuperJump}, {"World Changes", &WorldChanges},
};

std::uint64_t OneFrameCalls(const Scenario& scenario) {
    const auto before = flat::NativeCalls();
    scenario.frame();
    return flat::NativeCalls() - before;
}

// One frame's calls: in all, per native (most first) and per switch.
void ReportCalls(const Scenario& scenario) {
    Prepared prepared(scenario);
    flat::ResetPerNative();
    flat::CountPerNative(true);
    const std::uint64_t total = OneFrameCalls(scenario);
    flat::CountPerNative(false);
    std::printf("%s: %llu calls a frame\n", scenario.name, static_cast<unsigned long long>(total));
    flat::NativeCount counts[1024];
    const std::size_t n = flat::NativeCounts(counts, 1024);
    std::sort(counts, counts + n, [](const auto& a, const auto& b) { return a.calls > b.calls; });
    const auto names = NativeNames();
    for (std::size_t i = 0; i < n; ++i) {
        const auto name = names.find(counts[i].hash);
        std::printf("  %6llu  0x%016llX %s\n", static_cast<unsigned long long>(counts[i].calls),
                    static_cast<unsigned long long>(counts[i].hash), name != names.end() ? name->second.c_str() : "-");
    }
    std::printf("per switch (calls a frame less with it off):\n");
    for (const auto& feature : kFeatures) {
        if (!*feature.on) continue;
        *feature.on = false;
        scenario.frame();
        const std::uint64_t without = OneFrameCalls(scenario);
        *feature.on = true;
        scenario.frame();
        std::printf("  %6lld  %s\n", static_cast<long long>(total) - static_cast<long long>(without), feature.name);
    }
}

}  // namespace

// With "--calls SCENARIO", one frame's calls in all, per native and per
// switch.
// With "--frames SCENARIO N", runs N frames of one scenario and nothing else,
// for counting instructions under callgrind (scripts/bench-instructions.sh);
// "--list" names the scenarios, one a line.
int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const Scenario& scenario : kScenarios) std::printf("%s\n", scenario.name);
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--calls") {
        for (const Scenario& scenario : kScenarios)
            if (scenario.name == std::string(argv[2])) ReportCalls(scenario);
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--frames") {
        for (const Scenario& scenario : kScenarios) {
            if (scenario.name != std::string(argv[2])) continue;
            Prepared prepared(scenario);
            const long frames = std::atol(argv[3]);
            for (long i = 0; i < frames; ++i) scenario.frame();
            return 0;
        }
        std::fprintf(stderr, "no scenario '%s'\n", argv[2]);
        return 2;
    }
    for (const Scenario& scenario : kScenarios)
        benchmark::RegisterBenchmark(scenario.name, [&scenario](benchmark::State& state) { Run(state, scenario); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
