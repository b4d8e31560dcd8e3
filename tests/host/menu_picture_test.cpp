// The main page as a player would see it: a picture of the real trainer's
// frame, read pixel by pixel.
#include <cmath>

#include "render.h"
#include "trainer_session.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// The pixel at a point in screen units.
sim::Rgba PixelAt(const sim::Picture& picture, float x, float y) {
    return picture.At(static_cast<int>(x * kWidth), static_cast<int>(y * kHeight));
}

bool Dark(const sim::Rgba& c) { return c.r + c.g + c.b < 150; }
bool Light(const sim::Rgba& c) { return c.r + c.g + c.b > 600; }

// Counts dark pixels in a box (screen units), e.g. text on a light band.
int DarkPixels(const sim::Picture& picture, float x0, float y0, float x1, float y1) {
    int n = 0;
    for (int py = static_cast<int>(y0 * kHeight); py < static_cast<int>(y1 * kHeight); ++py)
        for (int px = static_cast<int>(x0 * kWidth); px < static_cast<int>(x1 * kWidth); ++px)
            n += Dark(picture.At(px, py)) ? 1 : 0;
    return n;
}

struct MenuPicture : TrainerTest {
    sim::Picture Shot() { return sim::RenderFrame(hud.Drawn(), kWidth, kHeight); }
};

TEST_F(MenuPicture, MainPageShowsItsBoxesScrollerAndCurrentRow) {
    Start();
    OpenMenu();
    const sim::Picture picture = Shot();
    const float x = 0.03f + 0.1f, y = 0.04f;  // the box centre line, and the menu's top
    // Title box black (away from the title's letters), subtitle box red.
    const sim::Rgba title = PixelAt(picture, x - 0.12f, y + 0.0375f);
    EXPECT_TRUE(Dark(title)) << title.r << "," << title.g << "," << title.b;
    const sim::Rgba subtitle = PixelAt(picture, x - 0.12f, y + 0.0915f);
    EXPECT_GT(subtitle.r, 200);
    EXPECT_LT(subtitle.g + subtitle.b, 60);
    // The scroller, white, on row 1's band; row 2's band is the dark background.
    const float row1 = y + 0.104f + 0.035f / 2, row2 = row1 + 0.035f;
    EXPECT_TRUE(Light(PixelAt(picture, x + 0.07f, row1)));
    EXPECT_FALSE(Light(PixelAt(picture, x + 0.07f, row2)));
    // The current row's text is dark on the light scroller.
    EXPECT_GT(DarkPixels(picture, 0.01f, y + 0.104f, 0.12f, y + 0.139f), 50);
    // The game world shows beside the menu.
    EXPECT_EQ(PixelAt(picture, 0.8f, 0.5f), sim::kRenderBackground);
}

TEST_F(MenuPicture, MovedMenuMovesEveryElement) {
    // The same page drawn at two positions: the picture shifts whole.
    Start("[Menu Position]\nPosition X=0.03\n");
    OpenMenu();
    const sim::Picture before = Shot();
    host.Unload();
    game.Write("Dustveil.ini", "[Menu Position]\nPosition X=0.23\n");
    Start();
    OpenMenu();
    const sim::Picture after = Shot();
    const int shift = static_cast<int>(std::lround(0.2 * kWidth));
    int compared = 0, differ = 0;
    for (int py = 40; py < 500; py += 3) {
        for (int px = 0; px < 560; px += 3) {
            ++compared;
            if (!(before.At(px, py) == after.At(px + shift, py))) ++differ;
        }
    }
    EXPECT_LT(differ, compared / 100) << differ << " of " << compared << " pixels moved otherwise";
    EXPECT_EQ(after.At(40, 100), sim::kRenderBackground) << "the old place is empty";
}

}  // namespace
