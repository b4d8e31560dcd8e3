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
bool CountRow(float base, const char* label, bool heading) {
    RowCounter += 1;
    RowY = 0.0f;
    NoteRow(label, heading);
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
    DrawSpriteTexture(dictionary, name, PosX + kRowSpriteX, RowY + PosY + kRowSpriteDrop, width, height, 0.0f, c.Red,
                      c.Green, c.Blue, 255);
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

// Value rows start as a plain row with the shared pressed flag.
void ValueRowStart(const char* label) {
    OptionPressed = false;
    Option(label, &OptionPressed, [] {}, kNoTarget);
}

}  // namespace

bool RowVisible() { return MenuDrawOpen() && SlotOf(RowCounter) != 0; }

RowSpan VisibleSpan(std::size_t count) {
    // A pass that counts makes none of the rows, unless it looks for a label.
    if (CountingPass()) return {0, PassSeeksLabel() ? count : 0};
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
    if (FilterActive()) {
        // Formed on the stack each frame: the filter shows beside the page's name.
        char filtered[128];
        std::snprintf(filtered, sizeof filtered, "%s : %s", text, MenuFilter);
        DrawText(filtered, PosX + kCentreX, PosY + kSubtitleTextY);
        return;
    }
    DrawText(text, PosX + kCentreX, PosY + kSubtitleTextY);
}

void Option(const char* label, bool* pressed, Action action, SubmenuId target) {
    if (!CountRow(kOptionTop, label, false)) return;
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
    if (target != kNoTarget) DrawRowSprite("menu_textures", "selection_arrow_right", kArrowWidth, kArrowHeight);
    SetTextScale(0.0f, kLabelScale);
    DrawText(label, PosX + kLabelX, RowY + PosY);
}

void SubmenuOption(const char* label, SubmenuId target) { Option(label, &OptionPressed, [] {}, target); }

void ToggleOption(const char* label, bool* value, Action action) {
    ValueRowStart(label);
    if (OptionPressed) {
        *value = !*value;
        action();
    }
    if (!RowVisible()) return;
    DrawRowSprite("scoretimer_textures", *value ? "scoretimer_generic_tick" : "scoretimer_generic_cross", kTickWidth,
                  kTickHeight);
}

void IntOption(const char* label, std::int32_t* value, std::int32_t min, std::int32_t max, std::int32_t step,
               Action action) {
    ValueRowStart(label);
    if (!RowVisible()) return;
    DrawValueStyle();
    if (IsCurrentRow()) {
        if (OptionPressed) {
            const float typed = NumberEntry();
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
    DrawIntValue(*value, PosX + kValueX, RowY + PosY);
}

void FloatOption(const char* label, float* value, float min, float max, float step, Action action) {
    ValueRowStart(label);
    if (!RowVisible()) return;
    DrawValueStyle();
    if (IsCurrentRow()) {
        if (OptionPressed) {
            const float typed = NumberEntry();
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
    DrawFloatValue(*value, PosX + kValueX, RowY + PosY);
}

void ListOption(const char* label, const char* current, std::int32_t* index, std::int32_t highest, Action action) {
    ValueRowStart(label);
    if (!RowVisible()) return;
    DrawValueStyle();
    if (IsCurrentRow()) {
        if (OptionPressed) {
            action();
        } else if (RightPressed()) {
            *index = *index < highest ? *index + 1 : highest;
        } else if (LeftPressed()) {
            *index = *index > 0 ? *index - 1 : 0;
        }
    }
    DrawTextValue(current, PosX + kValueX, RowY + PosY);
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
    ValueRowStart(label);
    return IsCurrentRow() && OptionPressed;
}

void BreakOption(const char* label) {
    if (!CountRow(kBreakTop, label, true)) return;
    ResetTextStyle();
    SetTextCentred(true);
    SetTextColour(OptionBreakColour);
    // Navigation carries the cursor past a heading before the frame is drawn;
    // this is for a page whose rows moved under the cursor since.
    if (IsCurrentRow() && !InPagePass()) StepOffHeading();
    SetTextScale(0.0f, kBreakScale);
    char text[256];
    std::snprintf(text, sizeof text, "~italic~%s", label);
    DrawTitleText(text, PosX + kCentreX, RowY + PosY + kBreakTextDrop);
}

void TeleportOption(const char* label, float x, float y, float z) {
    ValueRowStart(label);
    if (!IsCurrentRow() || !OptionPressed) return;
    if (IsPedOnFoot(PlayerPed())) {
        ScreenTransition(label, [&] {
            SetEntityCoords(PlayerPed(), x, y, z, 0, 0, 0, 1);
            SetEntityCoords(VehiclePedIsUsing(PlayerPed()), x, y, z, 0, 0, 0, 1);
        });
        return;
    }
    if (IsPedOnMount(PlayerPed()) || IsPedInAnyVehicle(PlayerPed(), 1))
        SetVehicleCanBreak(VehiclePedIsUsing(PlayerPed()), 0);
    SetVehicleOnGroundProperly(VehiclePedIsUsing(PlayerPed()), 1.0f);
    ScreenTransition(label, [&] {
        SetEntityCoords(MountOf(PlayerPed()), x, y, z, 0, 0, 0, 1);
        SetEntityCoords(VehiclePedIsUsing(PlayerPed()), x, y, z, 0, 0, 0, 1);
    });
}
