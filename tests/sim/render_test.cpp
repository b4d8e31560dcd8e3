// Pictures of a frame's draw list: where rects, sprites and texts land, how
// they blend, how markup reads, and the PNG they are written to.
#include "render.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using sim::DrawItem;
using sim::DrawnRect;
using sim::DrawnSprite;
using sim::DrawnText;
using sim::Picture;
using sim::RenderFrame;
using sim::Rgba;

// Draws small lists of items into a picture in memory and checks the pixels, mostly by shape and
// position instead of against stored images. Positions and sizes go in as fractions of the screen,
// and the tests turn them into pixels with these two constants, which therefore have to match the
// size RenderFrame uses when none is given. A pixel test such as Bright picks out the ink, and
// helpers reduce the picks to a box, a count or a centre of mass that is compared with a computed
// value. The PNG tests write a picture to a temporary folder, read it back with libpng and remove
// the folder afterwards.
constexpr int kW = 1920, kH = 1080;
constexpr Rgba kBackground = sim::kRenderBackground;
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// A half-open pixel box.
struct Box {
    // Right and bottom are one past the last pixel, so right - left is the width and a box of one
    // pixel has width 1.
    int left, top, right, bottom;
};

using PixelTest = std::function<bool(const Rgba&)>;

::testing::AssertionResult IsColour(const Rgba& actual, const Rgba& expected) {
    const auto text = [](const Rgba& c) {
        return "rgba(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a) + ")";
    };
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text(actual) << " where " << text(expected) << " was expected";
}

// White text over black passes only where it covers more than 160/255, about 63 percent, of a
// pixel, so faint edges do not widen the measured ink. The background and pure red both fail.
bool Bright(const Rgba& c) { return c.r > 160 && c.g > 160 && c.b > 160; }
// Catches even the faintest change, so it suits checks that nothing was drawn in a place.
bool NotBackground(const Rgba& c) { return c != kBackground; }

// The smallest box holding every pixel that passes, if any does.
std::optional<Box> BoundsWhere(const Picture& p, const PixelTest& test) {
    std::optional<Box> box;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (!test(p.At(x, y))) continue;
            if (!box) {
                // The first pixel that passes sets the box: a pixel at (5, 7) gives {5, 7, 6, 8}.
                // Later ones can only widen it.
                box = Box{x, y, x + 1, y + 1};
            } else {
                box->left = std::min(box->left, x);
                box->top = std::min(box->top, y);
                box->right = std::max(box->right, x + 1);
                box->bottom = std::max(box->bottom, y + 1);
            }
        }
    }
    return box;
}

// The allowed box may reach past the picture, even to negative values, because only pixels of the
// picture are visited.
int CountOutside(const Picture& p, const Box& allowed, const PixelTest& test) {
    int count = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const bool inside = x >= allowed.left && x < allowed.right && y >= allowed.top && y < allowed.bottom;
            if (!inside && test(p.At(x, y))) ++count;
        }
    }
    return count;
}

// With a count of 0 the coordinates are 0 too and mean nothing, so check the count before using
// them.
struct Centroid {
    double x, y;
    int count;
};

Centroid CentroidWhere(const Picture& p, const PixelTest& test) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (!test(p.At(x, y))) continue;
            // Half a pixel is added to measure from pixel centres: a run over pixels 0 to 95
            // averages to 48, the true middle of its 96 pixels.
            sx += x + 0.5;
            sy += y + 0.5;
            ++n;
        }
    }
    return {n > 0 ? sx / n : 0.0, n > 0 ? sy / n : 0.0, n};
}

// Builds a text whose size comes from scaleY alone, since scaleX is set to 0. The x and y give the
// top left corner, or with centred set, the middle of the line and its top.
DrawnText Text(const std::string& text, float x, float y, float scale = 0.314f, Rgba colour = kWhite,
               bool centred = false, bool title = false) {
    DrawnText t{text, text, x, y, {}};
    t.style.centred = centred;
    t.style.colour = colour;
    t.style.scaleX = 0.0f;
    t.style.scaleY = scale;
    t.style.titleEffect = title;
    return t;
}

