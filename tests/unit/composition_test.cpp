// What the composition file puts together: the page table the menu dispatches
// through, and the stored settings every area binds.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "features/animations/animations.h"
#include "features/peds/peds.h"
#include "features/player/wanted.h"
#include "features/teleport/teleport.h"
#include "features/vehicles/vehicles.h"
#include "features/world/world.h"
#include "host/keys.h"
#include "host/composition.h"
#include "hud.h"
#include "menu/page_table.h"
#include "menu/pages.h"
#include "menu/text.h"
#include "native_table.h"
#include "menu_reset.h"
#include "settings/layout.h"
#include "sim_host.h"

namespace {

// Checks how the menu and the features are wired together, against a simulated host and the hud
// that collects what is drawn on it. Page tests run a page through the real dispatch and read its
// texts back by their scale; the settings test compares the areas' bindings with the layout in
// both directions; the frame test switches features on and looks for their calls in the host's
// record. The menu and the features keep their state in globals, not in this fixture, so a test
// sets that state before it runs anything.
struct Composition : ::testing::Test {
    sim::Host host;
    sim::Hud hud{host};

    // Runs the page once and returns the texts drawn in the given style.
    std::vector<std::string> Drawn(SubmenuId page, float scaleY) {
        ResetMenu(page);
        // A test may draw several pages on one hud, so only items from this index on are read as
        // this page's.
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

// The scale is all that tells a subtitle from a row label here. It is compared with ==, so each
// constant has to be the very float the page is drawn with.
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
        {SavedLocations, "Saved Locations"},
        {DeleteSavedLocation, "Delete Saved Location"},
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
        {RowHotkeys, "Row Hotkeys"},
    };
    // Closed is the one id left out of the table, hence the minus one: 30 entries for a
    // SubmenuCount of 31. A new page id fails here until it gets an entry.
    ASSERT_EQ(std::size(pages), static_cast<std::size_t>(SubmenuCount) - 1);
    for (const auto& page : pages) {
        SCOPED_TRACE(page.subtitle);
        EXPECT_STREQ(PageSubtitle(page.id), page.subtitle);
        const auto subtitles = Drawn(page.id, kSubtitleScale);
        // Stops before front() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(subtitles.empty());
        // "Colour Options" adds the name of the colour it edits.
        EXPECT_EQ(subtitles.front().rfind(page.subtitle, 0), 0u) << "the page drawn is the one the id names";
    }
    // The ids on either side of the pages give an empty string, not null.
    EXPECT_STREQ(PageSubtitle(Closed), "");
    EXPECT_STREQ(PageSubtitle(SubmenuCount), "");
}

// The no-clip exit puts the cursor on rows of two pages by number: those
// numbers must still name the rows they mean.
TEST_F(Composition, TheNoClipExitRowsAreTheRowsTheyName) {
    const auto main = Drawn(MainMenu, kLabelScale);
    // Rows are numbered from 1 and the vector from 0, so row n is element n - 1. The size check
    // keeps that index in range.
    ASSERT_GE(main.size(), kMainPageTeleportRow);
    EXPECT_EQ(main[kMainPageTeleportRow - 1], "Teleport options");
    const auto teleport = Drawn(TeleportOptions, kLabelScale);
    ASSERT_GE(teleport.size(), kNoClipRow);
    EXPECT_EQ(teleport[kNoClipRow - 1], "No Clip");
}

// Section and key together identify a setting, so equal key names in two sections stay apart.
std::string KeyOf(const Setting& s) { return std::string(s.section) + " / " + s.key; }

TEST(Bindings, EveryStoredSettingIsBoundExactlyOnceToAVariableOfItsOwn) {
    std::set<std::string> layout;
    for (const Setting& s : AllSettings()) layout.insert(KeyOf(s));

    // operator[] starts a missing key at 0, so in the final check an unbound setting reads 0 and
    // one bound twice reads 2; only 1 passes.
    std::map<std::string, int> bound;
    // Holds addresses: insert reports false in its second member when another binding already
    // writes to the same variable.
    std::set<const void*> variables;
    for (const FeatureArea* area : FeatureAreas()) {
        // Both lists feed the same counts, so a setting that is both loaded and polled fails as
        // bound twice.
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

// Every per-frame call of the features, each made to leave a call of its own in
// one frame, must come in the frame order, the scenario hotkeys last.
TEST(FrameOrder, FeatureTickCallsEachAreaInItsPlace) {
    sim::Host host;
    sim::Hud hud{host};
    constexpr std::uint32_t kF11 = 0x7A, kF12 = 0x7B, kPageUp = 0x21;
    // Four areas are recognised by the same native, DOES_ENTITY_EXIST, so each handle must differ
    // for the first argument to tell whose call it is.
    constexpr Entity kVehicle = 0x7001, kSpawnedPed = 0x7002, kBodyguard = 0x7003, kPreview = 0x7004;
    NeverWanted = true;
    AutoTeleportToWaypoint = true;
    TeleportHotkey = kF12;
    WorldChangesHotkey = kF11;
    PlayNearestScenarioKey = kPageUp;
    SpawnedVehicles.Add(kVehicle);
    ListSpawnedPed(kSpawnedPed, 1.0f);
    Bodyguards.Add(kBodyguard);
    SelectedPed = kPreview;
    CurrentSubmenu = Closed;
    // These two keys get a press and then a release, the last two arguments being "was down
    // before" and "is up now". Page Up below is only pressed, so it is still down during the tick.
    for (std::uint32_t key : {kF11, kF12}) {
        KeyboardHandler(key, 1, 0, 0, 0, 0, 0);
        KeyboardHandler(key, 1, 0, 0, 0, 1, 1);
    }
    KeyboardHandler(kPageUp, 1, 0, 0, 0, 0, 0);
    // Drops whatever the setup recorded, leaving only calls made by FeatureTick.
    host.ClearCalls();

    FeatureTick();

    // A hash that is not in the native table gives an empty name, which matches no step.
    const auto name = [](const sim::RecordedCall& call) {
        const sim::NativeInfo* info = sim::FindNative(call.hash);
        return info != nullptr ? info->name : std::string();
    };
    // A recorded text can be absent, so it is tested before it is dereferenced.
    const auto hasText = [](const sim::RecordedCall& call, const std::string& part) {
        for (const auto& text : call.texts)
            if (text && text->find(part) != std::string::npos) return true;
        return false;
    };
    struct Step {
        const char* tick;
        std::function<bool(const sim::RecordedCall&)> marks;
    };
    // The array order is the expected frame order. Each mark picks a call that tells its tick from
    // those around it, by native name, entity handle or message text.
    const Step steps[] = {
        {"WantedTick", [&](const auto& c) { return name(c) == "SET_WANTED_LEVEL_MULTIPLIER"; }},
        {"PlayerTick", [&](const auto& c) { return name(c) == "SET_PLAYER_INVINCIBLE"; }},
        {"HorseTick", [&](const auto& c) { return name(c) == "SET_ENTITY_INVINCIBLE"; }},
        {"WeaponTick", [&](const auto& c) { return name(c) == "SET_PLAYER_WEAPON_DAMAGE_MODIFIER"; }},
        {"TeleportTick", [&](const auto& c) { return name(c) == "IS_WAYPOINT_ACTIVE"; }},
        {"TeleportHotkeyTick", [&](const auto& c) { return hasText(c, "Waypoint Not Found!"); }},
        {"WorldChangesHotkeyTick", [&](const auto& c) { return hasText(c, "World Changes Enabled!"); }},
        {"WorldTick", [&](const auto& c) { return name(c) == "GET_CLOCK_HOURS"; }},
        {"PruneSpawnedVehicles", [&](const auto& c) { return name(c) == "DOES_ENTITY_EXIST" && c.args[0] == kVehicle; }},
        {"PruneSpawnedPeds", [&](const auto& c) { return name(c) == "DOES_ENTITY_EXIST" && c.args[0] == kSpawnedPed; }},
        {"UpdatePedPreview", [&](const auto& c) { return name(c) == "DOES_ENTITY_EXIST" && c.args[0] == kPreview; }},
        {"ApplyBodyguardFormation", [&](const auto& c) { return name(c) == "SET_GROUP_FORMATION"; }},
        {"PruneBodyguards", [&](const auto& c) { return name(c) == "DOES_ENTITY_EXIST" && c.args[0] == kBodyguard; }},
        {"ApplyScenarioHotkeys", [&](const auto& c) { return name(c) == "TASK_USE_NEAREST_SCENARIO_CHAIN_TO_COORD"; }},
    };
    const auto& calls = host.Calls();
    // The steps must appear as a subsequence: other calls may lie between them, but each search
    // starts past the previous match. If one step matches call 4, the next looks from call 5, so a
    // mark made only earlier is not found and the test fails.
    std::size_t after = 0;
    for (const Step& step : steps) {
        std::size_t at = after;
        while (at < calls.size() && !step.marks(calls[at])) ++at;
        ASSERT_LT(at, calls.size()) << step.tick << " made no call of its own after the one before it";
        after = at + 1;
    }
    // Nothing of the scenario hotkey's comes before the formation: it is last.
    EXPECT_EQ(name(calls.back()), "TASK_USE_NEAREST_SCENARIO_CHAIN_TO_COORD");

    // These globals outlive the host and hud of this test, so they are put back for tests that run
    // later in the same process.
    NeverWanted = false;
    AutoTeleportToWaypoint = false;
    TeleportHotkey = WorldChangesHotkey = PlayNearestScenarioKey = 0;
    // Not set above: the world hotkey switched it on during the tick.
    WorldChanges = false;
    SpawnedVehicles.handles.clear();
    SpawnedPeds.handles.clear();
    Bodyguards.handles.clear();
    SelectedPed = 0;
    // Page Up never got its release event, so its key state is cleared by hand.
    ClearKeyState(kPageUp);
}
