#include "menu/menu_state.h"

#include "host/keys.h"
#include "host/platform.h"
#include "host/natives/cam.h"
#include "host/natives/hud.h"
#include "host/natives/pad.h"
#include "menu/page_pass.h"
#include "menu/page_table.h"
#include "menu/row_hotkeys.h"
#include "menu/pages.h"
#include "menu/search.h"
#include "menu/style.h"
#include "menu/text.h"
#include "settings/layout.h"

float RowY = 0.0f;
SubmenuId CurrentSubmenu = Closed;
std::uint32_t CurrentOption = 0;
std::uint32_t OptionCount = 0;
std::uint32_t RowCounter = 0;
std::uint16_t LastMove = 0;
bool OptionPressed = false;
bool CurrentRowHasValue = false;
std::uint32_t MenuLevel = 0;
SubmenuId SubmenuStack[kStackSize] = {};
std::uint32_t OptionStack[kStackSize] = {};
SubmenuId PendingSubmenu = Closed;
std::uint32_t PageChanges = 0;
// The layout's defaults until the settings file is first read.
std::uint32_t OpenKey = DefaultHotkey(settings::OpenCloseTrainer);
std::uint32_t NavKeys[NavInputCount] = {
    0,
    DefaultHotkey(settings::MenuUp),
    DefaultHotkey(settings::MenuDown),
    DefaultHotkey(settings::MenuLeft),
    DefaultHotkey(settings::MenuRight),
    DefaultHotkey(settings::MenuBack),
    DefaultHotkey(settings::MenuSelect),
    DefaultHotkey(settings::MenuSearch),
    DefaultHotkey(settings::MenuBind),
};
std::int32_t HeldDirection = 0;
std::uint64_t RepeatAt = 0;
SubmenuId LeftSubmenu = Closed;
std::uint32_t LeftOption = 1;
bool AlwaysOpenOnMainPage = false;
bool ReopenedOnPage = false;

namespace {
constexpr int kControlGroup = 2;
constexpr std::uint32_t kJumpRows = style::kVisibleRows;  // a window: as many rows as the box shows
constexpr Hash kOpenHoldControl = 0x17BEC168;  // RB (R1), held while d-pad down opens the menu

// The gamepad control of each input, indexed by NavInput.
constexpr Hash kNavControl[NavInputCount] = {
    0,
    0x6319DB71,  // up: d-pad up
    0x05CA7C52,  // down: d-pad down
    0xA65EBAB4,  // left: d-pad left
    0xDEB34313,  // right: d-pad right
    0x5B48F938,  // back: B (circle)
    0xC7B5340A,  // select: A (cross)
    0,           // search: none, and never asked for
    0,           // bind: none, and never asked for
};

constexpr Hash kSuppressedControls[] = {
    0x24978A28, 0xE7EB9185, 0x4CC0E2FE, 0x5966D52A, 0xF3830D8E, 0x734C6E39, 0xE2B557A3, 0x0F39B3D4, 0xCF0B11DE,
    0xCC510E59, 0x80F28E95, 0xCF8A4ECA, 0x8FFC75D6, 0x580C4473, 0xB2F377E8, 0x60C81CDE, 0xC904196D, 0x1A3EABBB,
};

// Noted at the end of every open frame and on closing, so a feature that
// closes the menu on its own (a no-clip flight) leaves the place it had.
void NoteMenuPlace() {
    if (CurrentSubmenu == Closed) return;
    LeftSubmenu = CurrentSubmenu;
    LeftOption = CurrentOption;
}

// The second row of a fast-travel frame and its heading skips are silent: one sound a frame.
bool QuietMoves = false;

void PlayMoveSound(const char* name) {
    if (!QuietMoves) PlayMenuSound(name);
}

void StepUp() {
    // A page with no rows (an empty category) has nowhere to move: the cursor
    // stays on 1, so the counter and scroller read as on a first frame.
    if (OptionCount == 0) PlayMoveSound("NAV_UP");
    else if (CurrentOption > 1) MoveUp();
    else WrapToLast();
}

void StepDown() {
    if (OptionCount == 0) PlayMoveSound("NAV_DOWN");
    else if (CurrentOption < OptionCount) MoveDown();
    else WrapToFirst();
}

bool DirectionHeld(NavInput input) {
    return IsDisabledControlPressed(kControlGroup, kNavControl[input]) || HotkeyHeld(NavKeys[input]);
}

}  // namespace

bool NavJustPressed(NavInput input) {
    return IsDisabledControlJustPressed(kControlGroup, kNavControl[input]) || HotkeyJustReleased(NavKeys[input]);
}

