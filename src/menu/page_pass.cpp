#include "menu/page_pass.h"

#include <cstring>

#include "host/wait.h"
#include "menu/drawing.h"
#include "menu/page_table.h"
#include "menu/search.h"
#include "menu/text.h"

namespace {

enum class Pass { Live, Count, Redraw };
Pass Mode = Pass::Live;

// Which rows a page holds depends on the page, the way it was reached and its filter.
struct PageKey {
    SubmenuId page = Closed;
    std::uint32_t changes = 0;
    std::uint32_t filter = 0;
    bool operator==(const PageKey&) const = default;
};
PageKey OpenPage() { return {CurrentSubmenu, PageChanges, FilterGeneration}; }

// The page whose rows OptionCount holds.
PageKey CountedPage;

// The headings of the page last run or passed. Pages have a handful; one with
// more than fit here still has BreakOption's own move to fall back on.
constexpr std::size_t kHeadingSlots = 32;
std::uint32_t Headings[kHeadingSlots] = {};
std::size_t HeadingCount = 0;
PageKey HeadingsPage;

// What a pass looks for: a label, an entry or a row's mark (by its number).
const char* SoughtLabel = nullptr;
const void* SoughtEntryOf = nullptr;
std::uint32_t SoughtMarkRow = 0;
std::uint32_t FoundRow = 0;
RowMark FoundMark;
// The entry noted for the row about to count itself, and that row's number.
const void* NextRowEntry = nullptr;
std::uint32_t NextRowEntryAt = 0;

// The live run is drawing into the frame marked here; a wait since ends it.
bool PageRunning = false;
std::uint64_t DrawnAtWaits = 0;

void BeginRun() {
    HeadingCount = 0;
    HeadingsPage = OpenPage();
    RowCounter = 0;
}

struct Sought {
    const char* label = nullptr;
    const void* entry = nullptr;
    std::uint32_t markRow = 0;
};

std::uint32_t RunPass(Pass mode, const Sought& sought) {
    // A pass changes nothing a live run relies on.
    const std::uint32_t counter = RowCounter;
    const float rowY = RowY;
    const bool pressed = OptionPressed;
    const bool running = PageRunning;
    Mode = mode;
    PageRunning = mode == Pass::Redraw;
    SoughtLabel = sought.label;
    SoughtEntryOf = sought.entry;
    SoughtMarkRow = sought.markRow;
    FoundRow = 0;
    FoundMark = {};
    BeginRun();
    RunCurrentPage();
    const std::uint32_t rows = RowCounter;
    Mode = Pass::Live;
    PageRunning = running;
    SoughtLabel = nullptr;
    SoughtEntryOf = nullptr;
    SoughtMarkRow = 0;
    RowCounter = counter;
    RowY = rowY;
    OptionPressed = pressed;
    return rows;
}

}  // namespace

bool InPagePass() { return Mode != Pass::Live; }

bool CountingPass() { return Mode == Pass::Count; }

bool PassSeeksRow() { return SoughtLabel != nullptr || SoughtEntryOf != nullptr || SoughtMarkRow != 0; }

bool MenuDrawOpen() { return Mode != Pass::Count && !(PageRunning && FrameWaits() != DrawnAtWaits); }

std::uint32_t CountPageRows() { return RunPass(Pass::Count, {}); }

std::uint32_t FindPageRow(const char* label) {
    if (label == nullptr) return 0;
    RunPass(Pass::Count, {label, nullptr, 0});
    return FoundRow;
}

RowMark MarkOfRow(std::uint32_t row) {
    if (row == 0) return {};
    RunPass(Pass::Count, {nullptr, nullptr, row});
    return FoundMark;
}

std::uint32_t FindMarkedRow(const RowMark& mark) {
    if (mark.entry != nullptr) {
        RunPass(Pass::Count, {nullptr, mark.entry, 0});
        if (FoundRow != 0) return FoundRow;
    }
    return mark.label[0] != '\0' ? FindPageRow(mark.label) : 0;
}

const void* SoughtEntry() { return SoughtEntryOf; }

void NoteRowEntry(const void* entry) {
    NextRowEntry = entry;
    NextRowEntryAt = RowCounter + 1;
}

bool IsHeadingRow(std::uint32_t row) {
    for (std::size_t i = 0; i < HeadingCount; ++i)
        if (Headings[i] == row) return true;
    return false;
}

bool TakeOneShot(bool& flag) {
    const bool was = flag;
    if (!InPagePass()) flag = false;
    return was;
}

void NoteRow(const char* label, bool heading) {
    if (heading && HeadingCount < kHeadingSlots) Headings[HeadingCount++] = RowCounter;
    if (SoughtLabel != nullptr && FoundRow == 0 && label != nullptr && std::strcmp(label, SoughtLabel) == 0)
        FoundRow = RowCounter;
    if (SoughtEntryOf == nullptr && SoughtMarkRow == 0) return;
    const void* entry = NextRowEntryAt == RowCounter ? NextRowEntry : nullptr;
    if (SoughtEntryOf != nullptr && FoundRow == 0 && entry == SoughtEntryOf) FoundRow = RowCounter;
    if (SoughtMarkRow == RowCounter) {
        FoundMark.entry = entry;
        CopyText(FoundMark.label, sizeof FoundMark.label, label != nullptr ? label : "");
    }
}

void CarryPastHeadings() {
    if (!(HeadingsPage == OpenPage())) return;
    // A page of headings alone has nowhere to land: each is tried once.
    for (std::uint32_t tries = 0; tries < OptionCount && IsHeadingRow(CurrentOption); ++tries) StepOffHeading();
}

void PrepareMenuFrame() {
    if (!(CountedPage == OpenPage())) {
        OptionCount = CountPageRows();
        CountedPage = OpenPage();
        // A new filter's cursor lands on its first match before the page is shown.
        LandOnFirstMatch();
        // A page reopened with fewer rows than it had: its last row is the
        // nearest, or the one above it when that is a heading.
        if (ReopenedOnPage && CurrentOption > OptionCount) {
            CurrentOption = OptionCount > 0 ? OptionCount : 1;
            LastMove = 1;
        }
        ReopenedOnPage = false;
    }
    CarryPastHeadings();
}

void DrawOpenMenu() {
    // What was drawn before a wait belonged to a frame that is over.
    BeginTextFrame();
    DrawnAtWaits = FrameWaits();
    DrawMenuFrame();
    DrawScroller();
}

void RunLivePage() {
    PageRunning = true;
    BeginRun();
    RunCurrentPage();
    PageRunning = false;
}

bool MenuFrameWaited() { return CurrentSubmenu != Closed && FrameWaits() != DrawnAtWaits; }

void RedrawMenu() {
    PrepareMenuFrame();
    DrawOpenMenu();
    RunPass(Pass::Redraw, {});
}
