/*
 * Draws the parts of the menu around its rows, and the box that spells out a cut name. Every
 * position is an offset from MenuX and MenuY, and the heights follow OptionCount up to
 * kVisibleRows. DrawMenu does the groundwork of a frame, while the frame, scroller and name box
 * are separate calls that read CurrentOption and OptionCount, so the page must have settled those
 * first.
 */
#include "menu/drawing.h"

#include <cstdio>
#include <cstring>

#include "host/natives/graphics.h"
#include "host/natives/txd.h"
#include "menu/fit.h"
#include "menu/menu_state.h"
#include "menu/page_pass.h"
#include "menu/text.h"
#include "settings/ini.h"
#include "settings/layout.h"

namespace {
constexpr MenuColour DefaultColour(ColourId id) {
    const ColourSection& s = kColourSections[id];
    return {s.red, s.green, s.blue, s.opacity};
}
}  // namespace

// Entries are positional: each must stand at the index of its ColourId, because the named
// references and LoadMenuColours index by id.
MenuColour Colours[ColourCount] = {
    DefaultColour(colour::TitleBox),     DefaultColour(colour::SubtitleBox), DefaultColour(colour::SubtitleText),
    DefaultColour(colour::Background),   DefaultColour(colour::MainText),    DefaultColour(colour::SelectedText),
    DefaultColour(colour::Scroller),     DefaultColour(colour::OptionBreak), DefaultColour(colour::OptionCountBox),
};
float PosX = settings::MenuPositionX.floatDefault;
float PosY = settings::MenuPositionY.floatDefault;

