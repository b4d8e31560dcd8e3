#pragma once
// The parts of the open menu that belong to no row, and the menu's look.
#include <cstdint>

#include "menu/style.h"
#include "settings/binding.h"
#include "settings/layout.h"

struct MenuColour {
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    std::int32_t Opacity = 0;
};

// The nine colours, by ColourId, starting at the layout's defaults.
extern MenuColour Colours[ColourCount];
inline MenuColour& TitleBoxColour = Colours[colour::TitleBox];
inline MenuColour& SubtitleBoxColour = Colours[colour::SubtitleBox];
inline MenuColour& SubtitleTextColour = Colours[colour::SubtitleText];
inline MenuColour& BackgroundColour = Colours[colour::Background];
inline MenuColour& MainTextColour = Colours[colour::MainText];
inline MenuColour& SelectedTextColour = Colours[colour::SelectedText];
inline MenuColour& ScrollerColour = Colours[colour::Scroller];
inline MenuColour& OptionBreakColour = Colours[colour::OptionBreak];
inline MenuColour& OptionCountBoxColour = Colours[colour::OptionCountBox];
extern float PosX;
extern float PosY;

inline constexpr Binding MenuPositionXBinding{settings::MenuPositionX, PosX};
inline constexpr Binding MenuPositionYBinding{settings::MenuPositionY, PosY};

// Reads the nine colours from the settings file: all 36 keys before any colour changes.
void LoadMenuColours();

void DrawMenu();
void DrawMenuFrame();
void DrawScroller();

// Where the menu is drawn: PosX and PosY moved as little as keeps the whole
// box (title, 11 rows, the counter and the whole-name box) on the screen.
// The variables, the rows that edit them and the file keep what they hold.
float MenuX();
float MenuY();
// The counter box's centre below the menu's top, for the rows the page shows.
float CounterBoxY();
// The current row's whole label, and its whole value when that was cut too
// (null when not), in a box under the counter: up to four lines, the last
// cut should even they not hold it.
void DrawWholeName(const char* label, const char* value);
