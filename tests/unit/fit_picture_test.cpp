// Names that fit the box, and the box on the screen: frames of the real pages
// and rows drawn through the simulator's renderer, read pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/horses.h"
#include "catalogue/peds.h"
#include "catalogue/vehicles.h"
#include "catalogue/weapons.h"
#include "features/animations/animations.h"
#include "features/animations/scenario_list.h"
#include "features/player/model.h"
#include "features/world/screen_effect_list.h"
#include "host/composition.h"
#include "menu/drawing.h"
#include "menu/fit.h"
#include "menu/page_table.h"
#include "menu/pages.h"
#include "menu/rows.h"
#include "menu/search.h"
#include "menu_reset.h"
#include "menu_view.h"
#include "page_driver.h"
#include "render.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

struct Box {
    float left = 1, top = 1, right = 0, bottom = 0;  // screen units
};

// The menu's box as drawn: every rectangle as wide as the menu (title,
// subtitle, background, counter and the whole-name box).
Box DrawnBox(const std::vector<sim::DrawItem>& items) {
    Box b;
    for (const auto& item : items) {
        const auto* r = std::get_if<sim::DrawnRect>(&item);
        if (r == nullptr || std::fabs(r->width - 0.255f) > 1e-4f) continue;
        b.left = std::min(b.left, r->x - r->width / 2);
        b.right = std::max(b.right, r->x + r->width / 2);
        b.top = std::min(b.top, r->y - r->height / 2);
        b.bottom = std::max(b.bottom, r->y + r->height / 2);
    }
    return b;
}

// Pixels of text drawn outside the box: the frame's texts alone, rendered.
int TextPixelsOutside(const std::vector<sim::DrawItem>& items, const Box& box) {
    std::vector<sim::DrawItem> texts;
    for (const auto& item : items)
        if (std::holds_alternative<sim::DrawnText>(item)) texts.push_back(item);
    const sim::Picture picture = sim::RenderFrame(texts, kWidth, kHeight);
    const int x0 = static_cast<int>(std::floor(box.left * kWidth)), x1 = static_cast<int>(std::ceil(box.right * kWidth));
    const int y0 = static_cast<int>(std::floor(box.top * kHeight)), y1 = static_cast<int>(std::ceil(box.bottom * kHeight));
    int outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if ((x < x0 || x >= x1 || y < y0 || y >= y1) && !(picture.At(x, y) == sim::kRenderBackground)) ++outside;
    return outside;
}

bool OnScreen(const Box& b) { return b.left >= 0 && b.top >= 0 && b.right <= 1 && b.bottom <= 1 && b.left < b.right; }

struct FitPictures : ::testing::Test, PageDriver {
    std::uint64_t frame = 1;

    void SetUp() override {
        ResetMenu(MainMenu);
        UsePageTable(Pages());
        host.SetRecording(false);  // thousands of frames: the drawing is all these read
        ClearFilter();
    }
    void TearDown() override { ClearFilter(); }
    // One frame of the open menu on `page` with the cursor on `row`: the box,
    // then the page's rows; the row count kept for the next frame, as the
    // navigation step keeps it.
    const std::vector<sim::DrawItem>& Frame(SubmenuId page, std::uint32_t row) {
        host.SetFrameForTests(++frame);
        CurrentSubmenu = page;
        CurrentOption = row;
        BeginTextFrame();
        DrawMenuFrame();
        DrawScroller();
        RowCounter = 0;
        RunCurrentPage();
        OptionCount = RowCounter;
        return hud.Drawn();
    }
    // A row drawn alone in slot 1 of a menu of 11 rows, current or not.
    template <typename Row>
    const std::vector<sim::DrawItem>& RowFrame(bool current, Row&& row) {
        host.SetFrameForTests(++frame);
        OptionCount = 11;
        CurrentOption = current ? 1 : 2;
        BeginTextFrame();
        DrawMenuFrame();
        DrawScroller();
        RowCounter = 0;
        row();
        return hud.Drawn();
    }
};

