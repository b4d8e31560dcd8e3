#pragma once
// Running the open page without showing it. A page pass calls the page's
// function with drawing, sounds, input and actions off: it counts the rows,
// notes which of them are headings and can find a row by its label. It runs
// when a page changes, never every frame, so that a page's first frame is
// drawn with its own row count and the cursor is carried past headings before
// a frame is drawn. Pages leave their own natives and one-shot state alone
// while a pass runs.
#include <cstddef>
#include <cstdint>
#include <span>

#include "menu/menu_state.h"

// What a row is, as it notes itself: only switches, actions and page links
// can be selected by a row hotkey.
enum class RowKind : std::uint8_t { Heading, Value, Switch, Action, Link };
constexpr bool TakesARowHotkey(RowKind kind) {
    return kind == RowKind::Switch || kind == RowKind::Action || kind == RowKind::Link;
}

// A pass is running: rows neither react to input nor act, and a page skips
// its own natives (those that only feed its actions) and one-shot state.
bool InPagePass();
// The pass that counts: nothing at all is drawn.
bool CountingPass();
// Rows and texts may draw: not in a counting pass, nor once the page run has
// waited (the frame it was drawing in is gone; the menu draws the next whole).
bool MenuDrawOpen();

// The counting pass is looking for a row (by label, entry or number): long
// runs of rows are made whole.
bool PassSeeksRow();

// The rows of the open page.
std::uint32_t CountPageRows();
// The number of the first row of the open page with this label; 0 for none.
std::uint32_t FindPageRow(const char* label);

// What a row is, to find it again once the page's rows have moved (a filter
// set or left): the catalogue entry it shows, when it shows one, and its label.
inline constexpr std::size_t kMarkLabelSize = 256;
struct RowMark {
    const void* entry = nullptr;
    char label[kMarkLabelSize] = {};
};
RowMark MarkOfRow(std::uint32_t row);
// The row of the open page showing the mark's entry, or else the first with
// its label; 0 for none. While it looks, SoughtEntry() names the entry, so a
// category page can choose the category that holds it.
std::uint32_t FindMarkedRow(const RowMark& mark);
const void* SoughtEntry();
// Called by a catalogue row just before it counts itself: the entry it shows.
void NoteRowEntry(const void* entry);
// Whether a row of the page last run or passed is a heading.
bool IsHeadingRow(std::uint32_t row);

// Reads a one-shot flag; only a live run uses it up.
bool TakeOneShot(bool& flag);

// Called by every row as it counts itself (RowCounter is its number).
void NoteRow(const char* label, RowKind kind);

// A page that shows one category of a list at a time notes the list and the
// variable that chooses it, as it runs.
struct PageCategories {
    std::span<const char* const> names;
    std::int32_t* choice = nullptr;
};
void NoteCategories(PageCategories categories);

// The run that selects a row for a row hotkey: the rows and the page act as
// in a live run, but nothing is drawn and only the current row is selected.
bool SelectingRow();

// The open page's current row, as a pass finds it: its kind and its label,
// copied into `label`; the page's categories in `categories`.
RowKind DescribeCurrentRow(char* label, std::size_t size, PageCategories& categories);
// The categories of a page other than the open one (none for most), through a
// counting pass; the menu's state is left as it was.
PageCategories CategoriesOfPage(SubmenuId page);

enum class RowSelection {
    Missing,        // no row of that label on the page now
    NotSelectable,  // a heading or a row with a value
    Done,           // selected; the menu is as it was (or where the row's action put it)
    Opened,         // a page link: the menu is open on its page
};
// Finds the row of this label on `page`, with `*choice` set to `category`
// first where the page has a category list, and selects it as Select would,
// with nothing drawn. The menu's state (and the category) is left as it was
// unless the row opens a page.
RowSelection SelectRowOnPage(SubmenuId page, std::int32_t* choice, std::int32_t category, const char* label);

// The menu's part of a frame, in MenuTick's order: before the frame is drawn,
// a new page (opened, changed, filtered) is counted and the cursor carried
// past headings; then the box, the page's own run, and, when something waited
// meanwhile, the whole menu once more without input.
void PrepareMenuFrame();
void DrawOpenMenu();
void RunLivePage();
bool MenuFrameWaited();
void RedrawMenu();
// Moves the cursor on past headings as BreakOption's own move would, when
// the headings noted are the open page's.
void CarryPastHeadings();
