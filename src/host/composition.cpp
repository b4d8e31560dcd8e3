// Each feature area declares its pages and stored settings in its own header;
// this file lists the areas and orders their per-frame calls. A new area adds
// its descriptor to kAreas, its pages replace their entries in kPagesToBuild,
// and its calls go into FeatureTick and PollSettings at their places.
#include "host/composition.h"

#include "features/peds/peds.h"
#include "features/player/player.h"
#include "features/player/wanted.h"
#include "features/teleport/teleport.h"
#include "features/weapons/weapons.h"
#include "menu/drawing.h"
#include "menu/pages.h"
#include "settings/file_watch.h"

namespace {

constexpr const FeatureArea* kAreas[] = {&MenuArea, &PedArea, &PlayerArea, &TeleportArea, &WantedArea, &WeaponArea};

// Pages whose areas are not built yet: they show their subtitle alone.
constexpr PageEntry kPagesToBuild[] = {
    {MovementStyle, "Movement Style", nullptr},
    {ChangeModel, "Change Model", nullptr},
    {PlayerHorseOptions, "Player Horse Options", nullptr},
    {SpawnHorses, "Spawn Horses", nullptr},
    {WorldOptions, "World Options", nullptr},
    {Scenarios, "Scenarios", nullptr},
    {AnimationOptions, "Animation Options", nullptr},
    {PlayEmotes, "Play Emotes", nullptr},
    {Animations, "Animations", nullptr},
    {VehicleOptions, "Vehicle Options", nullptr},
    {ScreenFX, "Screen FX", nullptr},
};

constexpr PageTable BuildPageTable() {
    PageTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {static_cast<SubmenuId>(i), "", nullptr};
    // A page listed twice, or under an id out of range, leaves a hole or a
    // wrong id that the check below turns into a build error.
    auto place = [&](const PageEntry& page) {
        if (page.id > Closed && page.id < SubmenuCount && table[page.id].subtitle[0] == '\0') table[page.id] = page;
        else table[0].id = SubmenuCount;
    };
    for (const FeatureArea* area : kAreas)
        for (const PageEntry& page : area->pages) place(page);
    for (const PageEntry& page : kPagesToBuild) place(page);
    return table;
}
constexpr PageTable kPageTable = BuildPageTable();
static_assert(EachPositionHoldsItsOwnPage(kPageTable), "every page id needs exactly one page with a subtitle");

// Static initialisation, before the host calls DllMain: the menu gets its
// pages and every stored setting is read.
struct AtLoad {
    AtLoad() {
        UsePageTable(kPageTable);
        LoadSettings();
    }
};
const AtLoad Loaded;

}  // namespace

std::span<const FeatureArea* const> FeatureAreas() { return kAreas; }
const PageTable& Pages() { return kPageTable; }

void LoadSettings() {
    LoadMenuColours();
    for (const FeatureArea* area : kAreas) LoadBindings(area->loaded);
}

void FeatureTick() {
    WantedTick();
    PlayerTick();
    WeaponTick();
    TeleportTick();
    TeleportHotkeyTick();
    PruneSpawnedPeds();
    UpdatePedPreview();
    ApplyBodyguardFormation();
    PruneBodyguards();
}

void PollSettings() {
    if (!SettingsFileChanged()) return;
    ReadOpenKey();
    ReadTeleportHotkeys();
    RefreshPlayerStats();
}
