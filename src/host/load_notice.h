#pragma once
// The message shown once when the game has loaded the trainer: its version and
// the key that opens the menu, or why the keyboard cannot open it and how the
// gamepad does.
#include <cstddef>
#include <span>

#include "host/area.h"

// "Menu : Hide Load Notice", set by hand in the file; read at load.
extern bool HideLoadNotice;
inline constexpr Binding HideLoadNoticeBinding{settings::MenuHideLoadNotice, HideLoadNotice};
inline constexpr const Binding* LoadNoticeLoaded[] = {&HideLoadNoticeBinding};
inline constexpr FeatureArea LoadNoticeArea{"load notice", {}, LoadNoticeLoaded, {}};

// The notice for the hotkeys the areas bind, as they are now, written into buffer.
const char* LoadNoticeText(std::span<const FeatureArea* const> areas, char* buffer, std::size_t size);

// Called after each read of the settings file with every area whose hotkeys
// the notice names; only the first read arms the notice.
void ArmLoadNotice(std::span<const FeatureArea* const> areas);
// Shows an armed notice, once, unless it is hidden.
void LoadNoticeTick();
