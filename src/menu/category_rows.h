#pragma once
// The shape every catalogue page shares: a list row choosing a category, then
// one row for each table entry in that category, in table order.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "menu/page_pass.h"
#include "menu/rows.h"
#include "menu/search.h"

// The game's own name of an entry, which a search matches besides its label.
template <typename Entry>
const char* GameNameOf(const Entry& entry) {
    if constexpr (requires { entry.model; }) return entry.model;
    else return entry.name;
}

template <typename Entry, std::size_t TableSize, std::size_t CategoryCount, typename InCategory, typename EntryRow>
void CategoryListRows(const char* listLabel, const std::array<const char*, CategoryCount>& categories,
                      std::int32_t& choice, const std::array<Entry, TableSize>& table, InCategory inCategory,
                      EntryRow entryRow) {
    constexpr auto kHighest = static_cast<std::int32_t>(CategoryCount) - 1;
    // The choice is a program-wide variable: keep it a valid position whatever wrote it.
    choice = std::clamp(choice, 0, kHighest);
    NoteCategories({categories, &choice});
    ListOption(listLabel, categories[static_cast<std::size_t>(choice)], &choice, kHighest, [] {});
    for (const Entry& entry : table) {
        if (!inCategory(entry, choice) || !FilterShows(entry.label, GameNameOf(entry))) continue;
        NoteCatalogueRow();
        entryRow(entry);
    }
}
