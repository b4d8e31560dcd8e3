#pragma once
// The menu's own pages: the main page and the menu settings pages.
#include <cstdint>

#include "host/area.h"
#include "menu/drawing.h"
#include "menu/menu_state.h"
#include "menu/row_hotkeys.h"

void MainMenuPage();
void SettingsPage();
void MenuColoursPage();
void ColourOptionsPage();

// The row of "Teleport Options" on the main page.
inline constexpr std::uint32_t kMainPageTeleportRow = 5;

// The colour that "Colour Options" edits: set by the colour rows.
extern MenuColour* EditedColour;
void ColourOption(const char* label, MenuColour* colour);
void SaveMenuSettings();
void FixMissionMarkers();

// The menu's keys, re-read when the settings file changes: the open/close key
// and one key per NavInput. A new input adds its binding here and to MenuPolled.
inline constexpr Binding OpenKeyBinding{settings::OpenCloseTrainer, OpenKey};
inline constexpr Binding MenuUpBinding{settings::MenuUp, NavKeys[NavUp]};
inline constexpr Binding MenuDownBinding{settings::MenuDown, NavKeys[NavDown]};
inline constexpr Binding MenuLeftBinding{settings::MenuLeft, NavKeys[NavLeft]};
inline constexpr Binding MenuRightBinding{settings::MenuRight, NavKeys[NavRight]};
inline constexpr Binding MenuSelectBinding{settings::MenuSelect, NavKeys[NavSelect]};
inline constexpr Binding MenuBackBinding{settings::MenuBack, NavKeys[NavBack]};
inline constexpr Binding MenuSearchBinding{settings::MenuSearch, NavKeys[NavSearch]};
inline constexpr Binding MenuBindBinding{settings::MenuBind, NavKeys[NavBind]};
void ReadMenuKeys();

inline constexpr PageEntry MenuPages[] = {
    {MainMenu, "By Quennick", MainMenuPage},
    {Settings, "Settings", SettingsPage},
    {MenuColours, "Menu Colours", MenuColoursPage},
    {ColourOptions, "Colour Options", ColourOptionsPage},
    {RowHotkeys, "Row Hotkeys", RowHotkeysPage},
};
// "Menu : Always Open On Main Page": set by hand in the file, read at load.
inline constexpr Binding AlwaysOpenOnMainPageBinding{settings::MenuAlwaysOpenOnMainPage, AlwaysOpenOnMainPage};
inline constexpr const Binding* MenuLoaded[] = {&MenuPositionXBinding, &MenuPositionYBinding,
                                                &AlwaysOpenOnMainPageBinding};
inline constexpr const Binding* MenuPolled[] = {&OpenKeyBinding,     &MenuUpBinding,     &MenuDownBinding, &MenuLeftBinding,
                                                &MenuRightBinding, &MenuSelectBinding, &MenuBackBinding,
                                                &MenuSearchBinding, &MenuBindBinding};
inline constexpr FeatureArea MenuArea{"menu", MenuPages, MenuLoaded, MenuPolled};
