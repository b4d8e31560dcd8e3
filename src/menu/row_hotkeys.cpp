/*
 * Binds keys to menu rows and keeps those bindings both in Table and in the settings file.
 * ReadRowHotkeys rebuilds Table from the file, a capture started in the menu adds or removes one
 * entry in both places, and RowHotkeysTick selects the row whose key was released. Only the first
 * Count entries of Table are live. Resolve turns a name into page, category and label when the
 * entry is made, so the page table and the hotkey areas must be set before the first read.
 */
#include "menu/row_hotkeys.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "host/key_names.h"
#include "host/keys.h"
#include "menu/page_pass.h"
#include "menu/page_table.h"
#include "menu/rows.h"
#include "menu/text.h"
#include "settings/ini.h"
#include "settings/layout.h"

namespace {

constinit const IniReader Reader(SettingsPath);
constinit const IniWriter Writer(SettingsPath);
constexpr std::string_view kSeparator = " : ";

// One line of [Row Hotkeys], resolved against the page table when read.
struct RowHotkey {
    char name[kIniBufferSize] = {};  // the key as the file holds it
    std::uint32_t key = 0;
    SubmenuId page = Closed;  // Closed: no page has that name
    // The variable that holds the page's shown category, and the index wanted in it. They stay
    // null and -1 when the page has no categories or the name matches none.
    std::int32_t* choice = nullptr;
    std::int32_t category = -1;
    bool categoryMissing = false;
    // An offset, not a pointer: Remove copies entries down the table, and a copied pointer would
    // still point into the old entry's name.
    std::size_t labelAt = 0;  // where the row's label begins within name
    const char* label() const { return name + labelAt; }
};

RowHotkey Table[kMaxRowHotkeys];
std::size_t Count = 0;
// Lines that name no page or category, or no key, for the load notice.
constexpr std::size_t kProblemsKept = 8;
char Problems[kProblemsKept][kIniBufferSize] = {};
std::size_t ProblemCount = 0;
// The names of the section's keys, as the file lists them.
char KeyNames[kMaxRowHotkeys * 64] = {};

// A view only: the caller's array of areas must stay alive after UseHotkeyAreas returns.
std::span<const FeatureArea* const> HotkeyAreas;

// A page's category list, learned once by a counting pass of it.
PageCategories CategoryCache[SubmenuCount] = {};
// A flag of its own, because an empty list is a valid answer for a page without categories and
// must not cause another counting pass.
bool CategoryCached[SubmenuCount] = {};

bool Capturing = false;
// The key-event count when the wait began, so that releases from before it, such as that of "Menu
// Bind" itself, are not taken as the answer.
std::uint64_t CaptureFrom = 0;
// The full name goes to the file and into Table; the label alone is for the notices.
char CaptureName[kIniBufferSize] = {};
char CaptureLabel[kIniBufferSize] = {};

std::uint64_t SeenEvents = 0;

// Names longer than the room are cut: a name the file holds is at most 254 characters.
[[gnu::format(printf, 3, 4)]] void Format(char* buffer, std::size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
}

bool SameText(const char* a, const char* b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (lower(*a) != lower(*b)) return false;
    // True only when both texts ended together: "God" against "God Mode" stops at the end of the
    // first and gives false. Only the case of A to Z is ignored.
    return *a == *b;
}

KeyText NameOfKey(std::uint32_t code) { return KeyTextOf(code); }

PageCategories CategoriesOf(SubmenuId page) {
    if (!CategoryCached[page]) {
        CategoryCache[page] = CategoriesOfPage(page);
        CategoryCached[page] = true;
    }
    return CategoryCache[page];
}

SubmenuId PageNamed(std::string_view name) {
    // The match is exact, case included, and the first page with that subtitle wins.
    for (std::int32_t id = Closed + 1; id < SubmenuCount; ++id)
        if (name == PageSubtitle(static_cast<SubmenuId>(id))) return static_cast<SubmenuId>(id);
    return Closed;
}

// Splits "Page : [Category : ]Label" and finds its page and category.
void Resolve(RowHotkey& hotkey) {
    const std::string_view whole = hotkey.name;
    // For "Player Options : God Mode" the separator is found at 14, so the rest, and with it the
    // label, begins at 17. On a page without categories a further separator stays part of the
    // label.
    const std::size_t pageEnd = whole.find(kSeparator);
    hotkey.page = pageEnd == std::string_view::npos ? Closed : PageNamed(whole.substr(0, pageEnd));
    // labelAt is left at the caller's 0 here, so label() gives the whole name when the page is
    // unknown.
    if (hotkey.page == Closed) return;
    std::string_view rest = whole.substr(pageEnd + kSeparator.size());
    const PageCategories categories = CategoriesOf(hotkey.page);
    if (!categories.names.empty()) {
        const std::size_t categoryEnd = rest.find(kSeparator);
        // Taken as missing until a category matches, which also covers a name that has no category
        // part at all.
        hotkey.categoryMissing = true;
        if (categoryEnd != std::string_view::npos) {
            const std::string_view category = rest.substr(0, categoryEnd);
            for (std::size_t i = 0; i < categories.names.size(); ++i) {
                if (category != categories.names[i]) continue;
                hotkey.choice = categories.choice;
                hotkey.category = static_cast<std::int32_t>(i);
                hotkey.categoryMissing = false;
            }
            rest = rest.substr(categoryEnd + kSeparator.size());
        }
    }
    // rest is still a view into hotkey.name, so the difference of the two pointers is the label's
    // offset.
    hotkey.labelAt = static_cast<std::size_t>(rest.data() - whole.data());
}

void NoteProblem(const char* name, const char* what) {
    if (ProblemCount < kProblemsKept)
        std::snprintf(Problems[ProblemCount++], kIniBufferSize, "%s%s", name, what);
}

// The binding of this name, or null.
RowHotkey* Find(const char* name) {
    for (std::size_t i = 0; i < Count; ++i)
        if (SameText(Table[i].name, name)) return &Table[i];
    return nullptr;
}

void Remove(std::size_t i) {
    // The file's key goes first, because the shift below overwrites the name it is deleted by.
    // With four entries and i = 1, entries 2 and 3 move to 1 and 2 and Count becomes 3.
    Writer.DeleteKey(section::RowHotkeys, Table[i].name);
    for (std::size_t j = i + 1; j < Count; ++j) Table[j - 1] = Table[j];
    Count -= 1;
}

// Who has this key already: a hotkey of the areas (the menu's keys among
// them), or another row hotkey. Null for nobody.
const char* OwnerOf(std::uint32_t key) {
    // The areas are searched before the row hotkeys, so their setting is the one named. A label
    // returned from Table points into the entry, so it must be used before the table changes.
    for (const FeatureArea* area : HotkeyAreas)
        for (const Bindings list : {area->loaded, area->polled})
            for (const Binding* b : list)
                if (b->setting().kind == SettingKind::Hotkey && *b->hotkeyVariable() == key) return b->setting().key;
    for (std::size_t i = 0; i < Count; ++i)
        if (Table[i].key == key) return Table[i].label();
    return nullptr;
}

void StartCapture() {
    char label[kIniBufferSize];
    PageCategories categories;
    const RowKind kind = DescribeCurrentRow(label, sizeof label, categories);
    // The rows of the "Row Hotkeys" page count as actions, so their kind alone would let them
    // through; the page has to be excluded by its id.
    if (CurrentSubmenu == RowHotkeys || !TakesARowHotkey(kind)) {
        Notify("Only a switch, an action or a page link takes a key");
        return;
    }
    // Without a choice there is no telling which category is shown, so no name could be formed
    // that Resolve would find again.
    if (!categories.names.empty() && categories.choice == nullptr) {
        Notify("Leave the search to give this row a key");
        return;
    }
    // The page as the page table names it: never with a search or a colour beside it.
    const char* page = PageSubtitle(CurrentSubmenu);
    const bool withCategory = !categories.names.empty() && categories.choice != nullptr &&
                              *categories.choice >= 0 &&
                              static_cast<std::size_t>(*categories.choice) < categories.names.size();
    if (withCategory)
        Format(CaptureName, sizeof CaptureName, "%s : %s : %s", page,
                      categories.names[static_cast<std::size_t>(*categories.choice)], label);
    else
        Format(CaptureName, sizeof CaptureName, "%s : %s", page, label);
    std::snprintf(CaptureLabel, sizeof CaptureLabel, "%s", label);
    char message[kIniBufferSize + 64];
    // A second "Menu Bind" on a bound row removes its key. This comes before the check for a full
    // table, so that a full table can still be emptied this way.
    if (const RowHotkey* bound = Find(CaptureName)) {
        std::snprintf(message, sizeof message, "%s no longer has a key (it was %s)", CaptureLabel,
                      NameOfKey(bound->key).text);
        // The message is formed before this call: the shift in Remove puts the next entry where
        // bound points.
        Remove(static_cast<std::size_t>(bound - Table));
        Notify(message);
        return;
    }
    if (Count == kMaxRowHotkeys) {
        Notify("Row Hotkeys is full: remove one first");
        return;
    }
    Capturing = true;
    CaptureFrom = KeyEventCount();
    std::snprintf(message, sizeof message, "Press a key for %s. Back cancels.", CaptureLabel);
    Notify(message);
}

void TakeCapturedKey(std::uint32_t key) {
    char message[kIniBufferSize + 64];
    if (const char* owner = OwnerOf(key)) {
        // Refused: the wait goes on for another key.
        std::snprintf(message, sizeof message, "%s is %s's key", NameOfKey(key).text, owner);
        Notify(message);
        return;
    }
    // Cleared only once the key has no owner; the refusal above returns with the wait still open.
    Capturing = false;
    const KeyText text = NameOfKey(key);
    Writer.WriteString(section::RowHotkeys, CaptureName, text.text);
    RowHotkey& added = Table[Count++];
    std::snprintf(added.name, sizeof added.name, "%s", CaptureName);
    added.key = key;
    // The slot can hold leftovers of an earlier binding, and Resolve does not set these fields on
    // every path, so they are reset before it runs.
    added.choice = nullptr;
    added.category = -1;
    added.categoryMissing = false;
    added.labelAt = 0;
    Resolve(added);
    std::snprintf(message, sizeof message, "%s : %s", CaptureLabel, text.text);
    Notify(message);
}

void Fire(const RowHotkey& hotkey) {
    char message[kIniBufferSize + 64];
    if (hotkey.page == Closed || hotkey.categoryMissing) {
        std::snprintf(message, sizeof message, "%s: no such %s in the menu", hotkey.name,
                      hotkey.page == Closed ? "page" : "category");
        Notify(message);
        return;
    }
    // The row is looked up at each press, not when the binding is read, so a row that is absent
    // now gives a notice and keeps its binding.
    switch (SelectRowOnPage(hotkey.page, hotkey.choice, hotkey.category, hotkey.label())) {
    case RowSelection::Missing:
        std::snprintf(message, sizeof message, "%s is not on %s now", hotkey.label(), PageSubtitle(hotkey.page));
        Notify(message);
        break;
    case RowSelection::NotSelectable:
        std::snprintf(message, sizeof message, "%s is not a switch, an action or a page link", hotkey.label());
        Notify(message);
        break;
    case RowSelection::Opened:
        PlayMenuSound("MENU_ENTER");
        FenceMenuKeys();
        break;
    case RowSelection::Done:
        break;
    }
}

}  // namespace

