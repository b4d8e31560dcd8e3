#pragma once
// What ties the menu's frames together: the open page, the current row, the row
// count of the last frame and the stack of pages to go back to; and the input
// that moves between rows and pages.
#include <cstdint>

enum SubmenuId : std::int32_t {
    Closed = 0,
    MainMenu,
    Settings,
    MenuColours,
    ColourOptions,
    PlayerOptions,
    MovementStyle,
    ChangeModel,
    WantedOptions,
    PlayerHorseOptions,
    SpawnHorses,
    WeaponOptions,
    Weapons,
    Ammo,
    TeleportOptions,
    Locations,
    WorldOptions,
    Scenarios,
    AnimationOptions,
    PlayEmotes,
    Animations,
    PedOptions,
    SelectPed,
    VehicleOptions,
    BodyguardOptions,
    SpawnBodyguard,
    BodyguardWeapon,
    ScreenFX,
    RowHotkeys,
    SavedLocations,
    DeleteSavedLocation,
    SubmenuCount
};

// NavSearch and NavBind are keyboard keys alone: no gamepad button is free for them.
enum NavInput : std::int32_t {
    NavNone = 0,
    NavUp = 1,
    NavDown,
    NavLeft,
    NavRight,
    NavBack,
    NavSelect,
    NavSearch,
    NavBind,
    NavInputCount
};

inline constexpr std::uint32_t kStackSize = 100;  // levels 1 to 99
inline constexpr std::uint64_t kRepeatDelayMs = 630;
// Up or Down held longer than this moves two rows a frame.
inline constexpr std::uint64_t kFastTravelMs = 1000;

// MenuState
extern float RowY;
extern SubmenuId CurrentSubmenu;
extern std::uint32_t CurrentOption;
extern std::uint32_t OptionCount;
extern std::uint32_t RowCounter;
extern std::uint16_t LastMove;  // 0 none, 1 up, 2 down, 3 wrapped to last, 4 wrapped to first
extern bool OptionPressed;
// The current row, as the page last ran, has a value of its own that Left and
// Right change; on a catalogue page they jump a window from any other row.
extern bool CurrentRowHasValue;
extern std::uint32_t MenuLevel;
extern SubmenuId SubmenuStack[kStackSize];
extern std::uint32_t OptionStack[kStackSize];
extern SubmenuId PendingSubmenu;
// Counts the page changes (open, select, Back, a feature's own change), so the
// menu knows when the rows it counted belong to another page.
extern std::uint32_t PageChanges;
extern std::uint32_t OpenKey;  // 0 is no key
// The keyboard key of each input, indexed by NavInput (0 is no key); set from
// [Hotkeys] with the open key. The gamepad's controls act besides.
extern std::uint32_t NavKeys[NavInputCount];
extern std::int32_t HeldDirection;
extern std::uint64_t RepeatAt;
// Where the menu was when it last closed (Closed before it first opened): it
// opens there again, with the page stack as it was, unless
// "Menu : Always Open On Main Page" sends it home. The library keeps these
// only while it is loaded.
extern SubmenuId LeftSubmenu;
extern std::uint32_t LeftOption;
extern bool AlwaysOpenOnMainPage;
// Set when the menu reopens on a page: its first count moves the cursor onto
// its nearest row when the page has fewer rows than it had.
extern bool ReopenedOnPage;

// Input
bool NavJustPressed(NavInput input);
bool NavRepeatDue(NavInput input);
// Up or Down held past kFastTravelMs.
bool FastTravelDue(NavInput input);
bool NavPressed(NavInput input);
bool LeftPressed();
bool RightPressed();
bool SelectPressed();
bool OpenKeyPressed();

// Pages
void ChangeSubmenu(SubmenuId id);
void GoBack();
void CloseMenu();
void TryOpenMenu();
// Whether a page is open, was open when the menu closed, or waits in the page
// stack for Back: its filter stays until it is none of these.
bool PageOnPath(SubmenuId id);
// Called wherever the menu opens (or comes back after a flight held it
// closed): a menu key pressed or released while it was closed acts only from
// its next press.
void FenceMenuKeys();
void MoveUp();
void MoveDown();
void WrapToLast();
void WrapToFirst();
// A window of rows down or up (catalogue pages' Left and Right), stopping at
// the last or first row and wrapping from there.
void JumpDown();
void JumpUp();
// The move off a heading the cursor landed on: on in the direction of the last
// move, or, after a wrap from the first row to the last, on to row 1.
void StepOffHeading();
void PlayMenuSound(const char* name);

void UpdateHeldDirection();
void SuppressGameControls();
// After the page: the row count, the game-state close, control suppression,
// and up, down, back and close.
void MenuNavigation();
void MenuTick();