// A white text on a black box around it, as the menu draws its rows.
Picture TextOnBlack(const DrawnText& t) {
    // The box covers 0.1 to 0.9 of both axes, pixels 192 to 1728 across. It comes first in the
    // list so the text is drawn over it. Text placed further left lies on the background, which
    // Bright rejects as well.
    return RenderFrame({DrawnRect{0.5f, 0.5f, 0.8f, 0.8f, kBlack}, t});
}

// The em in pixels for a text scale at the full picture height: 0.5 * 1080 * 0.07 is 37.8.
double Em(float scale) { return scale * kH * 0.07; }

TEST(RenderFrame, HasTheRequestedSizeAndTheBackgroundColour) {
    const Picture p = RenderFrame({}, 320, 200);
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 200);
    // Four bytes per pixel with no padding between rows.
    ASSERT_EQ(p.rgba.size(), 320u * 200u * 4u);
    EXPECT_TRUE(IsColour(p.At(0, 0), kBackground));
    EXPECT_TRUE(IsColour(p.At(319, 199), kBackground));
    // The other tests tell black boxes and dark shadows from the background, which works only if
    // the two colours differ.
    EXPECT_FALSE(kBackground == kBlack);
}

TEST(RenderFrame, RejectsSizesThatAreNotPositiveAndPixelsOutside) {
    EXPECT_THROW(RenderFrame({}, 0, 10), std::invalid_argument);
    EXPECT_THROW(RenderFrame({}, 10, -1), std::invalid_argument);
    const Picture p = RenderFrame({}, 4, 3);
    // In a 4 by 3 picture, (4, 0) would land on the first pixel of the second row if only the flat
    // index were checked, so each axis needs its own check.
    EXPECT_THROW(p.At(4, 0), std::out_of_range);
    EXPECT_THROW(p.At(0, 3), std::out_of_range);
    EXPECT_THROW(p.At(-1, 0), std::out_of_range);
}

TEST(RenderRect, FillsExactlyItsBoundsFromScreenUnits) {
    struct Case {
        const char* what;
        DrawnRect rect;
    };
    const Case cases[] = {
        {"menu title box", {0.13f, 0.0775f, 0.255f, 0.083f, kBlack}},
        {"small box", {0.5f, 0.5f, 0.01f, 0.02f, kBlack}},
        {"hanging off the top left corner", {0.0f, 0.0f, 0.1f, 0.1f, kBlack}},
        {"hanging off the bottom right corner", {1.0f, 1.0f, 0.1f, 0.1f, kBlack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture p = RenderFrame({c.rect});
        // A rect's x and y are its centre. For the menu title box, left is (0.13 - 0.1275) * 1920
        // = 4.8 and right is 494.4.
        const double left = (c.rect.x - c.rect.width / 2) * kW, right = (c.rect.x + c.rect.width / 2) * kW;
        const double top = (c.rect.y - c.rect.height / 2) * kH, bottom = (c.rect.y + c.rect.height / 2) * kH;
        const auto clampX = [](double x) { return std::clamp(static_cast<int>(x), 0, kW - 1); };
        const auto clampY = [](double y) { return std::clamp(static_cast<int>(y), 0, kH - 1); };
        // Two pixels in from each edge, and the middle.
        for (const auto& [x, y] : {std::pair{left + 2, top + 2}, std::pair{right - 2, top + 2},
                                   std::pair{left + 2, bottom - 2}, std::pair{right - 2, bottom - 2},
                                   std::pair{(left + right) / 2, (top + bottom) / 2}}) {
            // Rects that hang off a corner have probes outside the picture, where At throws. For
            // the top left one, only the lower right probe and the middle remain.
            if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
            EXPECT_TRUE(IsColour(p.At(clampX(x), clampY(y)), kBlack)) << "inside at " << x << "," << y;
        }
        // Two pixels out from each edge, where that is on the picture.
        const double midX = std::clamp((left + right) / 2, 0.0, kW - 1.0);
        // Keeps the middle on the picture: for the rect at the bottom right corner it would be
        // 1080, one past the last row, and becomes 1079.
        const double midY = std::clamp((top + bottom) / 2, 0.0, kH - 1.0);
        for (const auto& [x, y] : {std::pair{left - 2, midY}, std::pair{right + 2, midY}, std::pair{midX, top - 2},
                                   std::pair{midX, bottom + 2}}) {
            if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
            EXPECT_TRUE(IsColour(p.At(static_cast<int>(x), static_cast<int>(y)), kBackground))
                << "outside at " << x << "," << y;
        }
        // And nothing else on the picture changed.
        const Box bounds{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                         static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))};
        // The bounds are rounded outwards, so a pixel the rect covers only in part counts as
        // inside: a left edge at 4.8 allows pixel 4.
        EXPECT_EQ(CountOutside(p, bounds, NotBackground), 0);
    }
}

