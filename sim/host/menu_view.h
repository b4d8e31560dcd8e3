#pragma once
// The open menu read back from a frame's drawing: subtitle, visible rows with
// their values, the current row and the counter. For terminals and tests.
#include <string>
#include <vector>

#include "hud.h"

namespace sim {

struct MenuRow {
    std::string label;
    std::string value;  // "[ 5 ]", "on", "off", ">" for a page, "" for none
    bool current = false;
    bool heading = false;
};

struct MenuView {
    bool open = false;
    std::string subtitle;
    std::vector<MenuRow> rows;
    std::string counter;
    // The current row's whole name (and value) under the counter, shown when
    // its row is cut to the box: its lines joined, or "" when there is none.
    std::string wholeName;
    // The line the trainer draws above the on-screen keyboard while it waits
    // for an answer ("Search Scenarios"), or "" in a frame without it.
    std::string prompt;
};

MenuView ReadMenu(const std::vector<DrawItem>& frame);
// The current row's name as a player reads it: its label, or the whole name
// under the counter when the label is drawn cut ("" with no current row).
std::string CurrentName(const std::vector<DrawItem>& frame);
// A game text as a player reads it: the "~...~" markup the game interprets taken out.
std::string Plain(const std::string& text);
std::string MenuText(const MenuView& view);

}  // namespace sim
