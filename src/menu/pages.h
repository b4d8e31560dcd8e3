#pragma once
// The page dispatcher and the menu's own pages.
#include "menu/drawing.h"
#include "menu/menu_state.h"

// Calls the page function of CurrentSubmenu; any other value calls nothing.
void RunCurrentPage();
// The subtitle of a page ("" for none).
const char* PageSubtitle(SubmenuId id);

void MainMenuPage();
void SettingsPage();
void MenuColoursPage();
void ColourOptionsPage();

// The colour that "Colour Options" edits: set by the colour rows.
extern MenuColour* EditedColour;
void ColourOption(const char* label, MenuColour* colour);
void SaveMenuSettings();
void FixMissionMarkers();