// The longest label of a catalogue, by the estimate.
template <typename Table, typename Label>
std::string Longest(const Table& table, Label label) {
    std::string longest;
    for (const auto& entry : table)
        if (fit::TextWidth(label(entry), 0.314f) > fit::TextWidth(longest.c_str(), 0.314f)) longest = label(entry);
    return longest;
}

struct Catalogue {
    const char* name;
    std::string longest;
};

std::vector<Catalogue> Catalogues() {
    const auto text = [](const char* s) { return s; };
    return {
        {"scenarios", Longest(ScenarioList, text)},
        {"vehicles", Longest(VehicleCatalogue, text)},
        {"screen effects", Longest(ScreenEffectNames, text)},
        {"stances", Longest(StanceNames, text)},
        {"styles", Longest(StyleNames, text)},
        {"ped models", Longest(PedCatalogue, [](const PedEntry& e) { return e.label; })},
        {"horses", Longest(HorseCatalogue, [](const HorseEntry& e) { return e.label; })},
        {"weapons", Longest(WeaponCatalogue, [](const WeaponEntry& e) { return e.label; })},
        {"ammunition", Longest(AmmoCatalogue, [](const AmmoEntry& e) { return e.label; })},
        {"emotes", Longest(EmoteTable, [](const EmoteEntry& e) { return e.label; })},
        {"animations", Longest(AnimationTable, [](const AnimationEntry& e) { return e.label; })},
    };
}

// Each catalogue's longest name as each kind of row its pages draw it with:
// plain, with a page's arrow, with a switch; current and not.
TEST_F(FitPictures, LongestCatalogueNamesStayInTheBoxAndTheCurrentOneReadsWhole) {
    bool value = false;
    for (const Catalogue& c : Catalogues()) {
        const char* name = c.longest.c_str();
        for (int kind = 0; kind < 3; ++kind) {
            for (const bool current : {true, false}) {
                const auto& items = RowFrame(current, [&] {
                    if (kind == 0) ChosenOption(name);
                    else if (kind == 1) SubmenuOption(name, Locations);
                    else ToggleOption(name, &value, [] {});
                });
                SCOPED_TRACE(std::string(c.name) + ": " + c.longest + (current ? ", current" : "") + ", kind " +
                             std::to_string(kind));
                const Box box = DrawnBox(items);
                EXPECT_EQ(TextPixelsOutside(items, box), 0);
                const sim::MenuView view = sim::ReadMenu(items);
                ASSERT_EQ(view.rows.size(), 1u);
                const bool cut = view.rows[0].label != c.longest;
                if (cut) {
                    EXPECT_EQ(view.rows[0].label.substr(view.rows[0].label.size() - 3), "...");
                }
                EXPECT_EQ(view.wholeName, current && cut ? c.longest : "");
            }
        }
    }
}

// Every page, every row current in turn (categories as they open): no text
// past the box in the frame with the page's longest whole name, and the whole
// name shown exactly when the current row is cut, beginning as the cut does.
TEST_F(FitPictures, EveryRowOfEveryPageFitsAndItsWholeNameShowsWhenCut) {
    int cutRows = 0;
    for (int id = MainMenu; id < SubmenuCount; ++id) {
        const auto page = static_cast<SubmenuId>(id);
        Frame(page, 1);  // counts the rows
        const std::uint32_t rows = OptionCount;
        std::uint32_t widest = 1;
        std::size_t widestLength = 0;
        for (std::uint32_t row = 1; row <= rows; ++row) {
            const sim::MenuView view = sim::ReadMenu(Frame(page, row));
            const auto current = std::find_if(view.rows.begin(), view.rows.end(), [](const sim::MenuRow& r) { return r.current; });
            if (current == view.rows.end() || current->heading) continue;
            SCOPED_TRACE(std::string(PageSubtitle(page)) + " row " + std::to_string(row) + ": " + current->label);
            const bool cut = current->label.size() >= 3 && current->label.substr(current->label.size() - 3) == "...";
            const bool valueCut = current->value.find("... ]") != std::string::npos;
            EXPECT_EQ(!view.wholeName.empty(), cut || valueCut);
            if (cut) {
                ++cutRows;
                EXPECT_EQ(view.wholeName.rfind(current->label.substr(0, current->label.size() - 3), 0), 0u);
            }
            if (view.wholeName.size() > widestLength) {
                widestLength = view.wholeName.size();
                widest = row;
            }
        }
        SCOPED_TRACE(PageSubtitle(page));
        const auto& items = Frame(page, widest);
        EXPECT_EQ(TextPixelsOutside(items, DrawnBox(items)), 0);
    }
    EXPECT_GT(cutRows, 100) << "the scenarios alone hold hundreds of names wider than the box";
}

