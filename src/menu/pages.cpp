#include "menu/pages.h"

#include "features/player/player.h"
#include "features/player/wanted.h"
#include "features/teleport/teleport.h"
#include "features/weapons/weapons.h"
#include "host/transition.h"
#include "host/host_api.h"
#include "menu/rows.h"
#include "menu/text.h"
#include "settings/ini.h"
#include "settings/layout.h"

MenuColour* EditedColour = nullptr;

namespace {

constexpr const char* kSubtitles[SubmenuCount] = {
    "",                     "By Quennick",      "Settings",         "Menu Colours",     "Colour Options",
    "Player Options",       "Movement Style",   "Change Model",     "Wanted Options",   "Player Horse Options",
    "Spawn Horses",         "Weapon Options",   "Weapons",          "Ammo",             "Teleport Options",
    "Locations",            "World Options",    "Scenarios",        "Animation Options", "Play Emotes",
    "Animations",           "Ped Options",      "Select ped",       "Vehicle Options",  "Bodyguard Options",
    "Spawn Bodyguard",      "Bodyguard Weapon", "Screen FX",
};

// Pages whose area is not built yet show their subtitle alone.
void SubtitleOnlyPage() { Subtitle(PageSubtitle(CurrentSubmenu)); }

using PageFn = void (*)();
constexpr PageFn kPages[SubmenuCount] = {
    nullptr,           MainMenuPage,      SettingsPage,      MenuColoursPage,   ColourOptionsPage,
    PlayerOptionsPage, SubtitleOnlyPage,  SubtitleOnlyPage,  WantedOptionsPage, SubtitleOnlyPage,
    SubtitleOnlyPage,  WeaponOptionsPage, WeaponsPage,       AmmoPage,          TeleportOptionsPage,
    LocationsPage,     SubtitleOnlyPage,  SubtitleOnlyPage,  SubtitleOnlyPage,  SubtitleOnlyPage,
    SubtitleOnlyPage,  SubtitleOnlyPage,  SubtitleOnlyPage,  SubtitleOnlyPage,  SubtitleOnlyPage,
    SubtitleOnlyPage,  SubtitleOnlyPage,  SubtitleOnlyPage,
};

// The colour sections in the order "Save Settings" writes them.
struct SavedColour {
    const char* section;
    const MenuColour& colour;
};
const SavedColour kSaveOrder[] = {
    {"Title Box Background", TitleBoxColour}, {"Background", BackgroundColour},
    {"Main Text", MainTextColour},            {"Selected Text", SelectedTextColour},
    {"Scroller", ScrollerColour},             {"Option Break", OptionBreakColour},
    {"Subtitle Text", SubtitleTextColour},    {"Subtitle Box", SubtitleBoxColour},
    {"Option Count Box", OptionCountBoxColour},
};

}  // namespace

const char* PageSubtitle(SubmenuId id) { return id > Closed && id < SubmenuCount ? kSubtitles[id] : ""; }

void RunCurrentPage() {
    if (CurrentSubmenu > Closed && CurrentSubmenu < SubmenuCount) kPages[CurrentSubmenu]();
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
}

void MenuColoursPage() {
    Subtitle("Menu Colours");
    ColourOption("Title Box", &TitleBoxColour);
    ColourOption("Subtitle Box", &SubtitleBoxColour);
    ColourOption("Subtitle Text", &SubtitleTextColour);
    ColourOption("Background", &BackgroundColour);
    ColourOption("Main Text", &MainTextColour);
    ColourOption("Selected Text", &SelectedTextColour);
    ColourOption("Scroller", &ScrollerColour);
    ColourOption("Option Break", &OptionBreakColour);
    ColourOption("Option Count Box", &OptionCountBoxColour);
}

void ColourOptionsPage() {
    Subtitle("Colour Options");
    // Reachable only through a colour row; should anything else open it, edit nothing.
    static MenuColour unbound;
    MenuColour* colour = EditedColour != nullptr ? EditedColour : &unbound;
    IntOption("Red", &colour->Red, 0, 255, 1, [] {});
    IntOption("Green", &colour->Green, 0, 255, 1, [] {});
    IntOption("Blue", &colour->Blue, 0, 255, 1, [] {});
    IntOption("Opacity", &colour->Opacity, 0, 255, 1, [] {});
    Option("Save Settings", &OptionPressed, SaveMenuSettings, kNoTarget);
}

void ColourOption(const char* label, MenuColour* colour) {
    Option(label, &OptionPressed, [] {}, ColourOptions);
    if (RowCounter == CurrentOption) EditedColour = colour;
}

void SaveMenuSettings() {
    const IniWriter writer(SettingsPath);
    for (const SavedColour& c : kSaveOrder) {
        writer.WriteInt(c.section, "Red", c.colour.Red);
        writer.WriteInt(c.section, "Green", c.colour.Green);
        writer.WriteInt(c.section, "Blue", c.colour.Blue);
        writer.WriteInt(c.section, "Opacity", c.colour.Opacity);
    }
    writer.Write(settings::MenuPositionX, PosX);
    writer.Write(settings::MenuPositionY, PosY);
    Notify("~italic~~t8~Menu Settings Saved!");
}

void FixMissionMarkers() {
    BeginScreenTransition("Fixing Mission Markers");
    scriptWait(kTransitionMs);
    EndScreenTransition();
}
