#include "menu/search.h"

#include <cstdio>
#include <cstring>

#include "menu/page_pass.h"
#include "menu/rows.h"
#include "menu/page_table.h"
#include "menu/text.h"

char MenuFilter[kFilterLength + 1] = {};
SubmenuId FilterPage = Closed;
std::uint32_t FilterGeneration = 0;

namespace {

// Catalogue pages: category lists, scenarios, screen effects, horses, vehicles, weapons.
constexpr SubmenuId kSearchablePages[] = {SelectPed, SpawnBodyguard, ChangeModel,  Scenarios, ScreenFX,
                                          SpawnHorses, VehicleOptions, Weapons,    Ammo,      BodyguardWeapon};

// Each row's answer for the current filter, by the address of its label.
struct Remembered {
    const char* label;
    bool shown;
};
constexpr std::size_t kRememberedSlots = 4096;  // a power of two, well above the longest catalogue
Remembered RememberedRows[kRememberedSlots] = {};
std::uint32_t RememberedGeneration = 0;

bool LandPending = false;
std::uint32_t FirstMatchRow = 0;

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

void ChangeFilter(SubmenuId page, const char* text) {
    CopyText(MenuFilter, sizeof MenuFilter, text);
    FilterPage = MenuFilter[0] != '\0' ? page : Closed;
    FilterGeneration += 1;
}

}  // namespace

bool HoldsText(const char* text, const char* part) {
    if (part == nullptr || part[0] == '\0') return true;
    if (text == nullptr) return false;
    for (; *text != '\0'; ++text) {
        std::size_t i = 0;
        while (part[i] != '\0' && AsciiLower(text[i]) == AsciiLower(part[i])) ++i;
        if (part[i] == '\0') return true;
    }
    return false;
}

bool SearchablePage(SubmenuId id) {
    for (SubmenuId page : kSearchablePages)
        if (page == id) return true;
    return false;
}

bool FilterActive() { return MenuFilter[0] != '\0' && FilterPage == CurrentSubmenu; }

void ClearFilter() {
    if (MenuFilter[0] == '\0' && FilterPage == Closed) return;
    ChangeFilter(Closed, "");
}

void LeaveFilter() {
    if (!FilterActive()) return;
    // Its mark is read while the filter still shows the row, and looked for once it is gone.
    const RowMark mark = MarkOfRow(CurrentOption);
    ChangeFilter(Closed, "");
    const std::uint32_t row = FindMarkedRow(mark);
    if (row != 0) {
        CurrentOption = row;
        return;
    }
    // A row the whole page lacks ("No match"): the nearest row there is.
    const std::uint32_t rows = CountPageRows();
    if (CurrentOption > rows) CurrentOption = rows > 0 ? rows : 1;
}

void StartSearch() {
    char prompt[96];
    std::snprintf(prompt, sizeof prompt, "Search %s", PageSubtitle(CurrentSubmenu));
    const char* typed = KeyboardEntry("", MenuFilter, static_cast<int>(kFilterLength), prompt);
    if (typed == nullptr) return;  // cancelled: the page stays as it was
    if (typed[0] == '\0') return LeaveFilter();
    ChangeFilter(CurrentSubmenu, typed);
    LandPending = MenuFilter[0] != '\0';
    FirstMatchRow = 0;
}

bool FilterShows(const char* label, const char* gameName) {
    if (!FilterActive()) return true;
    if (RememberedGeneration != FilterGeneration) {
        std::memset(RememberedRows, 0, sizeof RememberedRows);
        RememberedGeneration = FilterGeneration;
    }
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(label) >> 3) & (kRememberedSlots - 1);
    for (std::size_t probes = 0; probes < kRememberedSlots; ++probes, slot = (slot + 1) & (kRememberedSlots - 1)) {
        Remembered& r = RememberedRows[slot];
        if (r.label == label) return r.shown;
        if (r.label == nullptr) {
            r = {label, HoldsText(label, MenuFilter) || HoldsText(gameName, MenuFilter)};
            return r.shown;
        }
    }
    return HoldsText(label, MenuFilter) || HoldsText(gameName, MenuFilter);
}

void NoteCatalogueRow(const void* entry) {
    if (LandPending && FirstMatchRow == 0) FirstMatchRow = RowCounter + 1;
    NoteRowEntry(entry);
}

void NoMatchRow(bool anyShown) {
    if (anyShown || !FilterActive()) return;
    // The filter is at most kFilterLength letters: the row is formed whole on the stack.
    char label[kFilterLength + 20];
    std::snprintf(label, sizeof label, "No match for '%s'", MenuFilter);
    // The cursor lands here, so the message is the row it is on.
    NoteCatalogueRow(nullptr);
    ChosenOption(label);
}

void LandOnFirstMatch() {
    if (!LandPending) return;
    LandPending = false;
    // With no match only the fixed rows remain: start from the first of them.
    CurrentOption = FirstMatchRow != 0 ? FirstMatchRow : 1;
}
