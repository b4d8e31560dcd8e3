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

const char* SoughtLabel = nullptr;
std::uint32_t FoundRow = 0;

// The live run is drawing into the frame marked here; a wait since ends it.
bool PageRunning = false;
std::uint64_t DrawnAtWaits = 0;

void BeginRun() {
    HeadingCount = 0;
    HeadingsPage = OpenPage();
    RowCounter = 0;
}

std::uint32_t RunPass(Pass mode, const char* sought) {
    // A pass changes nothing a live run relies on.
    const std::uint32_t counter = RowCounter;
    const float rowY = RowY;
    const bool pressed = OptionPressed;
    const bool running = PageRunning;
    Mode = mode;
    PageRunning = mode == Pass::Redraw;
    SoughtLabel = sought;
    FoundRow = 0;
    BeginRun();
    RunCurrentPage();
    const std::uint32_t rows = RowCounter;
    Mode = Pass::Live;
    PageRunning = running;
    SoughtLabel = nullptr;
    RowCounter = counter;
    RowY = rowY;
    OptionPressed = pressed;
    return rows;
}

}  // namespace

bool InPagePass() { return Mode != Pass::Live; }

bool CountingPass() { return Mode == Pass::Count; }

bool PassSeeksLabel() { return SoughtLabel != nullptr; }

bool MenuDrawOpen() { return Mode != Pass::Count && !(PageRunning && FrameWaits() != DrawnAtWaits); }

std::uint32_t CountPageRows() { return RunPass(Pass::Count, nullptr); }

std::uint32_t FindPageRow(const char* label) {
    if (label == nullptr) return 0;
    RunPass(Pass::Count, label);
    return FoundRow;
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
    RunPass(Pass::Redraw, nullptr);
}