bool NavRepeatDue(NavInput input) { return HeldDirection == input && RepeatAt < TickCount(); }

bool FastTravelDue(NavInput input) {
    return HeldDirection == input && RepeatAt != 0 && TickCount() > RepeatAt - kRepeatDelayMs + kFastTravelMs;
}

bool NavPressed(NavInput input) { return NavRepeatDue(input) || NavJustPressed(input); }

// A page pass reads no key: a release stays for the live run. Nor does a row
// hotkey's run (it selects its row alone) or a page while a key is asked for.
bool RowKeysIgnored() { return InPagePass() || SelectingRow() || RowKeyCaptureOpen(); }

bool LeftPressed() {
    if (RowKeysIgnored() || !NavPressed(NavLeft)) return false;
    PlayMenuSound("NAV_LEFT");
    return true;
}

bool RightPressed() {
    if (RowKeysIgnored() || !NavPressed(NavRight)) return false;
    PlayMenuSound("NAV_RIGHT");
    return true;
}

bool SelectPressed() {
    if (SelectingRow()) return true;
    if (RowKeysIgnored() || !NavJustPressed(NavSelect)) return false;
    PlayMenuSound("SELECT");
    return true;
}

bool OpenKeyPressed() {
    return (IsDisabledControlPressed(kControlGroup, kOpenHoldControl) &&
            IsDisabledControlJustPressed(kControlGroup, kNavControl[NavDown])) ||
           HotkeyJustReleased(OpenKey);
}

void ChangeSubmenu(SubmenuId id) {
    if (MenuLevel + 1 >= kStackSize) {
        // The stack is full (features that send the user to a page add a level
        // each time): start it again from the main page, so Back still leads home.
        MenuLevel = 0;
        CurrentSubmenu = MainMenu;
        CurrentOption = 1;
    }
    MenuLevel += 1;
    SubmenuStack[MenuLevel] = CurrentSubmenu;
    CurrentSubmenu = id;
    OptionStack[MenuLevel] = CurrentOption;
    CurrentOption = 1;
    RowCounter = 0;
    PageChanges += 1;
}

void GoBack() {
    if (MenuLevel == 0 || MenuLevel >= kStackSize) {
        // Only a page reached without the stack gets here: go home, never below level 0.
        MenuLevel = 0;
        CurrentSubmenu = MainMenu;
        CurrentOption = 1;
    } else {
        CurrentSubmenu = SubmenuStack[MenuLevel];
        CurrentOption = OptionStack[MenuLevel];
        MenuLevel -= 1;
    }
    RowCounter = 0;
    PageChanges += 1;
    PlayMenuSound("BACK");
}

void CloseMenu() {
    CancelRowKeyCapture();
    PlayMenuSound("MENU_CLOSE");
    NoteMenuPlace();
    CurrentSubmenu = Closed;
}

void TryOpenMenu() {
    if (!OpenKeyPressed()) return;
    PlayMenuSound("MENU_ENTER");
    if (AlwaysOpenOnMainPage || LeftSubmenu == Closed || MenuLevel >= kStackSize) {
        CurrentSubmenu = MainMenu;
        MenuLevel = 0;
        CurrentOption = 1;
    } else {
        // The stack below the page is as the menu left it, so Back leads up the same way.
        CurrentSubmenu = LeftSubmenu;
        CurrentOption = LeftOption;
        ReopenedOnPage = true;
    }
    PageChanges += 1;
    FenceMenuKeys();
}

bool PageOnPath(SubmenuId id) {
    if (id == Closed) return false;
    if (id == (CurrentSubmenu != Closed ? CurrentSubmenu : LeftSubmenu)) return true;
    for (std::uint32_t level = 1; level <= MenuLevel && level < kStackSize; ++level)
        if (SubmenuStack[level] == id) return true;
    return false;
}

void FenceMenuKeys() {
    // Only the menu's keys: a scenario hotkey held meanwhile goes on acting.
    FenceKey(OpenKey);
    for (const std::uint32_t key : NavKeys) FenceKey(key);
}

void MoveUp() {
    CurrentOption -= 1;
    PlayMoveSound("NAV_UP");
    LastMove = 1;
}

void MoveDown() {
    CurrentOption += 1;
    PlayMoveSound("NAV_DOWN");
    LastMove = 2;
}

void WrapToLast() {
    CurrentOption = OptionCount;
    PlayMoveSound("NAV_DOWN");
    LastMove = 3;
}

