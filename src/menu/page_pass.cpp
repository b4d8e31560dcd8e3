#include "menu/page_pass.h"

#include <cstring>

#include "host/wait.h"
#include "menu/drawing.h"
#include "menu/page_table.h"
#include "menu/search.h"
#include "menu/text.h"

namespace {

enum class Pass { Live, Count, Redraw, Select };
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

// What a pass looks for: a label, an entry, or a row by its number (whose
// label it copies into the buffer given, and whose entry and kind it notes).
const char* SoughtLabel = nullptr;
const void* SoughtEntryOf = nullptr;
std::uint32_t SoughtRow = 0;
char* SoughtRowLabel = nullptr;
std::size_t SoughtRowLabelSize = 0;
std::uint32_t FoundRow = 0;
RowKind FoundKind = RowKind::Heading;
const void* FoundEntry = nullptr;
// The entry noted for the row about to count itself, and that row's number.
const void* NextRowEntry = nullptr;
std::uint32_t NextRowEntryAt = 0;
PageCategories RunCategories;

// The live run is drawing into the frame marked here; a wait since ends it.
bool PageRunning = false;
std::uint64_t DrawnAtWaits = 0;

void BeginRun() {
    RunCategories = {};
    HeadingCount = 0;
    HeadingsPage = OpenPage();
    RowCounter = 0;
}

struct Sought {
    const char* label = nullptr;
    const void* entry = nullptr;
    std::uint32_t row = 0;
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
    SoughtRow = sought.row;
    FoundRow = 0;
    FoundKind = RowKind::Heading;
    FoundEntry = nullptr;
    BeginRun();
    RunCurrentPage();
    const std::uint32_t rows = RowCounter;
    Mode = Pass::Live;
    PageRunning = running;
    SoughtLabel = nullptr;
    SoughtEntryOf = nullptr;
    SoughtRow = 0;
    RowCounter = counter;
    RowY = rowY;
    OptionPressed = pressed;
    return rows;
}

// What a pass of another page than the open one would change.
struct MenuSnapshot {
    SubmenuId submenu = Closed;
    std::uint32_t option = 0;
    std::uint32_t count = 0;
    std::uint32_t counter = 0;
    float rowY = 0.0f;
    bool pressed = false;
    bool hasValue = false;
    SubmenuId pending = Closed;
    std::uint16_t lastMove = 0;
    std::uint32_t headings[kHeadingSlots] = {};
    std::size_t headingCount = 0;
    PageKey headingsPage;
};

MenuSnapshot TakeSnapshot() {
    MenuSnapshot s;
    s.submenu = CurrentSubmenu;
    s.option = CurrentOption;
    s.count = OptionCount;
    s.counter = RowCounter;
    s.rowY = RowY;
    s.pressed = OptionPressed;
    s.hasValue = CurrentRowHasValue;
    s.pending = PendingSubmenu;
    s.lastMove = LastMove;
    std::memcpy(s.headings, Headings, sizeof Headings);
    s.headingCount = HeadingCount;
    s.headingsPage = HeadingsPage;
    return s;
}

void Restore(const MenuSnapshot& s) {
    CurrentSubmenu = s.submenu;
    CurrentOption = s.option;
    OptionCount = s.count;
    RowCounter = s.counter;
    RowY = s.rowY;
    OptionPressed = s.pressed;
    CurrentRowHasValue = s.hasValue;
    PendingSubmenu = s.pending;
    LastMove = s.lastMove;
    std::memcpy(Headings, s.headings, sizeof Headings);
    HeadingCount = s.headingCount;
    HeadingsPage = s.headingsPage;
}

// A row hotkey names its row as the page shows it unfiltered: a search left on
// the page (it stays while the menu is closed) is set aside for the pass and
// put back after. Each change counts as one, so lists of matches rebuild.
struct FilterSetAside {
    SubmenuId page = FilterPage;
    FilterSetAside() {
        if (page == Closed) return;
        FilterPage = Closed;
        FilterGeneration += 1;
    }
    ~FilterSetAside() {
        if (page == Closed) return;
        FilterPage = page;
        FilterGeneration += 1;
    }
    FilterSetAside(const FilterSetAside&) = delete;
    FilterSetAside& operator=(const FilterSetAside&) = delete;
};

}  // namespace

bool InPagePass() { return Mode == Pass::Count || Mode == Pass::Redraw; }

bool SelectingRow() { return Mode == Pass::Select; }

bool CountingPass() { return Mode == Pass::Count; }

bool PassSeeksRow() {
    return SoughtLabel != nullptr || SoughtEntryOf != nullptr || SoughtRow != 0;
}