TEST(RenderBlend, MixesTranslucentColoursWithWhatIsBelow) {
    struct Case {
        const char* what;
        std::vector<DrawItem> items;
        Rgba expected;
    };
    // The expected result of laying src over dst, rounded to the nearest whole number: 255 over 70
    // at alpha 128 is 128 + 34.86, so 163.
    const auto mix = [](int src, int dst, int alpha) {
        return static_cast<int>(std::lround(src * alpha / 255.0 + dst * (1 - alpha / 255.0)));
    };
    // The 70, 90 and 110 in these cases are the channels of the background colour, so a change to
    // kRenderBackground has to be made here too. The expected alpha stays 255 because the picture
    // is opaque however thin the paint on it.
    const Case cases[] = {
        {"half red over the background",
         {DrawnRect{0.5f, 0.5f, 0.2f, 0.2f, {255, 0, 0, 128}}},
         {mix(255, 70, 128), mix(0, 90, 128), mix(0, 110, 128), 255}},
        {"the menu's black background at 150",
         {DrawnRect{0.5f, 0.5f, 0.2f, 0.2f, {0, 0, 0, 150}}},
         {mix(0, 70, 150), mix(0, 90, 150), mix(0, 110, 150), 255}},
        {"transparent leaves the background",
         {DrawnRect{0.5f, 0.5f, 0.2f, 0.2f, {255, 255, 255, 0}}},
         kBackground},
        {"opaque replaces",
         {DrawnRect{0.5f, 0.5f, 0.2f, 0.2f, {10, 20, 30, 255}}},
         {10, 20, 30, 255}},
        {"half blue over opaque red, in drawing order",
         {DrawnRect{0.5f, 0.5f, 0.2f, 0.2f, {255, 0, 0, 255}}, DrawnRect{0.5f, 0.5f, 0.1f, 0.1f, {0, 0, 255, 128}}},
         {mix(0, 255, 128), 0, mix(255, 0, 128), 255}},
        {"a half sprite box blends too",
         {DrawnSprite{"generic_textures", "selection_box_bg_1d", 0.5f, 0.5f, 0.2f, 0.2f, 0.0f, {255, 0, 0, 128}}},
         {mix(255, 70, 128), mix(0, 90, 128), mix(0, 110, 128), 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture p = RenderFrame(c.items);
        // The boxes are centred on the screen, so this one pixel lies inside every item of every
        // case, well away from the edges.
        EXPECT_TRUE(IsColour(p.At(kW / 2, kH / 2), c.expected));
    }
}

TEST(RenderBlend, TranslucentTextMixesWithTheBoxBelow) {
    const Picture opaque = TextOnBlack(Text("IIII", 0.3f, 0.4f, 0.6f, {255, 255, 255, 255}));
    const Picture half = TextOnBlack(Text("IIII", 0.3f, 0.4f, 0.6f, {255, 255, 255, 128}));
    // The middle of an I's stem is fully covered.
    const auto stem = BoundsWhere(opaque, [](const Rgba& c) { return c == Rgba{255, 255, 255, 255}; });
    ASSERT_TRUE(stem.has_value());
    // One pixel in from the left edge of the first stem and halfway down, clear of edges that are
    // covered only in part.
    const int x = stem->left + 1, y = (stem->top + stem->bottom) / 2;
    // Makes sure the probe is fully covered. Only then must half alpha over black give exactly 255
    // * 128 / 255 = 128.
    ASSERT_TRUE(IsColour(opaque.At(x, y), {255, 255, 255, 255}));
    EXPECT_TRUE(IsColour(half.At(x, y), (Rgba{128, 128, 128, 255})));
}

TEST(RenderText, DrawsBrightPixelsWhereTheTextGoesAndNowhereElse) {
    struct Case {
        const char* what;
        const char* text;
        float x, y, scale;
    };
    const Case cases[] = {
        {"row label", "Player Options", 0.01f, 0.11f, 0.314f},
        {"counter", "3 of 12", 0.01f, 0.5f, 0.27f},
        {"big", "Hello", 0.3f, 0.4f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture p = TextOnBlack(Text(c.text, c.x, c.y, c.scale));
        const auto bright = BoundsWhere(p, Bright);
        ASSERT_TRUE(bright.has_value());
        // The limits below scale with the em, so they hold for any size. For "Hello" at 0.9 the em
        // is about 68 pixels and the corner is at (576, 432), so the ink may start between 575 and
        // 589 across.
        const double em = Em(c.scale), left = c.x * kW, top = c.y * kH;
        // Starts at the given corner, within the line cell below it.
        EXPECT_GE(bright->left, left - 1);
        // The slack to the right is for the side bearing, the blank a font leaves before a letter.
        EXPECT_LE(bright->left, left + 0.2 * em);
        EXPECT_GE(bright->top, top);
        EXPECT_LE(bright->top, top + 0.4 * em);
        EXPECT_LE(bright->bottom, top + 1.25 * em);
        // Letters are about as tall as the em says: capitals and digits are 0.73 em.
        EXPECT_GE(bright->bottom - bright->top, 0.6 * em);
        // Letters average between 0.3 and 1 em in width, so the five of "Hello" must span about
        // 102 to 340 pixels. Text drawn twice or with broken spacing falls outside.
        EXPECT_LE(bright->right - bright->left, std::string(c.text).size() * em);
        EXPECT_GE(bright->right - bright->left, std::string(c.text).size() * em * 0.3);
    }
}

TEST(RenderText, FitsARowLabelInItsRowBand) {
    // A row of the menu is 0.035 high and its label starts 0.006 below the row's top.
    const float rowTop = 0.2f, labelY = rowTop + 0.006f;
    // The letters gjpqy reach below the baseline and W reaches up to capital height, so the ink
    // has its full extent. The band runs from pixel 216 to 253.8.
    const Picture p = TextOnBlack(Text("Weather gjpqy", 0.05f, labelY));
    const auto ink = BoundsWhere(p, Bright);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->top, rowTop * kH);
    EXPECT_LE(ink->bottom, (rowTop + 0.035f) * kH);
}

TEST(RenderText, CentringPutsTheMiddleOfTheTextAtX) {
    const Picture left = TextOnBlack(Text("Dustveil", 0.4f, 0.3f, 0.5f, kWhite, false));
    const Picture centred = TextOnBlack(Text("Dustveil", 0.4f, 0.3f, 0.5f, kWhite, true));
    const auto l = BoundsWhere(left, Bright), c = BoundsWhere(centred, Bright);
    ASSERT_TRUE(l.has_value());
    ASSERT_TRUE(c.has_value());
    // The width of the left-aligned ink is the yardstick: centring must move the text left by half
    // of it and change neither its width nor its top.
    const int width = l->right - l->left;
    // The line is centred by its advance, which differs from the ink by the side bearings.
    const double slack = 0.15 * Em(0.5f);
    EXPECT_NEAR(c->right - c->left, width, 1);
    EXPECT_NEAR(c->left, l->left - width / 2.0, slack);
    EXPECT_NEAR((c->left + c->right) / 2.0, 0.4 * kW, slack);
    EXPECT_EQ(c->top, l->top);
}

TEST(RenderText, TakesItsColour) {
    const Picture p = TextOnBlack(Text("Hello", 0.3f, 0.4f, 0.6f, {255, 0, 0, 255}));
    // Bright needs all three channels high, so any white left in the red text would show up here.
    EXPECT_FALSE(BoundsWhere(p, Bright).has_value());
    const auto red = BoundsWhere(p, [](const Rgba& c) { return c == Rgba{255, 0, 0, 255}; });
    EXPECT_TRUE(red.has_value());
}

TEST(RenderText, SizeFollowsScaleYOrScaleXWhenYIsZero) {
    // Starts with scaleY at 0, so the scaleX set on the next line is the only size the text has.
    DrawnText byX = Text("Size", 0.3f, 0.4f, 0.0f);
    byX.style.scaleX = 0.5f;
    DrawnText byY = Text("Size", 0.3f, 0.4f, 0.5f);
    byY.style.scaleX = 0.0f;
    EXPECT_TRUE(TextOnBlack(byX).rgba == TextOnBlack(byY).rgba);  // whole pictures: too big to print

    const auto small = BoundsWhere(TextOnBlack(Text("Size", 0.3f, 0.4f, 0.3f)), Bright);
    const auto large = BoundsWhere(TextOnBlack(Text("Size", 0.3f, 0.4f, 0.6f)), Bright);
    ASSERT_TRUE(small.has_value());
    ASSERT_TRUE(large.has_value());
    // Twice the scale must give twice the size. The few pixels of tolerance are there because both
    // boxes are measured in whole pixels.
    EXPECT_NEAR(large->bottom - large->top, 2.0 * (small->bottom - small->top), 3);
    EXPECT_NEAR(large->right - large->left, 2.0 * (small->right - small->left), 4);

    // Both scales are 0 here, which must draw nothing.
    EXPECT_FALSE(BoundsWhere(TextOnBlack(Text("Size", 0.3f, 0.4f, 0.0f)), Bright).has_value());
}

TEST(RenderText, MarkupIsReadNotShown) {
    const auto shown = [](const char* text) { return TextOnBlack(Text(text, 0.3f, 0.4f, 0.6f)); };
    struct Case {
        const char* marked;
        const char* plain;
    };
    // Whole pictures are compared, so a token must leave neither ink nor a gap: any advance would
    // shift the letters of "Hi". The last two cases show that ~italic~ works the same before and
    // after a token that is skipped.
    const Case same[] = {
        {"~t8~Hi", "Hi"},
        {"~INPUT_ATTACK~Hi", "Hi"},
        {"Hi~s~", "Hi"},
        {"<FONT FACE='$title' COLOR='#FFFF'>Hi</FONT>", "Hi"},
        {"~italic~~t8~Hi", "~italic~Hi"},
        {"~t8~~italic~Hi", "~italic~Hi"},
    };
    for (const Case& c : same) {
        SCOPED_TRACE(c.marked);
        EXPECT_TRUE(shown(c.marked).rgba == shown(c.plain).rgba);
    }
    // What is not markup stays text.
    const Case different[] = {
        {"~italic~Hi", "Hi"},
        {"5 ~ 6", "5   6"},
        {"a < b", "a   b"},
    };
    // The first case shows that ~italic~ changes the drawing and is not merely dropped. In the
    // other two, the plain string has a space in place of the sign, so a sign drawn as a blank
    // would give equal pictures and fail.
    for (const Case& c : different) {
        SCOPED_TRACE(c.marked);
        EXPECT_FALSE(shown(c.marked).rgba == shown(c.plain).rgba);
    }
}

TEST(RenderText, ItalicLeansTheLetters) {
    // An upright I is a straight stem; an italic one moves right as it goes up.
    const Picture p = TextOnBlack(Text("~italic~I", 0.3f, 0.4f, 1.0f));
    const auto ink = BoundsWhere(p, Bright);
    ASSERT_TRUE(ink.has_value());
    // The mean x of the bright pixels in one row, which is the middle of the stem there; a row
    // without any gives 0.
    const auto rowCentre = [&](int y) {
        double sum = 0;
        int n = 0;
        for (int x = ink->left; x < ink->right; ++x) {
            if (Bright(p.At(x, y))) sum += x, ++n;
        }
        return n > 0 ? sum / n : 0.0;
    };
    // The rows lie two in from either end of the ink, away from its ragged edges. At an em of 75.6
    // pixels the letter is about 55 high, so a lean of more than 5 pixels is clearly no rounding.
    EXPECT_GT(rowCentre(ink->top + 2), rowCentre(ink->bottom - 3) + 5);
}

TEST(RenderText, NewlineTokenBreaksTheLine) {
    const auto one = BoundsWhere(TextOnBlack(Text("AB", 0.3f, 0.4f, 0.6f)), Bright);
    const auto two = BoundsWhere(TextOnBlack(Text("A~n~B", 0.3f, 0.4f, 0.6f)), Bright);
    ASSERT_TRUE(one.has_value());
    ASSERT_TRUE(two.has_value());
    // The ink now runs from the top of A to the bottom of B, one line pitch more than a single
    // letter, so it must be well over the height of one line.
    EXPECT_GT(two->bottom - two->top, 1.8 * (one->bottom - one->top));
    // B has gone under A instead of beside it. Without this check, a text that merely grew taller
    // would pass.
    EXPECT_LT(two->right - two->left, one->right - one->left);
}

TEST(RenderText, TitleEffectIsBoldWithADarkShadow) {
    const DrawnText plain = Text("Dustveil", 0.5f, 0.3f, 0.9f, kWhite, true, false);
    const DrawnText title = Text("Dustveil", 0.5f, 0.3f, 0.9f, kWhite, true, true);
    // Darker than the background by more than 10 in red and blue. White blended onto the
    // background can only make it lighter, so the edges of letters never pass.
    const auto darker = [](const Rgba& c) { return c.r < kBackground.r - 10 && c.b < kBackground.b - 10; };
    // White on the game's background: only a shadow makes anything darker than it.
    const Picture plainPicture = RenderFrame({plain}), titlePicture = RenderFrame({title});
    // The plain text is the control: whatever is dark in the title picture comes from the title
    // effect.
    EXPECT_FALSE(BoundsWhere(plainPicture, darker).has_value());
    const auto shadow = BoundsWhere(titlePicture, darker);
    const auto ink = BoundsWhere(titlePicture, Bright);
    ASSERT_TRUE(shadow.has_value());
    ASSERT_TRUE(ink.has_value());
    // The shadow falls down and to the right, so it must show beyond the letters on both of those
    // sides.
    EXPECT_GT(shadow->bottom, ink->bottom);
    EXPECT_GT(shadow->right, ink->right);
    // Bold: more ink for the same letters.
    EXPECT_GT(CentroidWhere(titlePicture, Bright).count, CentroidWhere(plainPicture, Bright).count * 6 / 5);
}

// The notification on show lies on the feed's band, low and centred, over
// what the frame drew; with none (or an empty one) the frame is as drawn.
TEST(RenderNotification, DrawsTheTextOnTheFeedBandOverTheFrame) {
    // The rect has the background's own colour and so cannot be seen, but it would hide the part
    // of the band it overlaps if the notification were placed under the frame's items instead of
    // over them.
    const std::vector<DrawItem> frame{DrawnRect{0.5f, 0.9f, 1.0f, 0.2f, kBackground}, Text("Menu", 0.1f, 0.1f)};
    const Box band{static_cast<int>((sim::kFeedX - sim::kFeedWidth / 2) * kW),
                   static_cast<int>((sim::kFeedY - sim::kFeedHeight / 2) * kH),
                   static_cast<int>((sim::kFeedX + sim::kFeedWidth / 2) * kW) + 1,
                   static_cast<int>((sim::kFeedY + sim::kFeedHeight / 2) * kH) + 1};
    // No notification and one with an empty text must both give back the same list, without an
    // empty band.
    for (const auto& none : {std::optional<sim::Notification>{}, std::optional<sim::Notification>{{3, "", 0}}})
        EXPECT_EQ(sim::WithNotification(frame, none), frame);

    const Picture plain = RenderFrame(frame);
    const Picture p = RenderFrame(sim::WithNotification(frame, sim::Notification{3, "~t8~~italic~Saved!", 0}));
    int outside = 0;
    double letterX = 0;
    int letters = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Only pixels that differ from the frame without a notification count, so the "Menu"
            // text, which is in both pictures, is left out of the letters.
            if (p.At(x, y) == plain.At(x, y)) continue;
            if (x < band.left || x >= band.right || y < band.top || y >= band.bottom) ++outside;
            if (Bright(p.At(x, y))) letterX += x + 0.5, ++letters;
        }
    EXPECT_EQ(outside, 0) << "only the band changes";
    ASSERT_GT(letters, 50) << "the text's letters are drawn white";
    // The mean x of the letters may be off by 96 pixels, since the mass of the letters is not
    // spread evenly along the line.
    EXPECT_NEAR(letterX / letters, sim::kFeedX * kW, 0.05 * kW) << "centred";
    // Just inside the corner of the band, where the centred letters do not reach.
    EXPECT_FALSE(Bright(p.At(band.left + 2, band.top + 2))) << "the band is dark";
}

TEST(RenderSprite, ArrowPointsWhereItIsRotated) {
    struct Case {
        float rotation;
        int dx, dy;  // where the tip points
    };
    // Angles turn clockwise on the screen, where y grows downwards: 90 points down. The last case
    // checks that -90 is the same as 270.
    const Case cases[] = {{0.0f, 1, 0}, {90.0f, 0, 1}, {180.0f, -1, 0}, {270.0f, 0, -1}, {-90.0f, 0, -1}};
    const float x = 0.5f, y = 0.5f, w = 0.05f, h = 0.09f;  // about 96 pixels square
    const double size = w * kW;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        const Picture p =
            RenderFrame({DrawnSprite{"menu_textures", "selection_arrow_right", x, y, w, h, c.rotation, kWhite}});
        const auto ink = BoundsWhere(p, NotBackground);
        const Centroid centroid = CentroidWhere(p, Bright);
        ASSERT_TRUE(ink.has_value());
        // A triangle fills half its box, and its mass sits towards its base, away from the tip.
        EXPECT_NEAR(centroid.count, size * size / 2, size * size / 10);
        // A triangle's centre of mass is a third of its height from the base, so it lies size / 6,
        // here 16 pixels, from the middle of the box. With the tip to the right it is at 960 - 16
        // = 944.
        EXPECT_NEAR(centroid.x, x * kW - c.dx * size / 6, 3);
        EXPECT_NEAR(centroid.y, y * kH - c.dy * size / 6, 3);
        // The tip is a point: the ink's far edge has few pixels.
        int tipPixels = 0;
        // Walks 121 pixels across the arrow just inside the edge the tip should touch: the
        // direction fixes one coordinate and k moves the other. At the base the same walk would
        // meet about 96 bright pixels.
        for (int k = -60; k <= 60; ++k) {
            const int px = c.dx > 0 ? ink->right - 2 : c.dx < 0 ? ink->left + 1 : kW / 2 + k;
            const int py = c.dy > 0 ? ink->bottom - 2 : c.dy < 0 ? ink->top + 1 : kH / 2 + k;
            if (Bright(p.At(px, py))) ++tipPixels;
        }
        EXPECT_LT(tipPixels, 6);
    }
}