// List values up to the 63 characters a value keeps, beside short and long labels.
TEST_F(FitPictures, LongListValuesAreCutInsideTheirBracketsAndReadWholeUnderTheCounter) {
    // The most a value kept before it was fitted: 63 characters with its brackets.
    std::string longest;
    while (longest.size() < 59) longest += "Ground Blizzard ";
    longest.resize(59);
    struct Case {
        const char* label;
        std::string value;
        bool readsWhole;  // a value of the widest letter is more than the whole-name box holds
    };
    const Case cases[] = {
        {"Change Weather", "Ground Blizzard", true},
        {"Change Weather", longest, true},
        {"Disable New Austin Invisible Sniper", "Ground Blizzard", true},
        {"Weapon", "Off", true},
        {"Change Weather", std::string(59, 'W'), false},
    };
    std::int32_t index = 0;
    for (const Case& c : cases) {
        for (const bool current : {true, false}) {
            SCOPED_TRACE(std::string(c.label) + " / " + c.value + (current ? ", current" : ""));
            const auto& items = RowFrame(current, [&] { ListOption(c.label, c.value.c_str(), &index, 0, [] {}); });
            EXPECT_EQ(TextPixelsOutside(items, DrawnBox(items)), 0);
            const sim::MenuView view = sim::ReadMenu(items);
            ASSERT_EQ(view.rows.size(), 1u);
            const std::string& shown = view.rows[0].value;
            ASSERT_GE(shown.size(), 4u);
            EXPECT_EQ(shown.substr(0, 2), "[ ");
            EXPECT_EQ(shown.substr(shown.size() - 2), " ]") << "the brackets stay";
            const bool valueCut = shown != "[ " + c.value + " ]";
            const bool labelCut = view.rows[0].label != c.label;
            const std::string whole = std::string(c.label) + " : " + c.value;
            if (current && valueCut && c.readsWhole) {
                EXPECT_EQ(view.wholeName, whole);
            } else if (current && valueCut) {
                EXPECT_EQ(view.wholeName.substr(view.wholeName.size() - 3), "...");
                EXPECT_EQ(whole.rfind(view.wholeName.substr(0, view.wholeName.size() - 3), 0), 0u);
            } else if (current && labelCut) {
                EXPECT_EQ(view.wholeName, c.label);
            } else {
                EXPECT_EQ(view.wholeName, "");
            }
        }
    }
    // The short value keeps its place and its whole text.
    const sim::MenuView shortValue = sim::ReadMenu(RowFrame(true, [&] { ListOption("Weapon", "Off", &index, 0, [] {}); }));
    EXPECT_EQ(shortValue.rows[0].value, "[ Off ]");
}

