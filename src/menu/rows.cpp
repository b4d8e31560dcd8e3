#include "menu/rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>

#include "host/natives/entity.h"
#include "host/natives/graphics.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/vehicle.h"
#include "host/transition.h"
#include "host/host_api.h"
#include "menu/drawing.h"
#include "menu/fit.h"
#include "menu/page_pass.h"
#include "menu/search.h"
#include "menu/text.h"

namespace {
using namespace style;

std::uint32_t FirstVisibleRow() { return CurrentOption > kVisibleRows ? CurrentOption - (kVisibleRows - 1) : 1; }

// Slot of the row just counted (1 to 11), or 0 when it is outside the window.
std::uint32_t SlotOf(std::uint32_t row) {
    const std::uint32_t first = FirstVisibleRow();
    const std::uint32_t last = first + kVisibleRows - 1;
    return row >= first && row <= last ? row - first + 1 : 0;
}

bool IsCurrentRow() { return RowCounter == CurrentOption; }

// Counts a row, notes it and places it: false when it is not to be drawn (it
// falls outside the window, or a page pass or a wait keeps the menu from drawing).
bool CountRow(float base, const char* label, RowKind kind) {
    RowCounter += 1;
    RowY = 0.0f;
    NoteRow(label, kind);
    // A row hotkey's run makes the row it selects and draws nothing.
    if (SelectingRow()) return IsCurrentRow();
    if (!MenuDrawOpen()) return false;
    const std::uint32_t slot = SlotOf(RowCounter);
    if (slot == 0) return false;
    RowY = static_cast<float>(slot) * kRowHeight + base;
    return true;
}

void DrawValueStyle() {
    ResetTextStyle();
    SetTextColour(MainTextColour);
    SetTextCentred(true);
    if (IsCurrentRow()) SetTextColour(SelectedTextColour);
}

void DrawRowSprite(const char* dictionary, const char* name, float width, float height) {
    if (!MenuDrawOpen()) return;
    const MenuColour& c = IsCurrentRow() ? SelectedTextColour : MainTextColour;
    DrawSpriteTexture(dictionary, name, MenuX() + kRowSpriteX, RowY + MenuY() + kRowSpriteDrop, width, height, 0.0f,
                      c.Red, c.Green, c.Blue, 255);
}

// Room for a label that ends short of a sprite of this width, or of the box's side.
float LabelRoomBeside(float spriteWidth) {
    return (spriteWidth > 0.0f ? kRowSpriteX - spriteWidth / 2.0f - kTextGap : kTextRight) - kLabelX;
}

// Cuts are formed here on the stack: room for any text the row can hold, the dots included.
constexpr std::size_t kCutSize = 256;

// The label, cut to `room`; true when it was cut. The row's text style is set already.
bool DrawLabel(const char* label, float room) {
    SetTextScale(0.0f, kLabelScale);
    char shown[kCutSize];
    const bool cut = fit::FitText(shown, sizeof shown, label, kLabelScale, room);
    DrawText(shown, MenuX() + kLabelX, RowY + MenuY());
    return cut;
}

// A value row's label and "[ value ]" (`value` without its brackets): the
// value centred where values go while it fits there, else ending at the box's
// side, as wide as it needs up to its share of the row or what the label leaves.
void DrawLabelAndValue(const char* label, const char* value) {
    const float row = kTextRight - kLabelX;
    const float brackets = fit::TextWidth("[  ]", kTextScale);
    const float wanted = fit::TextWidth(value, kTextScale) + brackets;
    const float centred = 2.0f * (kTextRight - kValueX);
    char inner[kCutSize];
    bool valueCut = false;
    float valueWidth = wanted;
    float valueX = kValueX;
    if (wanted > centred) {
        const float labelLeaves = row - kTextGap - fit::TextWidth(label, kLabelScale);
        const float room = std::max({centred, row * kValueShare, labelLeaves});
        valueCut = fit::FitText(inner, sizeof inner, value, kTextScale, room - brackets);
        valueWidth = valueCut ? fit::TextWidth(inner, kTextScale) + brackets : wanted;
        valueX = kTextRight - valueWidth / 2.0f;
    }
    if (!valueCut) std::snprintf(inner, sizeof inner, "%s", value);
    const float valueLeft = valueX - valueWidth / 2.0f;
    const bool labelCut = DrawLabel(label, valueLeft - kTextGap - kLabelX);
    DrawValueStyle();
    char shown[kCutSize + 4];
    std::snprintf(shown, sizeof shown, "[ %s ]", inner);
    DrawText(shown, MenuX() + valueX, RowY + MenuY());
    if (IsCurrentRow() && (labelCut || valueCut)) DrawWholeName(label, valueCut ? value : nullptr);
}

// Steps a value towards a bound. The comparison comes before the step, so a
// step that does not divide the range can overshoot by less than a step; the
// next press brings it back to the bound. A value typed or read past the other
// bound comes back to that bound in one press.
std::int32_t StepUp(std::int32_t value, std::int32_t min, std::int32_t max, std::int32_t step) {
    if (value < min) return min;
    if (value >= max) return max;
    const std::int64_t next = static_cast<std::int64_t>(value) + step;
    return next > INT32_MAX ? INT32_MAX : next < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(next);
}
std::int32_t StepDown(std::int32_t value, std::int32_t min, std::int32_t max, std::int32_t step) {
    if (value > max) return max;
    if (value <= min) return min;
    const std::int64_t next = static_cast<std::int64_t>(value) - step;
    return next > INT32_MAX ? INT32_MAX : next < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(next);
}

}  // namespace

