// The stored numbers the features hand the game every frame, typed on their
// rows or written in the file: the game gets the nearest value in the row's
// range, the row shows and the file keeps what was typed or written, and a
// text that holds no number is the key's default.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "features/horse/horse.h"
#include "features/player/player.h"
#include "features/weapons/weapons.h"
#include "menu/rows.h"
#include "menu_reset.h"
#include "menu_view.h"
#include "page_driver.h"
#include "temp_folder.h"

namespace {

struct PerFrameValues : PageDriver {
    TempFolder game;
    int horse = 0;

    PerFrameValues() {
        host.SetFrameForTests(10); memo::ForgetAll();
        horse = world.GiveSaddleHorse({10, 20, 30});
        world.Mount(world.playerPed, horse);
        world.Find(horse)->gait = sim::Gait::Sprinting;
    }
    ~PerFrameValues() { ResetMenu(Closed); }

    // The row's number on its page, found by walking the cursor down.
    std::uint32_t RowOf(SubmenuId id, void (*page)(), const std::string& label) {
        ResetMenu(id);
        for (std::uint32_t row = 1; row <= 60; ++row) {
            host.SetFrameForTests(host.Frame() + 1); memo::ForgetAll();
            PageRows(page, row);
            if (CurrentRow() == label && CurrentOption == row) return row;
        }
        ADD_FAILURE() << "no row " << label;
        return 0;
    }
    std::string CurrentRow() const { return sim::CurrentName(hud.Drawn()); }
    // The value the current row drew, as "[ 1.00 ]": whole, from under the counter when the row shows it cut.
    std::string CurrentValue() const {
        const std::string whole = sim::ReadMenu(hud.Drawn()).wholeName;
        for (const auto& t : hud.Texts()) {
            if (t.text.rfind("[ ", 0) != 0 || !(t.style.colour == sim::Rgba{0, 0, 0, 255})) continue;
            const auto split = whole.find(" : ");
            if (t.text.find("... ]") != std::string::npos && split != std::string::npos)
                return "[ " + whole.substr(split + 3) + " ]";
            return t.text;
        }
        return "";
    }
    // One frame of every area that passes these numbers.
    void Tick() {
        host.SetFrameForTests(host.Frame() + 1); memo::ForgetAll();
        PlayerTick();
        HorseTick();
        WeaponTick();
    }
    float PushOf(int handle) {
        const auto& pushes = world.forces[handle];
        return pushes.empty() || pushes.back().frame != host.Frame() ? -999.0f : pushes.back().force.y;
    }
};

struct Number {
    const char* row;
    SubmenuId id;
    void (*page)();
    const Binding& stored;
    sim::Gait playerGait;                       // the player's gait the push needs
    float (*given)(PerFrameValues&);            // what the game got in the last frame
    const char* inRange;                        // a text inside the range, and what the game gets for it
    float inRangeValue;
    float zero, below, above, fallback;         // what the game gets for "0", "-3", "5000" (and "1e30"), and "abc"
};

const Number kNumbers[] = {
    {"Player Scale", PlayerOptions, PlayerOptionsPage, StoredPlayerScale, sim::Gait::Still,
     [](PerFrameValues& t) { return t.world.Find(t.world.playerPed)->scale; }, "1.25", 1.25f, 0.5f, 0.5f, 2.0f, 1.0f},
    {"Walk Speed Modifier", PlayerOptions, PlayerOptionsPage, StoredPlayerWalkSpeed, sim::Gait::Walking,
     [](PerFrameValues& t) { return t.PushOf(t.world.playerPed); }, "12.5", 12.5f, 0.0f, 0.0f, 25.0f, 0.0f},
    {"Run/Sprint Speed Modifier", PlayerOptions, PlayerOptionsPage, StoredPlayerRunSprintSpeed, sim::Gait::Running,
     [](PerFrameValues& t) { return t.PushOf(t.world.playerPed); }, "20", 20.0f, 0.0f, 0.0f, 35.0f, 0.0f},
    {"Health Recharge Multiplier", PlayerOptions, PlayerOptionsPage, StoredPlayerHealthRecharge, sim::Gait::Still,
     [](PerFrameValues& t) { return t.world.me.healthRecharge; }, "250", 250.0f, 0.0f, 0.0f, 1000.0f, 1.0f},
    {"Horse Scale", PlayerHorseOptions, PlayerHorseOptionsPage, StoredHorseScale, sim::Gait::Still,
     [](PerFrameValues& t) { return t.world.Find(t.horse)->scale; }, "1.75", 1.75f, 0.5f, 0.5f, 2.0f, 1.0f},
    {"Run/Sprint Speed", PlayerHorseOptions, PlayerHorseOptionsPage, StoredHorseRunSprintSpeed, sim::Gait::Still,
     [](PerFrameValues& t) { return t.PushOf(t.horse); }, "12", 12.0f, 0.0f, 0.0f, 30.0f, 0.0f},
    {"Weapon Damage Modifier", WeaponOptions, WeaponOptionsPage, StoredWeaponsWeaponDamage, sim::Gait::Still,
     [](PerFrameValues& t) { return t.world.weaponDamageModifier; }, "2.5", 2.5f, 1.0f, 1.0f, 100.0f, 1.0f},
    {"Melee Damage Modifier", WeaponOptions, WeaponOptionsPage, StoredWeaponsMeleeDamage, sim::Gait::Still,
     [](PerFrameValues& t) { return t.world.meleeDamageModifier; }, "50", 50.0f, 1.0f, 1.0f, 100.0f, 1.0f},
};

enum class Source { Typed, File };

// What a typed or written text leaves: the row's value and the file's text.
struct Outcome {
    const char* text;
    float Number::*gameGets;  // null: the in-range value
    const char* rowShows;     // null: the in-range value as the row draws it; "default": the key's default
    const char* typedKeeps;   // what typing it writes ("absent": nothing)
};

const Outcome kValues[] = {
    {nullptr, nullptr, nullptr, nullptr},  // the number's own in-range text
    {"0", &Number::zero, "[ 0.00 ]", "0.000000"},
    {"-3", &Number::below, "[ -3.00 ]", "-3.000000"},
    {"5000", &Number::above, "[ 5000.00 ]", "5000.000000"},
    {"1e30", &Number::above, "[ 1000000015047466219876688855040.00 ]", "1000000015047466219876688855040.000000"},
    {"abc", &Number::fallback, "default", "absent"},
    {"", &Number::fallback, "default", "absent"},
};

TEST(PerFrameValuesTable, TheGameGetsTheRowsRangeTheRowAndTheFileKeepWhatWasGiven) {
    for (const Number& n : kNumbers)
        for (const Source source : {Source::Typed, Source::File})
            for (const Outcome& v : kValues) {
                const std::string text = v.text != nullptr ? v.text : n.inRange;
                SCOPED_TRACE(std::string(n.row) + (source == Source::Typed ? " typed \"" : " in the file \"") + text +
                             "\"");
                PerFrameValues t;
                float& variable = *n.stored.floatVariable();
                const float byDefault = n.stored.setting().floatDefault;
                variable = byDefault;
                const std::uint32_t row = t.RowOf(n.id, n.page, n.row);
                if (source == Source::Typed) {
                    t.hud.QueueKeyboardAnswer(text, 0);
                    t.host.SetFrameForTests(t.host.Frame() + 1); memo::ForgetAll();
                    t.PageRows(n.page, row, kNum5);
                } else {
                    t.game.Write("Dustveil.ini", std::string("[Integers & Floats]\r\n") + n.stored.setting().key +
                                                     "=" + text + "\r\n");
                    n.stored.Load();
                }
                t.world.me.gait = n.playerGait;
                t.Tick();
                EXPECT_FLOAT_EQ(n.given(t), v.gameGets != nullptr ? n.*v.gameGets : n.inRangeValue) << "the game";

                t.host.SetFrameForTests(t.host.Frame() + 1); memo::ForgetAll();
                t.PageRows(n.page, row);
                std::string shown = v.rowShows != nullptr ? v.rowShows : "";
                if (v.rowShows == nullptr || shown == "default") {
                    char buffer[32];
                    const float value = v.rowShows == nullptr ? n.inRangeValue : byDefault;
                    std::snprintf(buffer, sizeof buffer, "[ %0.2f ]", static_cast<double>(value));
                    shown = buffer;
                }
                EXPECT_EQ(t.CurrentValue(), shown) << "the row";

                std::string kept;
                if (source == Source::File) kept = text;
                else if (v.typedKeeps == nullptr) kept = std::to_string(n.inRangeValue);
                else kept = v.typedKeeps;
                EXPECT_EQ(PageDriver::Stored("Integers & Floats", n.stored.setting().key), kept) << "the file";
                variable = byDefault;
            }
}

}  // namespace