TEST(RenderSprite, ArrowsTurnedDownAndUpDiffer) {
    const auto arrow = [](float rotation) {
        // At about 15 by 14 pixels this is much smaller than the arrow above, so it checks that
        // the direction survives at a size where rounding matters.
        return RenderFrame({DrawnSprite{"menu_textures", "selection_arrow_right", 0.5f, 0.5f, 0.008f, 0.013f, rotation,
                                        kWhite}});
    };
    const Centroid down = CentroidWhere(arrow(90.0f), NotBackground);
    const Centroid up = CentroidWhere(arrow(270.0f), NotBackground);
    ASSERT_GT(down.count, 0);
    ASSERT_GT(up.count, 0);
    // Pointing down, the wide base is on top.
    EXPECT_LT(down.y, up.y - 2);
}

TEST(RenderSprite, EachKnownSpriteHasItsShape) {
    struct Sample {
        // The edges of the box are at -1 and 1 and v grows downwards, so 1.1 is just outside and
        // must stay background.
        double u, v;  // from the centre, in half widths and half heights
        bool inked;
    };
    struct Case {
        const char* name;
        std::vector<Sample> samples;
    };
    // A name the renderer has no shape for is drawn as an outline: empty in the middle, inked at
    // 0.97, which is about 3 pixels inside the edge.
    const Case cases[] = {
        {"selection_box_bg_1d", {{0, 0, true}, {0.9, 0.9, true}, {-0.9, -0.9, true}, {1.1, 0, false}}},
        {"some_other_texture", {{0, 0, false}, {0.5, 0.5, false}, {0.97, 0, true}, {0, -0.97, true}, {1.1, 0, false}}},
        {"scoretimer_generic_cross",
         {{0, 0, true}, {0.6, 0.6, true}, {-0.6, 0.6, true}, {0, 0.6, false}, {0.6, 0, false}, {0.95, 0.95, false}}},
        {"scoretimer_generic_tick",
         {{-0.25, 0.55, true}, {0.75, -0.55, true}, {-0.7, 0.1, true}, {-0.7, -0.6, false}, {0.6, 0.6, false}}},
        {"selection_arrow_right", {{-0.8, 0, true}, {0.8, 0, true}, {0.8, 0.8, false}, {-0.8, 0.7, true}}},
    };
    const float x = 0.5f, y = 0.5f, w = 0.1f, h = 0.18f;  // about 190 pixels square
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dictionary is a made-up name, so the shape has to follow from the name of the sprite
        // alone.
        const Picture p = RenderFrame({DrawnSprite{"dictionary", c.name, x, y, w, h, 0.0f, kWhite}});
        for (const Sample& s : c.samples) {
            // For u = 0.9 this is 960 + 0.9 * 192 / 2 = 1046.4, cut to pixel 1046.
            const int px = static_cast<int>(x * kW + s.u * w * kW / 2);
            const int py = static_cast<int>(y * kH + s.v * h * kH / 2);
            const Rgba colour = p.At(px, py);
            if (s.inked) {
                EXPECT_TRUE(IsColour(colour, kWhite)) << "at " << s.u << "," << s.v;
            } else {
                EXPECT_TRUE(IsColour(colour, kBackground)) << "at " << s.u << "," << s.v;
            }
        }
    }
}