// A search text as long as a search takes, in capitals and in two-byte letters.
TEST_F(FitPictures, ALongSearchSubtitleIsCutInsideTheBoxAndNeverInsideALetter) {
    struct Typed {
        std::string text;
        std::size_t letterBytes;
    };
    std::string twoByte;
    for (int i = 0; i < 20; ++i) twoByte += "\xC3\x84";  // "Ä", 40 bytes
    for (const Typed& typed : {Typed{std::string(40, 'W'), 1}, Typed{twoByte, 2}}) {
        std::snprintf(MenuFilter, sizeof MenuFilter, "%s", typed.text.c_str());
        FilterPage = Scenarios;
        ++FilterGeneration;
        Frame(Scenarios, 1);
        const auto& items = Frame(Scenarios, 1);
        const std::string subtitle = sim::ReadMenu(items).subtitle;
        SCOPED_TRACE(subtitle);
        EXPECT_EQ(TextPixelsOutside(items, DrawnBox(items)), 0);
        ASSERT_GT(subtitle.size(), 3u);
        EXPECT_EQ(subtitle.substr(subtitle.size() - 3), "...");
        const std::string kept = subtitle.substr(0, subtitle.size() - 3);
        const std::string page = "Scenarios : ";
        ASSERT_GT(kept.size(), page.size()) << "some of the text shows";
        EXPECT_EQ((page + typed.text).rfind(kept, 0), 0u);
        EXPECT_EQ((kept.size() - page.size()) % typed.letterBytes, 0u) << "cut inside a letter";
    }
}

// "Colour Options" names the colour its rows edit.
TEST_F(FitPictures, ColourOptionsNamesItsColour) {
    EditedColour = &ScrollerColour;
    EXPECT_EQ(sim::ReadMenu(Frame(ColourOptions, 1)).subtitle, "Colour Options : Scroller");
    // Too wide for the subtitle box at its scale: cut, the colour's name begun.
    EditedColour = &OptionCountBoxColour;
    const std::string longest = sim::ReadMenu(Frame(ColourOptions, 1)).subtitle;
    EXPECT_EQ(longest.rfind("Colour Options : Option", 0), 0u) << longest;
    EditedColour = nullptr;
    EXPECT_EQ(sim::ReadMenu(Frame(ColourOptions, 1)).subtitle, "Colour Options");
}

// Whatever the position holds, the whole box at its tallest (11 rows, the
// counter and a four-line whole name) is drawn on the screen, as near as it can be.
TEST_F(FitPictures, TheBoxStaysOnTheScreenWhateverThePositionHolds) {
    const std::string longest = Longest(ScenarioList, [](const char* s) { return s; });
    const float values[] = {-5.0f, -0.01f, 0.0f, 0.02f, 0.03f, 0.5f, 0.8f, 0.9f, 1.5f, 1e30f, -INFINITY, NAN};
    for (const float x : values) {
        for (const float y : values) {
            PosX = x;
            PosY = y;
            SCOPED_TRACE("Position X " + std::to_string(x) + ", Y " + std::to_string(y));
            const auto& items = RowFrame(true, [&] {
                ChosenOption(longest.c_str());
                for (int i = 0; i < 10; ++i) ChosenOption("Row");
            });
            const Box box = DrawnBox(items);
            EXPECT_TRUE(OnScreen(box)) << box.left << " " << box.top << " " << box.right << " " << box.bottom;
            EXPECT_EQ(TextPixelsOutside(items, box), 0);
            ASSERT_EQ(sim::ReadMenu(items).wholeName, longest) << "the tallest box: the whole name in lines";
            EXPECT_TRUE(PosX == x || (std::isnan(PosX) && std::isnan(x))) << "the position itself keeps what it holds";
            // Where the position keeps the box on the screen, it is drawn there.
            if (x >= 0.03f && x <= 0.75f) {
                EXPECT_NEAR(box.left, x - 0.0275f, 1e-4f);
            }
            if (y >= 0.01f && y <= 0.3f) {
                EXPECT_NEAR(box.top, y - 0.004f, 1e-4f);
            }
        }
    }
    PosX = 0.03f;
    PosY = 0.04f;
}

}  // namespace
