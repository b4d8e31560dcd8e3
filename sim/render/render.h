#pragma once
// Turns one frame's draw list into a picture, to look at what the menu drew
// the way a player would see it, and writes it out as a PNG.
//
// Screen units (0..1) map to the whole picture: x across its width, y down
// its height. Text size follows the picture's height: the font's em is
// scale x height x 0.07 pixels (a 0.314 row label gets a 24 px em and a line
// cell of about 28 px at 1080 lines, inside the menu's 38 px row).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "hud.h"

namespace sim {

struct Picture {
    int width = 1920, height = 1080;
    std::vector<std::uint8_t> rgba;  // row-major RGBA8, width * height * 4 bytes

    // The pixel at column x, row y; throws std::out_of_range outside the picture.
    Rgba At(int x, int y) const;
};

// The colour the game world shows behind the menu: not black, so that black
// boxes stand out.
inline constexpr Rgba kRenderBackground{70, 90, 110, 255};

// Draws the items in order over the background, each blended over what is
// already there. Throws std::runtime_error if a font it needs cannot be loaded,
// and std::invalid_argument for a size that is not positive.
Picture RenderFrame(const std::vector<DrawItem>& items, int width = 1920, int height = 1080);

// Where the game's objective line shows a notification: centred low on the
// screen, white text on a dark translucent band (the band's centre and size).
inline constexpr float kFeedX = 0.5f, kFeedY = 0.9f, kFeedWidth = 0.5f, kFeedHeight = 0.06f;
inline constexpr float kFeedTextScale = 0.4f;

// The frame's items with the notification on show drawn over them, as the game
// draws its own screen over a script's; the items alone when none shows.
std::vector<DrawItem> WithNotification(std::vector<DrawItem> items, const std::optional<Notification>& showing);

// Writes the picture as an 8-bit RGBA PNG. Throws std::runtime_error naming the
// file if it cannot be written.
void WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace sim
