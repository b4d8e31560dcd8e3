/*
 * Keeps the address of the page table, runs the page function that CurrentSubmenu selects through
 * it, and defines the menu's own pages as sequences of row calls. UsePageTable has to come first:
 * until then no page runs and each subtitle reads as empty. The rows act while their page function
 * runs, changing Colours, PosX and PosY in place, and SaveMenuSettings later writes the settings
 * out. EditedColour links two pages: a colour row sets it and ColourOptionsPage edits what it
 * points to.
 */
#include "menu/pages.h"

#include <cstdio>

#include "host/transition.h"
#include "menu/page_pass.h"
#include "menu/page_table.h"
#include "menu/rows.h"
#include "menu/text.h"
#include "settings/ini.h"
#include "settings/layout.h"

MenuColour* EditedColour = nullptr;

namespace {
// Only the address is kept, so the table passed to UsePageTable must outlive its use here.
constinit const PageTable* Pages = nullptr;
}  // namespace

void UsePageTable(const PageTable& table) { Pages = &table; }

const char* PageSubtitle(SubmenuId id) {
    // Closed is left out as well as values past the end, because the table check allows its
    // subtitle to be null.
    return Pages != nullptr && id > Closed && id < SubmenuCount ? (*Pages)[id].subtitle : "";
}

void RunCurrentPage() {
    if (Pages == nullptr || CurrentSubmenu <= Closed || CurrentSubmenu >= SubmenuCount) return;
    const PageEntry& entry = (*Pages)[CurrentSubmenu];
    if (entry.page != nullptr) entry.page();
    else Subtitle(entry.subtitle);
}

void MainMenuPage() {
    Subtitle("By Quennick");
    SubmenuOption("Animation Options", AnimationOptions);
    SubmenuOption("Player Options", PlayerOptions);
    SubmenuOption("Horse Options", PlayerHorseOptions);
    SubmenuOption("Weapon options", WeaponOptions);
    SubmenuOption("Teleport options", TeleportOptions);
    SubmenuOption("Ped Options", PedOptions);
    SubmenuOption("Bodyguard Options", BodyguardOptions);
    SubmenuOption("Vehicle Options", VehicleOptions);
    SubmenuOption("World Options", WorldOptions);
    SubmenuOption("Menu Settings", Settings);
}

void SettingsPage() {
    Subtitle("Settings");
    Option("Fix No Mission Markers", &OptionPressed, FixMissionMarkers, kNoTarget);
    SubmenuOption("Menu Colours", MenuColours);
    FloatOption("Menu Position X", &PosX, 0.0f, 0.8f, 0.01f, [] {});
    FloatOption("Menu Position Y", &PosY, 0.0f, 0.9f, 0.01f, [] {});
    Option("Save Settings", &OptionPressed, SaveMenuSettings, kNoTarget);
    SubmenuOption("Row Hotkeys", RowHotkeys);
}

void MenuColoursPage() {
    Subtitle("Menu Colours");
    for (std::size_t id = 0; id < ColourCount; ++id) ColourOption(kColourSections[id].row, &Colours[id]);
}

void ColourOptionsPage() {
    // The subtitle names the colour edited, as its row on "Menu Colours" does.
    const bool named = EditedColour >= Colours && EditedColour < Colours + ColourCount;
    char subtitle[64];
    // The distance from the start of Colours is the index of the name: EditedColour at Colours + 2
    // shows kColourSections[2].row.
    if (named) std::snprintf(subtitle, sizeof subtitle, "Colour Options : %s", kColourSections[EditedColour - Colours].row);
    Subtitle(named ? subtitle : "Colour Options");
    // Reachable only through a colour row; should anything else open it, edit nothing.
    static MenuColour unbound;
    // What the rows change in unbound stays out of Colours, so SaveMenuSettings does not write it.
    MenuColour* colour = EditedColour != nullptr ? EditedColour : &unbound;
    IntOption("Red", &colour->Red, 0, 255, 1, [] {});
    IntOption("Green", &colour->Green, 0, 255, 1, [] {});
    IntOption("Blue", &colour->Blue, 0, 255, 1, [] {});
    IntOption("Opacity", &colour->Opacity, 0, 255, 1, [] {});
    Option("Save Settings", &OptionPressed, SaveMenuSettings, kNoTarget);
}

void ColourOption(const char* label, MenuColour* colour) {
    Option(label, &OptionPressed, [] {}, ColourOptions);
    // Option has just counted this row, so RowCounter is its number. Standing on the row is enough
    // to set the colour, before any press opens the page; a page pass must not change it.
    if (RowCounter == CurrentOption && !InPagePass()) EditedColour = colour;
}

void SaveMenuSettings() {
    const IniWriter writer(SettingsPath);
    for (const ColourId id : kColourSaveOrder) {
        const char* section = kColourSections[id].section;
        writer.WriteInt(section, "Red", Colours[id].Red);
        writer.WriteInt(section, "Green", Colours[id].Green);
        writer.WriteInt(section, "Blue", Colours[id].Blue);
        writer.WriteInt(section, "Opacity", Colours[id].Opacity);
    }
    MenuPositionXBinding.Save();
    MenuPositionYBinding.Save();
    Notify("~italic~~t8~Menu Settings Saved!");
}

void FixMissionMarkers() {
    ScreenTransition("Fixing Mission Markers", [] {});
}

void ReadMenuKeys() { LoadBindings(MenuPolled); }
