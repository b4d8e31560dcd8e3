#pragma once
// Row hotkeys: any switch, action or page link of the menu on a key of the
// player's choosing. "Menu Bind" on a row asks for the key; with the menu
// closed, the key's release selects the row through a run of its page that
// draws nothing. Stored in [Row Hotkeys] as "Page : Row label=KEY" (on a page
// that shows one category of a list, "Page : Category : Row label=KEY"), the
// page named as the page table names it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "host/area.h"

// At most this many row hotkeys are read from the file; "Menu Bind" refuses more.
inline constexpr std::size_t kMaxRowHotkeys = 100;

// The areas whose hotkeys a new row hotkey must not take (with the menu's own keys).
void UseHotkeyAreas(std::span<const FeatureArea* const> areas);

// Re-reads [Row Hotkeys]; called after each change of the settings file.
void ReadRowHotkeys();

// A "Menu Bind" is waiting for its key: the menu's keys are taken by it.
bool RowKeyCaptureOpen();
// With the menu open, after its page ran: "Menu Bind" on the current row.
// True while a key is waited for, when the menu's own navigation must leave
// the keys alone.
bool RowHotkeyMenuInput();
// At the start of a frame, before any hotkey is looked at: the key waited
// for, taken (Back cancels; a key with an owner is refused and the wait goes on).
void RowKeyCaptureTick();
// Drops a wait for a key (the menu closed under it).
void CancelRowKeyCapture();
// With the menu closed: a bound key's release selects its row. Looks at no
// page, and at no binding, in a frame in which no key moved.
void RowHotkeysTick();

// The bindings read (those with a key).
std::size_t RowHotkeyCount();
// The i-th binding's name as the file holds it ("Player Options : God Mode") and its key code.
const char* RowHotkeyName(std::size_t i);
std::uint32_t RowHotkeyKey(std::size_t i);

// The "Row Hotkeys" page of "Menu Settings": one row per binding ("God Mode :
// F5"); selecting one removes it.
void RowHotkeysPage();

// For the load notice: the bindings whose page or category does not exist, or
// whose key is not a key, written into buffer ("" for none).
void RowHotkeyProblems(char* buffer, std::size_t size);
