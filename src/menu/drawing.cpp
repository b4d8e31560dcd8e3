#include "menu/drawing.h"

#include <cstdio>

#include "host/natives/graphics.h"
#include "host/natives/txd.h"
#include "menu/menu_state.h"
#include "menu/text.h"
#include "settings/ini.h"
#include "settings/layout.h"

MenuColour TitleBoxColour{0, 0, 0, 255};
MenuColour BackgroundColour{0, 0, 0, 150};
MenuColour MainTextColour{255, 255, 255, 255};
MenuColour SubtitleTextColour{255, 255, 255, 255};
MenuColour SelectedTextColour{0, 0, 0, 255};
MenuColour OptionBreakColour{255, 255, 255, 240};
MenuColour ScrollerColour{255, 255, 255, 255};
MenuColour SubtitleBoxColour{255, 0, 0, 255};
MenuColour OptionCountBoxColour{0, 0, 0, 255};
float PosX = 0.03f;
float PosY = 0.04f;

namespace {
constinit const IniReader MenuReader(SettingsPath);

// The colour sections in the order they are read, with the colour each fills.
struct ColourBinding {
    const ColourSection& section;
    MenuColour& colour;
};
const ColourBinding kLoadOrder[] = {
    {kTitleBoxColour, TitleBoxColour},         {kBackgroundColour, BackgroundColour},
    {kMainTextColour, MainTextColour},         {kSelectedTextColour, SelectedTextColour},
    {kScrollerColour, ScrollerColour},         {kOptionBreakColour, OptionBreakColour},
    {kSubtitleBoxColour, SubtitleBoxColour},   {kOptionCountBoxColour, OptionCountBoxColour},
    {kSubtitleTextColour, SubtitleTextColour},
};

void DrawRect(float y, float height, const MenuColour& c) {
    DrawRectangle(PosX + 0.1f, y, 0.255f, height, c.Red, c.Green, c.Blue, c.Opacity);
}

void DrawCounterArrow(float y, float rotation) {
    DrawSpriteTexture("menu_textures", "selection_arrow_right", PosX + 0.1f, y, 0.008f, 0.013f, rotation,
                      MainTextColour.Red, MainTextColour.Green, MainTextColour.Blue, 255);
}
}  // namespace

void LoadMenuSettings() {
    // All 36 colour keys are read before any colour changes.
    MenuColour read[std::size(kLoadOrder)];
    for (std::size_t i = 0; i < std::size(kLoadOrder); ++i) {
        const ColourSection& s = kLoadOrder[i].section;
        read[i].Red = MenuReader.ReadInt(s.section, "Red", s.red);
        read[i].Green = MenuReader.ReadInt(s.section, "Green", s.green);
        read[i].Blue = MenuReader.ReadInt(s.section, "Blue", s.blue);
        read[i].Opacity = MenuReader.ReadInt(s.section, "Opacity", s.opacity);
    }
    const float x = MenuReader.Read(settings::MenuPositionX, float{});
    const float y = MenuReader.Read(settings::MenuPositionY, float{});
    for (std::size_t i = 0; i < std::size(kLoadOrder); ++i) kLoadOrder[i].colour = read[i];
    PosX = x;
    PosY = y;
}

void DrawMenu() {
    BeginTextFrame();
    if (CurrentSubmenu == Closed) return;
    for (const char* dictionary : {"menu_textures", "scoretimer_textures"}) {
        if (!HasTextureDictLoaded(dictionary)) RequestTextureDict(dictionary, 0);
    }
    DrawMenuFrame();
    DrawScroller();
    UpdateHeldDirection();
}

void DrawMenuFrame() {
    const float v = static_cast<float>(OptionCount > kVisibleRows ? kVisibleRows : OptionCount);
    const float c = (v + 1.0f) * kRowHeight + 0.086f;

    DrawRect(PosY + 0.0375f, 0.083f, TitleBoxColour);
    ResetTextStyle();
    SetTextCentred(true);
    SetTextScale(0.8f, 0.9f);
    DrawTitleText("Dustveil", PosX + 0.1f, PosY + 0.013f);
    DrawRect(PosY + 0.0915f, 0.025f, SubtitleBoxColour);
    DrawRect(PosY + v * kRowHeight / 2.0f + 0.104f, v * kRowHeight, BackgroundColour);
    DrawRect(PosY + c, 0.0345f, OptionCountBoxColour);

    if (CurrentOption == 1) {
        DrawCounterArrow(c + PosY + 0.001f, 90.0f);
    } else if (CurrentOption == OptionCount) {
        DrawCounterArrow(c + PosY - 0.002f, 270.0f);
    } else {
        DrawCounterArrow(c + PosY - 0.006f, 270.0f);
        DrawCounterArrow(c + PosY + 0.007f, 90.0f);
    }

    ResetTextStyle();
    SetTextScale(0.0f, 0.27f);
    SetTextColour({MainTextColour.Red, MainTextColour.Green, MainTextColour.Blue, 255});
    char counter[32];
    std::snprintf(counter, sizeof counter, "%u of %u", CurrentOption, OptionCount);
    DrawText(counter, PosX - 0.02f, c - 0.0124f + PosY);
}

void DrawScroller() {
    const float s = static_cast<float>(CurrentOption > kVisibleRows ? kVisibleRows : CurrentOption);
    DrawSpriteTexture("generic_textures", "selection_box_bg_1d", PosX + 0.1f, s * kRowHeight + 0.0865f + PosY, 0.255f,
                      kRowHeight, 0.0f, ScrollerColour.Red, ScrollerColour.Green, ScrollerColour.Blue,
                      ScrollerColour.Opacity);
}
