// What the composition file puts together: the page table the menu dispatches
// through, and the stored settings every area binds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "features/teleport/teleport.h"
#include "host/composition.h"
#include "hud.h"
#include "menu/page_table.h"
#include "menu/pages.h"
#include "menu/text.h"
#include "menu_reset.h"
#include "settings/layout.h"
#include "sim_host.h"

namespace {

struct Composition : ::testing::Test {
    sim::Host host;
    sim::Hud hud{host};

    // Runs the page once and returns the texts drawn in the given style.
    std::vector<std::string> Drawn(SubmenuId page, float scaleY) {
        ResetMenu(page);
        const std::size_t from = hud.Drawn().size();
        BeginTextFrame();
        RunCurrentPage();
        std::vector<std::string> out;
        const auto& items = hud.Drawn();
        for (std::size_t i = from; i < items.size(); ++i)
            if (const auto* t = std::get_if<sim::DrawnText>(&items[i]); t && t->style.scaleY == scaleY)
                out.push_back(t->text);
        return out;
    }
};

constexpr float kSubtitleScale = 0.37f;
constexpr float kLabelScale = 0.314f;

TEST_F(Composition, EveryPageIdOpensThePageItsSubtitleNames) {
    const struct {
        SubmenuId id;
        const char* subtitle;
    } pages[] = {
        {MainMenu, "By Quennick"},
        {Settings, "Settings"},
        {MenuColours, "Menu Colours"},
        {ColourOptions, "Colour Options"},
        {PlayerOptions, "Player Options"},
        {MovementStyle, "Movement Style"},
        {ChangeModel, "Change Model"},
        {WantedOptions, "Wanted Options"},
        {PlayerHorseOptions, "Player Horse Options"},
        {SpawnHorses, "Spawn Horses"},
        {WeaponOptions, "Weapon Options"},
        {Weapons, "Weapons"},
        {Ammo, "Ammo"},
        {TeleportOptions, "Teleport Options"},
        {Locations, "Locations"},
        {WorldOptions, "World Options"},
        {Scenarios, "Scenarios"},
        {AnimationOptions, "Animation Options"},
        {PlayEmotes, "Play Emotes"},
        {Animations, "Animations"},
        {PedOptions, "Ped Options"},
        {SelectPed, "Select ped"},
        {VehicleOptions, "Vehicle Options"},
        {BodyguardOptions, "Bodyguard Options"},
        {SpawnBodyguard, "Spawn Bodyguard"},
        {BodyguardWeapon, "Bodyguard Weapon"},
        {ScreenFX, "Screen FX"},
    };
    ASSERT_EQ(std::size(pages), static_cast<std::size_t>(SubmenuCount) - 1);
    for (const auto& page : pages) {
        SCOPED_TRACE(page.subtitle);
        EXPECT_STREQ(PageSubtitle(page.id), page.subtitle);
        const auto subtitles = Drawn(page.id, kSubtitleScale);
        ASSERT_FALSE(subtitles.empty());
        EXPECT_EQ(subtitles.front(), page.subtitle) << "the page drawn is the one the id names";
    }
    EXPECT_STREQ(PageSubtitle(Closed), "");
    EXPECT_STREQ(PageSubtitle(SubmenuCount), "");
}

// The no-clip exit puts the cursor on rows of two pages by number: those
// numbers must still name the rows they mean.
TEST_F(Composition, TheNoClipExitRowsAreTheRowsTheyName) {
    const auto main = Drawn(MainMenu, kLabelScale);
    ASSERT_GE(main.size(), kMainPageTeleportRow);
    EXPECT_EQ(main[kMainPageTeleportRow - 1], "Teleport options");
    const auto teleport = Drawn(TeleportOptions, kLabelScale);
    ASSERT_GE(teleport.size(), kNoClipRow);
    EXPECT_EQ(teleport[kNoClipRow - 1], "No Clip");
}

std::string KeyOf(const Setting& s) { return std::string(s.section) + " / " + s.key; }

TEST(Bindings, EveryStoredSettingIsBoundExactlyOnceToAVariableOfItsOwn) {
    std::set<std::string> layout;
    for (const Setting& s : AllSettings()) layout.insert(KeyOf(s));

    std::map<std::string, int> bound;
    std::set<const void*> variables;
    for (const FeatureArea* area : FeatureAreas()) {
        for (const Bindings list : {area->loaded, area->polled}) {
            for (const Binding* b : list) {
                SCOPED_TRACE(std::string(area->name) + ": " + KeyOf(b->setting()));
                EXPECT_TRUE(layout.count(KeyOf(b->setting()))) << "a binding names a key of the layout itself";
                EXPECT_TRUE(variables.insert(b->variable()).second) << "two keys fill one variable";
                ++bound[KeyOf(b->setting())];
            }
        }
    }
    // So the packaged file, loading and saving cannot drift apart.
    for (const Setting& s : AllSettings()) EXPECT_EQ(bound[KeyOf(s)], 1) << KeyOf(s);
}

}  // namespace
