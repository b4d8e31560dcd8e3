#pragma once
// Tests that drive the menu directly share its program-wide state: each puts
// it back on a page, cursor on row 1, nothing pending and no key in flight.
#include <cstdint>

#include "host/keys.h"
#include "menu/drawing.h"
#include "menu/menu_state.h"

// The keypad keys the menu reads.
constexpr std::uint32_t kNum0 = 96, kNum2 = 98, kNum4 = 100, kNum5 = 101, kNum6 = 102, kNum8 = 104;

inline void ResetMenu(SubmenuId page) {
    CurrentSubmenu = page;
    CurrentOption = 1;
    OptionCount = 0;
    RowCounter = 0;
    LastMove = 0;
    MenuLevel = 0;
    PendingSubmenu = Closed;
    HeldDirection = 0;
    RepeatAt = 0;
    PosX = 0.03f;
    PosY = 0.04f;
    for (std::uint32_t key : {kNum0, kNum2, kNum4, kNum5, kNum6, kNum8}) ClearKeyState(key);
}