namespace {
using namespace style;
// constinit makes the build fail unless the reader is constant-initialised, so it is ready before
// any dynamic initialiser runs.
constinit const IniReader MenuReader(SettingsPath);

// The nearest of lo to hi; lo for a value that is no number.
float Within(float value, float lo, float hi) { return value > hi ? hi : value >= lo ? value : lo; }

// `y` is the rectangle's centre, not its top edge.
void DrawRect(float y, float height, const MenuColour& c) {
    DrawRectangle(MenuX() + kCentreX, y, kWidth, height, c.Red, c.Green, c.Blue, c.Opacity);
}

void DrawCounterArrow(float y, float rotation) {
    DrawSpriteTexture("menu_textures", "selection_arrow_right", MenuX() + kCentreX, y, kCounterArrowWidth, kCounterArrowHeight, rotation,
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
    // Only ids in kColourLoadOrder are copied; one left out of it would keep its present colour.
    for (const ColourId id : kColourLoadOrder) Colours[id] = read[id];
}

void DrawMenu() {
    // Stands before the closed check, so it runs in frames with the menu closed too.
    BeginTextFrame();
    if (CurrentSubmenu == Closed) return;
    for (const char* dictionary : {"menu_textures", "scoretimer_textures"}) {
        // Does not wait for the load: the request is repeated on each call until the dictionary is
        // there.
        if (!HasTextureDictLoaded(dictionary)) RequestTextureDict(dictionary, 0);
    }
    // The box and the scroller come with the page, in MenuTick.
    UpdateHeldDirection();
}

// The lower bound puts the box's left edge at 0, the upper one its right edge at 1.
float MenuX() { return Within(PosX, -kBoxLeft, 1.0f - kBoxRight); }

float MenuY() { return Within(PosY, -kBoxTop, 1.0f - kBoxBottom); }

// Three options give four row heights plus the offset; beyond kVisibleRows the box stops moving
// down.
float CounterBoxY() {
    const float v = static_cast<float>(OptionCount > kVisibleRows ? kVisibleRows : OptionCount);
    return (v + 1.0f) * kRowHeight + kCounterBoxOffset;
}

void DrawMenuFrame() {
    const float menuX = MenuX(), menuY = MenuY();
    const float v = static_cast<float>(OptionCount > kVisibleRows ? kVisibleRows : OptionCount);
    // Measured from the menu's top, so each use below adds menuY.
    const float c = CounterBoxY();

    DrawRect(menuY + kTitleBoxY, kTitleBoxHeight, TitleBoxColour);
    ResetTextStyle();
    SetTextCentred(true);
    SetTextScale(kTitleScaleX, kTitleScaleY);
    DrawTitleText("Dustveil", menuX + kCentreX, menuY + kTitleTextY);
    DrawRect(menuY + kSubtitleBoxY, kSubtitleBoxHeight, SubtitleBoxColour);
    // Rectangles are placed by their centre, so this goes down half the height to keep the top
    // edge fixed: four rows put the centre two rows below kBackgroundTop.
    DrawRect(menuY + v * kRowHeight / 2.0f + kBackgroundTop, v * kRowHeight, BackgroundColour);
    DrawRect(menuY + c, kCounterBoxHeight, OptionCountBoxColour);

    // The first row gets only the 90 degree arrow, the last only the 270 degree one, the rest
    // both. A page with a single row takes this first branch.
    if (CurrentOption == 1) {
        DrawCounterArrow(c + menuY + kCounterArrowOnFirst, 90.0f);
    } else if (CurrentOption == OptionCount) {
        DrawCounterArrow(c + menuY + kCounterArrowOnLast, 270.0f);
    } else {
        DrawCounterArrow(c + menuY + kCounterArrowUpper, 270.0f);
        DrawCounterArrow(c + menuY + kCounterArrowLower, 90.0f);
    }

    // The title above set centring and its own scale, so the style starts afresh for the counter.
    ResetTextStyle();
    SetTextScale(0.0f, kCounterScale);
    SetTextColour({MainTextColour.Red, MainTextColour.Green, MainTextColour.Blue, 255});
    char counter[32];
    std::snprintf(counter, sizeof counter, "%u of %u", CurrentOption, OptionCount);
    DrawText(counter, menuX + kLabelX, c - kCounterTextRaise + menuY);
}

void DrawScroller() {
    const float menuX = MenuX(), menuY = MenuY();
    // Options count from 1. Past kVisibleRows the scroller stays on the bottom row.
    const float s = static_cast<float>(CurrentOption > kVisibleRows ? kVisibleRows : CurrentOption);
    DrawSpriteTexture("generic_textures", "selection_box_bg_1d", menuX + kCentreX, s * kRowHeight + kScrollerTop + menuY, kWidth,
                      kRowHeight, 0.0f, ScrollerColour.Red, ScrollerColour.Green, ScrollerColour.Blue,
                      ScrollerColour.Opacity);
}

// Walks the text twice: once to count the lines and size the box, then again to draw them over it.
void DrawWholeName(const char* label, const char* value) {
    // Not in a pass that draws nothing, nor after a wait that left the frame to a redraw.
    if (!MenuDrawOpen()) return;
    char whole[256];
    if (value != nullptr) std::snprintf(whole, sizeof whole, "%s : %s", label, value);
    else std::snprintf(whole, sizeof whole, "%s", label);
    const float space = kTextRight - kLabelX;
    // Lines as they will break, to size the box to them.
    std::size_t lengths[kNameLines] = {};
    int lines = 0;
    // LineLength gives at least one character for text that is not empty, so `rest` moves on each
    // round.
    for (const char* rest = whole; *rest != '\0' && lines < kNameLines; ++lines) {
        lengths[lines] = fit::LineLength(rest, kNameScale, space);
        rest += lengths[lines];
    }
    // The counter box's bottom edge: its centre plus half its height.
    const float top = MenuY() + CounterBoxY() + kCounterBoxHeight / 2.0f;
    const float height = static_cast<float>(lines) * kNameLineHeight + 2.0f * kNamePadding;
    DrawRect(top + height / 2.0f, height, OptionCountBoxColour);
    ResetTextStyle();
    SetTextScale(0.0f, kNameScale);
    SetTextColour({MainTextColour.Red, MainTextColour.Green, MainTextColour.Blue, 255});
    const char* rest = whole;
    for (int i = 0; i < lines; ++i) {
        char line[sizeof whole];
        const float y = top + kNamePadding + static_cast<float>(i) * kNameLineHeight;
        // The last line takes all that remains, not just its measured length, so text needing a
        // fifth line ends the fourth with dots.
        if (i + 1 == lines) {
            fit::FitText(line, sizeof line, rest, kNameScale, space);  // the rest, cut if even now too long
        } else {
            // The length was measured inside `whole`, and `line` is the same size, so the
            // terminator has room.
            std::memcpy(line, rest, lengths[i]);
            line[lengths[i]] = '\0';
            rest += lengths[i];
        }
        DrawText(line, MenuX() + kLabelX, y);
    }
}
