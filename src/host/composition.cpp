// Each feature area declares its pages and stored settings in its own header;
// this file lists the areas and orders their per-frame calls. A new area adds
// its descriptor to kAreas and its calls to FeatureTick and PollSettings at
// their places; the build fails while any page id has no page.
#include "host/composition.h"

#include "features/animations/animations.h"
#include "features/horse/horse.h"
#include "features/peds/peds.h"
#include "features/player/model.h"
#include "features/player/player.h"
#include "features/player/wanted.h"
#include "features/teleport/teleport.h"
#include "features/vehicles/vehicles.h"
#include "features/weapons/weapons.h"
#include "features/world/world.h"
#include "host/load_notice.h"
#include "menu/drawing.h"
#include "menu/pages.h"
#include "menu/row_hotkeys.h"
#include "settings/file_watch.h"

namespace {

// In the order their stored settings load: the horse's first, then the menu's
// look, then the rest.
constexpr const FeatureArea* kAreas[] = {&HorseArea,    &MenuArea,   &PedArea,       &PlayerArea,
                                         &TeleportArea, &WantedArea, &WeaponArea,    &VehicleArea,
                                         &WorldArea,    &ModelArea,  &AnimationArea, &LoadNoticeArea};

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
    return table;
}
constexpr PageTable kPageTable = BuildPageTable();
static_assert(EachPositionHoldsItsOwnPage(kPageTable), "every page id needs exactly one page with a subtitle");

// Static initialisation, before the host calls DllMain: the menu gets its
// pages and every stored setting is read.
struct AtLoad {
    AtLoad() {
        UsePageTable(kPageTable);
        UseHotkeyAreas(kAreas);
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
    HorseTick();
    WeaponTick();
    TeleportTick();
    TeleportHotkeyTick();
    WorldChangesHotkeyTick();
    WorldTick();
    PruneSpawnedVehicles();
    PruneSpawnedPeds();
    UpdatePedPreview();
    ApplyBodyguardFormation();
    PruneBodyguards();
    ApplyScenarioHotkeys();
}

void PollSettings() {
    if (!SettingsFileChanged()) return;
    ReadMenuKeys();
    ReadTeleportHotkeys();
    ReadSavedPlaces();  // the first poll is the first read
    ReadWorldHotkey();
    RefreshPlayerStats();
    RefreshHorseStats();
    ReadScenarioHotkeys();
    ReadRowHotkeys();
    ArmLoadNotice(kAreas);
}
