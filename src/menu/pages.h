#pragma once
// The menu's own pages: the main page and the menu settings pages.
#include <cstdint>

#include "host/area.h"
#include "menu/drawing.h"
#include "menu/menu_state.h"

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

// The open/close key, re-read after each frame's wait.
inline constexpr Binding OpenKeyBinding{settings::OpenCloseTrainer, OpenKey};
void ReadOpenKey();

inline constexpr PageEntry MenuPages[] = {
    {MainMenu, "By Quennick", MainMenuPage},
    {Settings, "Settings", SettingsPage},
    {MenuColours, "Menu Colours", MenuColoursPage},
    {ColourOptions, "Colour Options", ColourOptionsPage},
};
inline constexpr const Binding* MenuLoaded[] = {&MenuPositionXBinding, &MenuPositionYBinding};
inline constexpr const Binding* MenuPolled[] = {&OpenKeyBinding};
inline constexpr FeatureArea MenuArea{"menu", MenuPages, MenuLoaded, MenuPolled};
