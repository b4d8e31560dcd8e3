#pragma once
// The parts of the open menu that belong to no row, and the menu's look.
#include <cstdint>

struct MenuColour {
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    std::int32_t Opacity = 0;
};

extern MenuColour TitleBoxColour;
extern MenuColour BackgroundColour;
extern MenuColour MainTextColour;
extern MenuColour SubtitleTextColour;
extern MenuColour SelectedTextColour;
extern MenuColour OptionBreakColour;
extern MenuColour ScrollerColour;
extern MenuColour SubtitleBoxColour;
extern MenuColour OptionCountBoxColour;
extern float PosX;
extern float PosY;

inline constexpr std::uint32_t kVisibleRows = 11;
inline constexpr float kRowHeight = 0.035f;

// Reads the nine colours and the position from the settings file.
void LoadMenuSettings();

void DrawMenu();
void DrawMenuFrame();
void DrawScroller();
