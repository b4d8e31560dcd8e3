#pragma once
// Which function draws each page. The menu dispatches through the table it is
// given, so it knows no feature area; the composition file builds the table.
#include <array>

#include "menu/menu_state.h"

using PageFunction = void (*)();

struct PageEntry {
    SubmenuId id;
    const char* subtitle;
    PageFunction page;  // null: the page's area is not built, and the page shows its subtitle alone
};

using PageTable = std::array<PageEntry, SubmenuCount>;

// Every position holds the page of its own id, and every page but Closed has a subtitle.
constexpr bool EachPositionHoldsItsOwnPage(const PageTable& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id != static_cast<SubmenuId>(i)) return false;
        if (i != Closed && (table[i].subtitle == nullptr || table[i].subtitle[0] == '\0')) return false;
    }
    return true;
}

// The table the menu dispatches through from now on.
void UsePageTable(const PageTable& table);
// Calls the page function of CurrentSubmenu; any other value calls nothing.
void RunCurrentPage();
// The subtitle of a page ("" for none).
const char* PageSubtitle(SubmenuId id);