void UseHotkeyAreas(std::span<const FeatureArea* const> areas) { HotkeyAreas = areas; }

void ReadRowHotkeys() {
    Count = 0;
    ProblemCount = 0;
    const std::size_t length = Reader.ReadKeyNames(section::RowHotkeys, KeyNames, sizeof KeyNames);
    // KeyNames holds names one after another, each ended by a zero: for "AB" and "CDE", at goes 0,
    // 3, 7. An empty name or a full table ends the walk too.
    for (std::size_t at = 0; at < length && KeyNames[at] != '\0' && Count < kMaxRowHotkeys;) {
        const char* name = KeyNames + at;
        at += std::strlen(name) + 1;
        const IniText value = Reader.ReadString(section::RowHotkeys, name, "");
        const char* text = value.text;
        while (*text == ' ' || *text == '\t') ++text;
        if (*text == '\0') continue;  // an empty key is no key, and says nothing
        // The entry is built in the first free slot and becomes live only when Count rises at the
        // end. A line refused before that leaves its slot to the next one.
        RowHotkey& hotkey = Table[Count];
        std::snprintf(hotkey.name, sizeof hotkey.name, "%s", name);
        hotkey.key = HotkeyFromText(text);
        hotkey.choice = nullptr;
        hotkey.category = -1;
        hotkey.categoryMissing = false;
        hotkey.labelAt = 0;
        if (hotkey.key == 0) {
            char what[64];
            // The value is cut to 32 characters, so the text takes at most 46 characters of the
            // 64.
            std::snprintf(what, sizeof what, "=%.32s is not a key", text);
            NoteProblem(name, what);
            continue;
        }
        // OwnerOf sees only the entries already accepted, so when two lines share a key the
        // earlier one keeps it and the later one is reported.
        if (const char* owner = OwnerOf(hotkey.key)) {
            // Refused as "Menu Bind" refuses it: the key stays its owner's.
            char what[kIniBufferSize];
            std::snprintf(what, sizeof what, ": %s is %s's key", NameOfKey(hotkey.key).text, owner);
            NoteProblem(name, what);
            continue;
        }
        Resolve(hotkey);
        if (hotkey.page == Closed) NoteProblem(name, " (no such page)");
        else if (hotkey.categoryMissing) NoteProblem(name, " (no such category)");
        // A binding whose page or category is unknown still counts: it holds its key, Fire can say
        // what is missing, and it can be removed on the "Row Hotkeys" page.
        Count += 1;
    }
}

