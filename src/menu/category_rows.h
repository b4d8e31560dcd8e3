#pragma once
// The shape every catalogue page shares: a list row choosing a category, then
// one row for each table entry in that category, in table order. A search on
// such a page looks through every category: each match shows its category
// beside its label, and the list row shows "All" until the filter is left.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>

#include "menu/page_pass.h"
#include "menu/rows.h"
#include "menu/search.h"

// The game's own name of an entry, which a search matches besides its label.
template <typename Entry>
const char* GameNameOf(const Entry& entry) {
    if constexpr (requires { entry.model; }) return entry.model;
    else return entry.name;
}

// The matches of the filter in every category, category by category in the
// list's order: rebuilt only when the filter changes. One per page, since each
// page's call declares its own row lambda.
template <std::size_t TableSize>
class CatalogueMatches {
public:
    struct Match {
        std::uint16_t entry;
        std::uint8_t category;
    };
    template <typename Entry, std::size_t CategoryCount, typename InCategory>
    std::span<const Match> Update(const std::array<Entry, TableSize>& table, InCategory inCategory) {
        if (!built_ || generation_ != FilterGeneration) {
            count_ = 0;
            for (std::size_t c = 0; c < CategoryCount; ++c)
                for (std::size_t i = 0; i < TableSize && count_ < TableSize; ++i)
                    if (inCategory(table[i], static_cast<int>(c)) &&
                        (HoldsText(table[i].label, MenuFilter) || HoldsText(GameNameOf(table[i]), MenuFilter)))
                        matches_[count_++] = {static_cast<std::uint16_t>(i), static_cast<std::uint8_t>(c)};
            generation_ = FilterGeneration;
            built_ = true;
        }
        return {matches_.data(), count_};
    }

private:
    static_assert(TableSize <= 65535, "entries are kept in 16 bits");
    std::array<Match, TableSize> matches_{};
    std::size_t count_ = 0;
    std::uint32_t generation_ = 0;
    bool built_ = false;
};

// `entryRow(entry, label)` declares the row of an entry with the label to show.
template <typename Entry, std::size_t TableSize, std::size_t CategoryCount, typename InCategory, typename EntryRow>
void CategoryListRows(const char* listLabel, const std::array<const char*, CategoryCount>& categories,
                      std::int32_t& choice, const std::array<Entry, TableSize>& table, InCategory inCategory,
                      EntryRow entryRow) {
    static_assert(CategoryCount <= 255, "categories are kept in 8 bits");
    constexpr auto kHighest = static_cast<std::int32_t>(CategoryCount) - 1;
    // The choice is a program-wide variable: keep it a valid position whatever wrote it.
    choice = std::clamp(choice, 0, kHighest);
    const bool filtered = FilterActive();
    if (!filtered) {
        // Leaving a filter looks for the entry the cursor was on: its category is shown.
        const void* sought = SoughtEntry();
        const std::less<const void*> before;
        if (sought != nullptr && !before(sought, table.data()) && before(sought, table.data() + TableSize)) {
            const Entry& kept = *static_cast<const Entry*>(sought);
            for (std::int32_t c = 0; c <= kHighest && !inCategory(kept, choice); ++c)
                if (inCategory(kept, c)) choice = c;
        }
        NoteCategories({categories, &choice});
        ListOption(listLabel, categories[static_cast<std::size_t>(choice)], &choice, kHighest, [] {});
        for (const Entry& entry : table) {
            if (!inCategory(entry, choice)) continue;
            NoteCatalogueRow(&entry);
            entryRow(entry, entry.label);
        }
        return;
    }
    // Left or Right on "All" leaves the filter for the category chosen before it:
    // the row is given a position with room both ways, and any step is the press.
    // The matches are taken first: a press that leaves the filter ends its frame with them.
    static CatalogueMatches<TableSize> all;
    const auto matches = all.template Update<Entry, CategoryCount>(table, inCategory);
    // No category is chosen while the filter spans them all: a row hotkey
    // asked for here is refused rather than named after the wrong one.
    NoteCategories({categories, nullptr});
    std::int32_t step = 1;
    ListOption(listLabel, "All", &step, 2, [] {});
    if (step != 1) ClearFilter();
    if (!matches.empty()) NoteCatalogueRow(&table[matches.front().entry]);
    // Only the rows in the window form their label; the rest are counted.
    ClippedRows(matches.size(), [&](std::size_t k) {
        const Entry& entry = table[matches[k].entry];
        char label[kMarkLabelSize];
        std::snprintf(label, sizeof label, "%s (%s)", entry.label, categories[matches[k].category]);
        NoteCatalogueRow(&entry);
        entryRow(entry, label);
    });
    NoMatchRow(!matches.empty());
}