TEST(RenderSprite, TakesItsColour) {
    const Picture p = RenderFrame({DrawnSprite{"scoretimer_textures", "scoretimer_generic_cross", 0.5f, 0.5f, 0.015f,
                                               0.025f, 0.0f, {0, 0, 0, 255}}});
    // The bars of the cross meet in the middle, so this pixel is fully inked.
    EXPECT_TRUE(IsColour(p.At(kW / 2, kH / 2), kBlack));
}

std::filesystem::path TempFile(const std::string& name) {
    // Known only while a test runs, so TempFile must be called from inside one. Naming the folder
    // after the test keeps tests that run side by side out of each other's files.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (std::string("dustveil_render_") + info->name());
    // Only the folder is made, not the file; the caller removes the folder when done.
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(RenderPng, WritesAPngThatReadsBackTheSame) {
    struct Case {
        int width, height;
    };
    // The second size is small and odd both ways, to catch rows written with a wrong length.
    for (const Case& c : {Case{1920, 1080}, Case{33, 7}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Picture picture =
            RenderFrame({DrawnRect{0.25f, 0.25f, 0.5f, 0.5f, {200, 10, 20, 255}}, Text("Dustveil", 0.5f, 0.5f, 0.9f)},
                        c.width, c.height);
        const std::filesystem::path file = TempFile("frame.png");
        sim::WritePng(picture, file);

        std::ifstream in(file, std::ios::binary);
        char signature[8] = {};
        ASSERT_TRUE(in.read(signature, sizeof signature));
        const unsigned char expected[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        EXPECT_EQ(std::memcmp(signature, expected, sizeof expected), 0);

        png_image image{};
        // The struct has to be zeroed and given its version before libpng will accept it.
        image.version = PNG_IMAGE_VERSION;
        ASSERT_NE(png_image_begin_read_from_file(&image, file.string().c_str()), 0) << image.message;
        EXPECT_EQ(image.width, static_cast<png_uint_32>(c.width));
        EXPECT_EQ(image.height, static_cast<png_uint_32>(c.height));
        // Set after the header is read, which fills in the file's own format, and before
        // PNG_IMAGE_SIZE, which works out the buffer from it. The pixels then come back as RGBA,
        // in the layout of Picture.
        image.format = PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
        ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
        // Compared as a plain bool, because a failure would otherwise try to print millions of
        // bytes.
        EXPECT_TRUE(pixels == picture.rgba);
        std::filesystem::remove_all(file.parent_path());
    }
}

TEST(RenderPng, WritingWhereNoFileCanBeMadeThrowsNamingThePath) {
    // TempFile makes the test's folder, but the one below it is never made, so the file cannot be
    // opened.
    const std::filesystem::path file = TempFile("frame.png").parent_path() / "no such folder" / "frame.png";
    try {
        sim::WritePng(RenderFrame({}, 8, 8), file);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        // The message must hold the full path, so that whoever reads it knows which file could not
        // be written.
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    // Two levels up from the file is the folder TempFile made.
    std::filesystem::remove_all(file.parent_path().parent_path());
}

TEST(RenderPng, APictureWhosePixelsDoNotMatchItsSizeIsNotWritten) {
    Picture broken = RenderFrame({}, 8, 8);
    // An 8 by 8 picture needs 256 bytes, so a writer that trusted width and height would read far
    // past these 10.
    broken.rgba.resize(10);
    const std::filesystem::path file = TempFile("broken.png");
    EXPECT_THROW(sim::WritePng(broken, file), std::runtime_error);
    // The refusal must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