bool RowKeyCaptureOpen() { return Capturing; }

void CancelRowKeyCapture() { Capturing = false; }

bool RowHotkeyMenuInput() {
    if (Capturing) return true;
    if (!HotkeyJustReleased(NavKeys[NavBind])) return false;
    StartCapture();
    // Not simply true: StartCapture may have refused the row or removed its key, and then no wait
    // is open.
    return Capturing;
}

void RowKeyCaptureTick() {
    if (!Capturing) return;
    // Before the features' hotkeys look: a key that is one of theirs is named, not acted on.
    const std::uint32_t key = KeyReleasedAfter(CaptureFrom);
    // The gamepad's Back cancels as the key does; its other buttons wait.
    if ((key != 0 && key == NavKeys[NavBack]) || NavJustPressed(NavBack)) {
        // Tested before TakeCapturedKey, which would refuse Back as an owned key. The test for 0,
        // meaning no release yet, keeps an unset Back key from ending the wait at once.
        Capturing = false;
        PlayMenuSound("BACK");
        return;
    }
    if (key != 0) TakeCapturedKey(key);
}

void RowHotkeysTick() {
    const std::uint64_t events = KeyEventCount();
    if (events == SeenEvents) return;
    // Recorded before the search, so the next call returns early unless another key event has
    // come.
    SeenEvents = events;
    for (std::size_t i = 0; i < Count; ++i) {
        if (!HotkeyJustReleased(Table[i].key)) continue;
        Fire(Table[i]);
        // One release selects at most one row, and the rest of the table is not looked at.
        return;
    }
}

