#pragma once
// Finding things in long lists: on a catalogue page, the search key asks for a
// text, and the page then shows its fixed rows and only those catalogue rows
// whose label or game name holds that text (any letter case).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "menu/menu_state.h"

inline constexpr std::size_t kFilterLength = 40;

// The text typed ("" for none) and the page it filters.
extern char MenuFilter[kFilterLength + 1];
extern SubmenuId FilterPage;
// Counts the changes of the filter, so lists of matches know when to rebuild.
extern std::uint32_t FilterGeneration;

// The pages whose catalogue rows a search can filter.
bool SearchablePage(SubmenuId id);
// Whether the current page is filtered now.
bool FilterActive();
// Asks for a text on the keyboard and filters the current page by it; an empty
// text leaves the filter, a cancelled keyboard changes nothing.
void StartSearch();
// Drops the filter, wherever the cursor is.
void ClearFilter();
// Drops the filter of the open page with the cursor kept on the row it was on
// (the same entry, on a category page in the category that holds it).
void LeaveFilter();
// Whether a catalogue row is shown: always without a filter. A row's answer is
// worked out once per filter and remembered by its label's address, which the
// catalogues keep for the whole run.
bool FilterShows(const char* label, const char* gameName);
// After the page ran: a new filter puts the cursor on its first match.
void LandOnFirstMatch();

// Whether two texts hold one another, any ASCII letter case: `text` holds `part`.
bool HoldsText(const char* text, const char* part);

// The positions of a long catalogue's entries that the filter shows, rebuilt
// only when the filter changes: a page runs its clipped rows over them.
template <std::size_t N>
class FilteredPositions {
public:
    template <typename Label, typename Name>
    std::span<const std::uint16_t> Update(Label label, Name name) {
        if (generation_ != FilterGeneration || !built_) {
            count_ = 0;
            for (std::size_t i = 0; i < N; ++i)
                if (!FilterActive() || HoldsText(label(i), MenuFilter) || HoldsText(name(i), MenuFilter))
                    positions_[count_++] = static_cast<std::uint16_t>(i);
            generation_ = FilterGeneration;
            built_ = true;
        }
        return {positions_.data(), count_};
    }

private:
    static_assert(N <= 65535, "positions are kept in 16 bits");
    std::array<std::uint16_t, N> positions_{};
    std::size_t count_ = 0;
    std::uint32_t generation_ = 0;
    bool built_ = false;
};
// Called before each catalogue row with the entry it shows (its address in
// its table): marks the first of the frame, for LandOnFirstMatch, and lets the
// cursor find its entry again when the filter is left.
void NoteCatalogueRow(const void* entry);
// With a filter on and no catalogue row shown, one row says so.
void NoMatchRow(bool anyShown);
