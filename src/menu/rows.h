#pragma once
// The row kinds pages declare, one call per row, every frame. Each row counts
// itself, draws itself when it falls in the visible window of 11 rows, and
// reacts to select, left and right when it is the current row.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "menu/menu_state.h"
#include "menu/row_range.h"
#include "settings/binding.h"

// A row's action: a callable taking no arguments, borrowed for the length of
// the row call (so declaring rows allocates nothing).
class Action {
public:
    Action() = default;
    Action(void (*function)()) : function_(function) {}  // NOLINT: rows take plain functions
    template <typename F, typename = std::enable_if_t<std::is_class_v<std::remove_reference_t<F>> &&
                                                      !std::is_same_v<std::decay_t<F>, Action>>>
    Action(F&& f)  // NOLINT: and lambdas
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* o) { (*static_cast<std::remove_reference_t<F>*>(o))(); }) {}
    void operator()() const {
        if (function_ != nullptr) function_();
        else if (call_ != nullptr) call_(object_);
    }

private:
    void (*function_)() = nullptr;
    void* object_ = nullptr;
    void (*call_)(void*) = nullptr;
};

inline constexpr SubmenuId kNoTarget = static_cast<SubmenuId>(-1);

void Subtitle(const char* text);
void Option(const char* label, bool* pressed, Action action, SubmenuId target);
void SubmenuOption(const char* label, SubmenuId target);
void ToggleOption(const char* label, bool* value, Action action);
void IntOption(const char* label, std::int32_t* value, std::int32_t min, std::int32_t max, std::int32_t step,
               Action action);
void FloatOption(const char* label, float* value, float min, float max, float step, Action action);
void ListOption(const char* label, const char* current, std::int32_t* index, std::int32_t highest, Action action);
void BreakOption(const char* label);
// Stored rows: change the bound variable, run the action, then write the key.
void ToggleOption(const char* label, const Binding& stored, Action action = {});
// Its range is also what the feature gives the game (FloatRange::Nearest).
void FloatOption(const char* label, const Binding& stored, const FloatRange& range, float step);
// A plain row whose press the caller acts on: true in the frame it is chosen.
// Rows made from table entries use it to hand their entry to the action.
bool ChosenOption(const char* label);
void TeleportOption(const char* label, float x, float y, float z);
// The same move, then the player (or his mount or vehicle) turned to `heading`.
void TeleportOption(const char* label, float x, float y, float z, float heading);

// Whether the row just counted falls in the visible window.
bool RowVisible();

// The positions, within a run of `count` rows about to be declared, that fall
// in the visible window: [begin, end).
struct RowSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};
RowSpan VisibleSpan(std::size_t count);
// Counts rows without declaring them: they are outside the window.
void SkipRows(std::size_t count);
// Declares a long run of rows, row(i) for the i-th, as if each were declared:
// the rows outside the window are only counted, so a page of a thousand rows
// costs about what its visible ones do. The rows must not move the cursor
// (breaks do), since the window is fixed before the first of them.
template <typename Row>
void ClippedRows(std::size_t count, Row&& row) {
    const RowSpan visible = VisibleSpan(count);
    SkipRows(visible.begin);
    for (std::size_t i = visible.begin; i < visible.end; ++i) row(i);
    SkipRows(count - visible.end);
}
// A typed number as an integer row stores it: the fraction dropped, and the
// nearest of -2147483648 and 2147483647 for values outside the signed 32-bit
// range.
std::int32_t TypedInteger(float typed);
