#include "menu/drawing.h"

#include <cstdio>

#include "host/natives/graphics.h"
#include "host/natives/txd.h"
#include "menu/menu_state.h"
#include "menu/text.h"
#include "settings/ini.h"
#include "settings/layout.h"

namespace {
constexpr MenuColour DefaultColour(ColourId id) {
    const ColourSection& s = kColourSections[id];
    return {s.red, s.green, s.blue, s.opacity};
}
}  // namespace

MenuColour Colours[ColourCount] = {
    DefaultColour(colour::TitleBox),     DefaultColour(colour::SubtitleBox), DefaultColour(colour::SubtitleText),
    DefaultColour(colour::Background),   DefaultColour(colour::MainText),    DefaultColour(colour::SelectedText),
    DefaultColour(colour::Scroller),     DefaultColour(colour::OptionBreak), DefaultColour(colour::OptionCountBox),
};
float PosX = settings::MenuPositionX.floatDefault;
float PosY = settings::MenuPositionY.floatDefault;

namespace {
using namespace style;
constinit const IniReader MenuReader(SettingsPath);

void DrawRect(float y, float height, const MenuColour& c) {
    DrawRectangle(PosX + kCentreX, y, kWidth, height, c.Red, c.Green, c.Blue, c.Opacity);
}

void DrawCounterArrow(float y, float rotation) {
    DrawSpriteTexture("menu_textures", "selection_arrow_right", PosX + kCentreX, y, kCounterArrowWidth, kCounterArrowHeight, rotation,
                      MainTextColour.Red, MainTextColour.Green, MainTextColour.Blue, 255);
}
}  // namespace

void LoadMenuColours() {
    MenuColour read[ColourCount];
    for (const ColourId id : kColourLoadOrder) {
        const ColourSection& s = kColourSections[id];
        read[id].Red = MenuReader.ReadInt(s.section, "Red", s.red);
        read[id].Green = MenuReader.ReadInt(s.section, "Green", s.green);
        read[id].Blue = MenuReader.ReadInt(s.section, "Blue", s.blue);
        read[id].Opacity = MenuReader.ReadInt(s.section, "Opacity", s.opacity);
    }
    for (const ColourId id : kColourLoadOrder) Colours[id] = read[id];
}

void DrawMenu() {
    BeginTextFrame();
    if (CurrentSubmenu == Closed) return;
    for (const char* dictionary : {"menu_textures", "scoretimer_textures"}) {
        if (!HasTextureDictLoaded(dictionary)) RequestTextureDict(dictionary, 0);
    }
    // The box and the scroller come with the page, in MenuTick.
    UpdateHeldDirection();
}

void DrawMenuFrame() {
    const float v = static_cast<float>(OptionCount > kVisibleRows ? kVisibleRows : OptionCount);
    const float c = (v + 1.0f) * kRowHeight + kCounterBoxOffset;

    DrawRect(PosY + kTitleBoxY, kTitleBoxHeight, TitleBoxColour);
    ResetTextStyle();
    SetTextCentred(true);
    SetTextScale(kTitleScaleX, kTitleScaleY);
    DrawTitleText("Dustveil", PosX + kCentreX, PosY + kTitleTextY);
    DrawRect(PosY + kSubtitleBoxY, kSubtitleBoxHeight, SubtitleBoxColour);
    DrawRect(PosY + v * kRowHeight / 2.0f + kBackgroundTop, v * kRowHeight, BackgroundColour);
    DrawRect(PosY + c, kCounterBoxHeight, OptionCountBoxColour);

    if (CurrentOption == 1) {
        DrawCounterArrow(c + PosY + kCounterArrowOnFirst, 90.0f);
    } else if (CurrentOption == OptionCount) {
        DrawCounterArrow(c + PosY + kCounterArrowOnLast, 270.0f);
    } else {
        DrawCounterArrow(c + PosY + kCounterArrowUpper, 270.0f);
        DrawCounterArrow(c + PosY + kCounterArrowLower, 90.0f);
    }

    ResetTextStyle();
    SetTextScale(0.0f, kCounterScale);
    SetTextColour({MainTextColour.Red, MainTextColour.Green, MainTextColour.Blue, 255});
    char counter[32];
    std::snprintf(counter, sizeof counter, "%u of %u", CurrentOption, OptionCount);
    DrawText(counter, PosX + kLabelX, c - kCounterTextRaise + PosY);
}

void DrawScroller() {
    const float s = static_cast<float>(CurrentOption > kVisibleRows ? kVisibleRows : CurrentOption);
    DrawSpriteTexture("generic_textures", "selection_box_bg_1d", PosX + kCentreX, s * kRowHeight + kScrollerTop + PosY, kWidth,
                      kRowHeight, 0.0f, ScrollerColour.Red, ScrollerColour.Green, ScrollerColour.Blue,
                      ScrollerColour.Opacity);
}