std::size_t RowHotkeyCount() { return Count; }
// The pointer leads into Table, so a removal or a re-read can change the text behind it.
const char* RowHotkeyName(std::size_t i) { return i < Count ? Table[i].name : ""; }
std::uint32_t RowHotkeyKey(std::size_t i) { return i < Count ? Table[i].key : 0; }

void RowHotkeysPage() {
    Subtitle("Row Hotkeys");
    for (std::size_t i = 0; i < Count; ++i) {
        char label[kIniBufferSize + 24];
        std::snprintf(label, sizeof label, "%s : %s", Table[i].label(), NameOfKey(Table[i].key).text);
        if (!ChosenOption(label)) continue;
        char message[kIniBufferSize + 64];
        std::snprintf(message, sizeof message, "%s no longer has a key (it was %s)", Table[i].label(),
                      NameOfKey(Table[i].key).text);
        // The message has to be formed before this, as index i then means the next binding. Rows
        // count from 1: removing row 3 of 3 leaves Count at 2 and moves the cursor to row 2, and
        // an emptied page puts it on 1.
        Remove(i);
        Notify(message);
        // The rows below moved up: the cursor stays on the page's rows.
        if (CurrentOption > Count) CurrentOption = Count > 0 ? static_cast<std::uint32_t>(Count) : 1;
        // The run ends here because the table has shifted under the loop; the next run makes the
        // rows from the shortened list.
        return;
    }
}

void RowHotkeyProblems(char* buffer, std::size_t size) {
    if (size == 0) return;
    buffer[0] = '\0';
    if (ProblemCount == 0) return;
    // snprintf returns the length it wanted to write, so used can pass size. With a size of 20
    // this opening text of 22 characters gives 22, and the loop's test stops before size - used
    // could wrap.
    std::size_t used = static_cast<std::size_t>(std::snprintf(buffer, size, " Check [Row Hotkeys]: "));
    for (std::size_t i = 0; i < ProblemCount && used < size; ++i)
        used += static_cast<std::size_t>(
            std::snprintf(buffer + used, size - used, "%s%s", Problems[i], i + 1 < ProblemCount ? "; " : "."));
}