bool RowVisible() { return MenuDrawOpen() && SlotOf(RowCounter) != 0; }

RowSpan VisibleSpan(std::size_t count) {
    // A pass that counts makes none of the rows, unless it looks for one.
    if (CountingPass()) return {0, PassSeeksRow() ? count : 0};
    // Row numbers as the next rows will count themselves, in 64 bits so that no count wraps.
    const std::uint64_t firstOfRun = std::uint64_t{RowCounter} + 1;
    const std::uint64_t first = FirstVisibleRow();
    const std::uint64_t last = first + kVisibleRows - 1;
    const std::uint64_t n = count;
    RowSpan span;
    span.begin = static_cast<std::size_t>(first > firstOfRun ? std::min(first - firstOfRun, n) : 0);
    span.end = static_cast<std::size_t>(last >= firstOfRun ? std::min(last - firstOfRun + 1, n) : 0);
    if (span.end < span.begin) span.end = span.begin;
    return span;
}

void SkipRows(std::size_t count) { RowCounter += static_cast<std::uint32_t>(count); }

std::int32_t TypedInteger(float typed) {
    // Dropping the fraction of a value outside the range has no defined result: a number past
    // either end is taken as that end, so "very large" never turns into "most negative".
    // 2147483648 is the first float past the top; every float above -2147483904 converts.
    if (typed >= 2147483648.0f) return INT32_MAX;
    if (typed <= -2147483648.0f) return INT32_MIN;
    return static_cast<std::int32_t>(typed);
}

void Subtitle(const char* text) {
    ResetTextStyle();
    SetTextCentred(true);
    SetTextScale(0.0f, kSubtitleScale);
    SetTextColour(SubtitleTextColour);
    // Formed on the stack each frame: the filter shows beside the page's name,
    // and the whole is cut to the box (centred, so as far from either side).
    char whole[kCutSize];
    if (FilterActive()) std::snprintf(whole, sizeof whole, "%s : %s", text, MenuFilter);
    else std::snprintf(whole, sizeof whole, "%s", text);
    char shown[kCutSize];
    fit::FitText(shown, sizeof shown, whole, kSubtitleScale, 2.0f * (kTextRight - kCentreX));
    DrawText(shown, MenuX() + kCentreX, MenuY() + kSubtitleTextY);
}

