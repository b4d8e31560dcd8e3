#pragma once
// Turning the player into another ped model, and the stances and movement
// styles of the two playable characters: the "Change Model" and "Movement
// Style" pages. Nothing here is stored or runs per frame; each row acts once.
#include <array>
#include <cstdint>

#include "host/area.h"
#include "host/natives.h"

// Page choices, not stored.
extern std::int32_t ModelCategoryChoice;     // position in ModelChangeCategoryNames
extern std::int32_t MovementCategoryChoice;  // 0 stances, 1 styles

// The script global the model change clears before it asks for the model.
inline constexpr int kModelChangeGlobal = 1935632;

// Passed to the game as written: "lost_Man" keeps its capital, "slightly drunk" its blank.
inline constexpr std::array<const char*, 20> StanceNames = {
    "algie",          "angry_female",  "arthur_healthy", "casual",      "default",
    "default_female", "free_slave_01", "free_slave_02",  "gold_panner", "guard_lantern",
    "john_marston",   "lilly_millet",  "lone_prisoner",  "lost_Man",    "murfree",
    "old_female",     "primate",       "rally",          "waiter",      "war_veteran",
};
inline constexpr std::array<const char*, 51> StyleNames = {
    "action",
    "agitated",
    "angry",
    "brace",
    "bucking_high",
    "carry_pitchfork",
    "cautious",
    "chain_gang_catchup",
    "chain_gang_legs",
    "chain_gang_normal",
    "combat",
    "cower_known",
    "cry",
    "default",
    "default_brave",
    "default_nervous",
    "dehydrated_unarmed",
    "depressed",
    "directional_nervous",
    "incombat_low_intensity_longarm",
    "incombat_zero_intensity",
    "injured_general",
    "injured_left_arm",
    "injured_left_leg",
    "injured_right_arm",
    "injured_right_leg",
    "injured_torso",
    "intimidate",
    "intimidated_on_feet",
    "intimidated_on_feet_reaction",
    "lost_man_normal",
    "marston_cautious",
    "moderate_drunk",
    "nervous",
    "normal",
    "normal_basic_idle",
    "normal_town",
    "panic",
    "piss_pot_a",
    "piss_pot_b",
    "rally_sad",
    "sad",
    "scared",
    "searching_high_energy_indirect",
    "searching_low_energy_indirect",
    "shocked",
    "slightly drunk",
    "snow",
    "spool",
    "stealth",
    "very_drunk",
};
inline constexpr std::array<const char*, 2> MovementCategoryNames = {"Stance", "Style"};

enum class MovementKind { Stance, Style };

// Turns the player into the named model. An invalid name changes nothing; a
// model that does not load in time is released and the change skipped.
void ChangePlayerModel(const char* modelName);
// A row labelled `label` that turns the player into `modelName` when chosen.
void ModelChangeRow(const char* label, const char* modelName);
// A row labelled with the name that sets it as the player's stance or style
// when chosen, as long as the player is Arthur or John.
void MovementRow(const char* name, MovementKind kind);

void ChangeModelPage();
void MovementStylePage();

inline constexpr PageEntry ModelPages[] = {
    {MovementStyle, "Movement Style", MovementStylePage},
    {ChangeModel, "Change Model", ChangeModelPage},
};
inline constexpr FeatureArea ModelArea{"model", ModelPages, {}, {}};
