#pragma once
// What a feature area declares about itself: the pages it draws and the
// stored settings it binds. The composition file lists the areas; neither the
// menu nor the settings code knows any of them.
#include <span>

#include "menu/page_table.h"
#include "settings/binding.h"

struct FeatureArea {
    const char* name;
    std::span<const PageEntry> pages;
    Bindings loaded;  // read once when the library loads, written by their rows
    Bindings polled;  // re-read by the area's own poll after a frame's wait (hotkeys, statistics)
};