void WrapToFirst() {
    CurrentOption = 1;
    PlayMoveSound("NAV_UP");
    LastMove = 4;
}

void JumpDown() {
    if (OptionCount == 0) return PlayMenuSound("NAV_DOWN");
    if (CurrentOption >= OptionCount) return WrapToFirst();
    CurrentOption = OptionCount - CurrentOption > kJumpRows ? CurrentOption + kJumpRows : OptionCount;
    PlayMenuSound("NAV_DOWN");
    LastMove = 2;
}

void JumpUp() {
    if (OptionCount == 0) return PlayMenuSound("NAV_UP");
    if (CurrentOption <= 1) return WrapToLast();
    CurrentOption = CurrentOption > kJumpRows + 1 ? CurrentOption - kJumpRows : 1;
    PlayMenuSound("NAV_UP");
    LastMove = 1;
}

void StepOffHeading() {
    if (LastMove == 1) {
        if (CurrentOption > 1) MoveUp();
        else WrapToLast();
    } else if (CurrentOption < OptionCount) {
        MoveDown();
    } else {
        WrapToFirst();
    }
}

void PlayMenuSound(const char* name) { PlayFrontendSound(name, "HUD_PLAYER_MENU"); }

void UpdateHeldDirection() {
    if (HeldDirection == 0) RepeatAt = TickCount() + kRepeatDelayMs;
    for (NavInput input : {NavRight, NavLeft, NavDown, NavUp}) {
        if (DirectionHeld(input)) {
            HeldDirection = input;
            return;
        }
    }
    HeldDirection = 0;
    RepeatAt = 0;
}

void SuppressGameControls() {
    if (IsGameplayHintActive()) StopGameplayHint(0);
    SetCinematicButtonActive(1);
    for (Hash control : kSuppressedControls) DisableControlAction(0, control, 0);
}

void MenuNavigation() {
    OptionCount = RowCounter;
    RowCounter = 0;
    LastMove = 0;
    LandOnFirstMatch();
    if (IsPauseMenuActive()) CloseMenu();
    SuppressGameControls();
    // "Menu Bind", and the key it waits for: meanwhile no key moves the menu.
    if (RowHotkeyMenuInput()) return;
    // Catalogue pages are long: Left and Right on a row that has no value to
    // change travel a window at a time.
    if (SearchablePage(CurrentSubmenu) && !CurrentRowHasValue) {
        if (NavPressed(NavRight)) JumpDown();
        if (NavPressed(NavLeft)) JumpUp();
    }
    if (NavPressed(NavUp)) StepUp();
    if (NavPressed(NavDown)) StepDown();
    // Held past a second: a second row, past any heading the first landed on.
    for (NavInput input : {NavUp, NavDown}) {
        if (!FastTravelDue(input)) continue;
        QuietMoves = true;
        CarryPastHeadings();
        if (input == NavUp) StepUp();
        else StepDown();
    }
    // A move onto a heading goes on past it before the frame is drawn.
    CarryPastHeadings();
    QuietMoves = false;
    if (NavJustPressed(NavBack)) {
        // A filtered page is first shown whole again.
        if (FilterActive()) {
            LeaveFilter();
            PlayMenuSound("BACK");
        } else if (CurrentSubmenu == MainMenu) {
            CloseMenu();
        } else {
            GoBack();
        }
    }
    if (HotkeyJustReleased(NavKeys[NavSearch]) && SearchablePage(CurrentSubmenu)) StartSearch();
    if (OpenKeyPressed()) CloseMenu();
}

void MenuTick() {
    if (CurrentSubmenu == Closed) {
        TryOpenMenu();
        if (CurrentSubmenu == Closed) RowHotkeysTick();
        return;
    }
    // Drawn here, after the features: one that closes the menu (a no-clip
    // flight) leaves no box behind, and one that changes the page gets its
    // rows counted first.
    PrepareMenuFrame();
    DrawOpenMenu();
    RunLivePage();
    if (PendingSubmenu != Closed) {
        ChangeSubmenu(PendingSubmenu);
        PendingSubmenu = Closed;
    }
    MenuNavigation();
    // A filter belongs to its page: it waits while a page chosen from it is
    // open (or the menu is closed on it), and goes once Back has left it.
    if (FilterPage != Closed && !PageOnPath(FilterPage)) ClearFilter();
    NoteMenuPlace();
    // A keyboard, a model load or a dark-screen move in the page or the search
    // ended the frame the menu was drawn in: this one gets it whole again.
    if (MenuFrameWaited()) RedrawMenu();
}