bool MenuDrawOpen() {
    return Mode != Pass::Count && Mode != Pass::Select && !(PageRunning && FrameWaits() != DrawnAtWaits);
}

std::uint32_t CountPageRows() { return RunPass(Pass::Count, {}); }

std::uint32_t FindPageRow(const char* label) {
    if (label == nullptr) return 0;
    RunPass(Pass::Count, {label, nullptr, 0});
    return FoundRow;
}

RowMark MarkOfRow(std::uint32_t row) {
    RowMark mark;
    if (row == 0) return mark;
    SoughtRowLabel = mark.label;
    SoughtRowLabelSize = sizeof mark.label;
    RunPass(Pass::Count, {nullptr, nullptr, row});
    mark.entry = FoundEntry;
    return mark;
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

void NoteRow(const char* label, RowKind kind) {
    if (kind == RowKind::Heading && HeadingCount < kHeadingSlots) Headings[HeadingCount++] = RowCounter;
    if (SoughtLabel != nullptr && FoundRow == 0 && label != nullptr && std::strcmp(label, SoughtLabel) == 0) {
        FoundRow = RowCounter;
        FoundKind = kind;
    }
    if (SoughtEntryOf == nullptr && SoughtRow == 0) return;
    const void* entry = NextRowEntryAt == RowCounter ? NextRowEntry : nullptr;
    if (SoughtRow != 0 && RowCounter == SoughtRow) {
        // Copied now: a label may live on the page function's stack.
        CopyText(SoughtRowLabel, SoughtRowLabelSize, label != nullptr ? label : "");
        FoundRow = RowCounter;
        FoundKind = kind;
        FoundEntry = entry;
    }
    if (SoughtEntryOf != nullptr && FoundRow == 0 && entry == SoughtEntryOf) FoundRow = RowCounter;
}

void NoteCategories(PageCategories categories) { RunCategories = categories; }

RowKind DescribeCurrentRow(char* label, std::size_t size, PageCategories& categories) {
    if (size == 0) return RowKind::Heading;
    label[0] = '\0';
    SoughtRowLabel = label;
    SoughtRowLabelSize = size;
    const MenuSnapshot saved = TakeSnapshot();
    RunPass(Pass::Count, {nullptr, nullptr, CurrentOption});
    const bool found = FoundRow != 0;
    categories = RunCategories;
    Restore(saved);
    return found ? FoundKind : RowKind::Heading;
}

PageCategories CategoriesOfPage(SubmenuId page) {
    const FilterSetAside aside;
    const MenuSnapshot saved = TakeSnapshot();
    CurrentSubmenu = page;
    RunPass(Pass::Count, {});
    const PageCategories categories = RunCategories;
    Restore(saved);
    return categories;
}

RowSelection SelectRowOnPage(SubmenuId page, std::int32_t* choice, std::int32_t category, const char* label) {
    const FilterSetAside aside;
    const MenuSnapshot saved = TakeSnapshot();
    const std::int32_t savedChoice = choice != nullptr ? *choice : 0;
    const auto restore = [&] {
        Restore(saved);
        if (choice != nullptr) *choice = savedChoice;
    };
    CurrentSubmenu = page;
    if (choice != nullptr) *choice = category;
    const std::uint32_t rows = RunPass(Pass::Count, {label, nullptr, 0});
    if (FoundRow == 0 || !TakesARowHotkey(FoundKind)) {
        const bool missing = FoundRow == 0;
        restore();
        return missing ? RowSelection::Missing : RowSelection::NotSelectable;
    }
    const std::uint32_t row = FoundRow;
    CurrentOption = row;
    OptionCount = rows;
    PendingSubmenu = Closed;
    OptionPressed = false;
    const std::uint32_t changes = PageChanges;
    Mode = Pass::Select;
    BeginRun();
    RunCurrentPage();
    Mode = Pass::Live;
    const SubmenuId target = PendingSubmenu;
    if (target == Closed) {
        // An action that put the menu on a page of its own (a typed ped's
        // preview page) keeps it there.
        if (PageChanges != changes || CurrentSubmenu != page) {
            RowCounter = saved.counter;
            RowY = saved.rowY;
            return RowSelection::Done;
        }
        restore();
        return RowSelection::Done;
    }
    // A page link: the menu opens on its page, with the bound row's page behind
    // it, so Back goes there and then home.
    RowCounter = saved.counter;
    RowY = saved.rowY;
    PendingSubmenu = Closed;
    CurrentSubmenu = MainMenu;
    MenuLevel = 0;
    CurrentOption = 1;
    if (page != MainMenu) {
        ChangeSubmenu(page);
        CurrentOption = row;
    }
    ChangeSubmenu(target);
    return RowSelection::Opened;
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