namespace {
// A row's start: counted (its label noted for a pass that looks for it), its
// text colour set and, on the current row, a select press taken. False when
// the row is outside the window.
bool StartRow(const char* label, bool* pressed, const Action& action, SubmenuId target, RowKind kind) {
    if (!CountRow(kOptionTop, label, kind)) return false;
    ResetTextStyle();
    SetTextColour(MainTextColour);
    if (IsCurrentRow()) {
        SetTextColour(SelectedTextColour);
        if (SelectPressed()) {
            *pressed = true;
            action();
            if (target != kNoTarget) PendingSubmenu = target;
        }
    }
    return true;
}

// The label of a row with a sprite of this width at its end (0 for none),
// the whole label under the counter when the current row's is cut.
void DrawRowLabel(const char* label, float spriteWidth) {
    if (DrawLabel(label, LabelRoomBeside(spriteWidth)) && IsCurrentRow()) DrawWholeName(label, nullptr);
}

// Value rows count themselves and take select with the shared pressed flag;
// the label is drawn with the value, once the value is known.
bool ValueRowStart(const char* label, RowKind kind) {
    OptionPressed = false;
    return StartRow(label, &OptionPressed, [] {}, kNoTarget, kind);
}

// The start of a row with a value of its own: one Left and Right change, or a switch.
bool OwnValueRowStart(const char* label, RowKind kind = RowKind::Value) {
    const bool visible = ValueRowStart(label, kind);
    if (IsCurrentRow()) CurrentRowHasValue = true;
    return visible;
}
}  // namespace

void Option(const char* label, bool* pressed, Action action, SubmenuId target) {
    if (!StartRow(label, pressed, action, target, target != kNoTarget ? RowKind::Link : RowKind::Action)) return;
    if (target != kNoTarget) DrawRowSprite("menu_textures", "selection_arrow_right", kArrowWidth, kArrowHeight);
    DrawRowLabel(label, target != kNoTarget ? kArrowWidth : 0.0f);
}

void SubmenuOption(const char* label, SubmenuId target) { Option(label, &OptionPressed, [] {}, target); }

void ToggleOption(const char* label, bool* value, Action action) {
    const bool visible = OwnValueRowStart(label, RowKind::Switch);
    if (visible) DrawRowLabel(label, kTickWidth);
    if (OptionPressed) {
        *value = !*value;
        action();
    }
    if (!visible) return;
    DrawRowSprite("scoretimer_textures", *value ? "scoretimer_generic_tick" : "scoretimer_generic_cross", kTickWidth,
                  kTickHeight);
}

void IntOption(const char* label, std::int32_t* value, std::int32_t min, std::int32_t max, std::int32_t step,
               Action action) {
    if (!OwnValueRowStart(label)) return;
    if (IsCurrentRow()) {
        if (OptionPressed) {
            const float typed = NumberEntry(label, min, max, true);
            if (std::isfinite(typed)) {  // cancelled, no number, "nan" or "inf": keep the value, run nothing
                *value = TypedInteger(typed);
                action();
            }
        } else if (RightPressed()) {
            *value = StepUp(*value, min, max, step);
            action();
        } else if (LeftPressed()) {
            *value = StepDown(*value, min, max, step);
            action();
        }
    }
    char shown[16];
    std::snprintf(shown, sizeof shown, "%i", *value);
    DrawLabelAndValue(label, shown);
}

void FloatOption(const char* label, float* value, float min, float max, float step, Action action) {
    if (!OwnValueRowStart(label)) return;
    if (IsCurrentRow()) {
        if (OptionPressed) {
            const float typed = NumberEntry(label, min, max, false);
            if (std::isfinite(typed)) {
                *value = typed;
                action();
            }
        } else if (RightPressed()) {
            // As the integer rows; a value that is no number compares false and goes to the bound.
            if (*value < min) *value = min;
            else if (*value < max) *value += step;
            else *value = max;
            action();
        } else if (LeftPressed()) {
            if (*value > max) *value = max;
            else if (*value > min) *value -= step;
            else *value = min;
            action();
        }
    }
    char shown[64];  // the widest float, 39 digits and a sign, with its two decimals
    std::snprintf(shown, sizeof shown, "%0.2f", static_cast<double>(*value));
    DrawLabelAndValue(label, shown);
}

void ListOption(const char* label, const char* current, std::int32_t* index, std::int32_t highest, Action action) {
    if (!OwnValueRowStart(label)) return;
    if (IsCurrentRow()) {
        if (OptionPressed) {
            action();
        } else if (RightPressed()) {
            *index = *index < highest ? *index + 1 : highest;
        } else if (LeftPressed()) {
            *index = *index > 0 ? *index - 1 : 0;
        }
    }
    DrawLabelAndValue(label, current != nullptr ? current : "");
}

void ToggleOption(const char* label, const Binding& stored, Action action) {
    ToggleOption(label, stored.boolVariable(), [&] {
        action();
        stored.Save();
    });
}

void FloatOption(const char* label, const Binding& stored, const FloatRange& range, float step) {
    FloatOption(label, stored.floatVariable(), range.min, range.max, step, [&] { stored.Save(); });
}

bool ChosenOption(const char* label) {
    if (ValueRowStart(label, RowKind::Action)) DrawRowLabel(label, 0.0f);
    return IsCurrentRow() && OptionPressed;
}

void BreakOption(const char* label) {
    if (!CountRow(kBreakTop, label, RowKind::Heading)) return;
    ResetTextStyle();
    SetTextCentred(true);
    SetTextColour(OptionBreakColour);
    // Navigation carries the cursor past a heading before the frame is drawn;
    // this is for a page whose rows moved under the cursor since.
    if (IsCurrentRow() && !InPagePass()) StepOffHeading();
    SetTextScale(0.0f, kBreakScale);
    char shown[kCutSize];
    fit::FitText(shown, sizeof shown, label, kBreakScale, 2.0f * (kTextRight - kCentreX), fit::Face::Bold);
    char text[kCutSize + 16];
    std::snprintf(text, sizeof text, "~italic~%s", shown);
    DrawTitleText(text, MenuX() + kCentreX, RowY + MenuY() + kBreakTextDrop);
}

namespace {
// A location row: the player, or what carries him, moved behind the dark
// screen; with a heading, turned to it once placed, before the screen clears.
void TeleportRow(const char* label, float x, float y, float z, const float* heading) {
    if (ValueRowStart(label, RowKind::Action)) DrawRowLabel(label, 0.0f);
    if (!IsCurrentRow() || !OptionPressed) return;
    if (IsPedOnFoot(PlayerPed())) {
        ScreenTransition(label, [&] {
            SetEntityCoords(PlayerPed(), x, y, z, 0, 0, 0, 1);
            SetEntityCoords(VehiclePedIsUsing(PlayerPed()), x, y, z, 0, 0, 0, 1);
            if (heading != nullptr) SetEntityHeading(PlayerPed(), *heading);
        });
        return;
    }
    if (IsPedOnMount(PlayerPed()) || IsPedInAnyVehicle(PlayerPed(), 1))
        SetVehicleCanBreak(VehiclePedIsUsing(PlayerPed()), 0);
    SetVehicleOnGroundProperly(VehiclePedIsUsing(PlayerPed()), 1.0f);
    ScreenTransition(label, [&] {
        SetEntityCoords(MountOf(PlayerPed()), x, y, z, 0, 0, 0, 1);
        SetEntityCoords(VehiclePedIsUsing(PlayerPed()), x, y, z, 0, 0, 0, 1);
        if (heading != nullptr) {
            const Ped ped = PlayerPed();
            SetEntityHeading(IsPedOnMount(ped) ? MountOf(ped) : VehiclePedIsUsing(ped), *heading);
        }
    });
}
}  // namespace

void TeleportOption(const char* label, float x, float y, float z) { TeleportRow(label, x, y, z, nullptr); }

void TeleportOption(const char* label, float x, float y, float z, float heading) {
    TeleportRow(label, x, y, z, &heading);
}
