#pragma once
// The player's own ped acting: scenarios from the list, typed or nearest, the
// fixed animation clips and the emotes; the rows that stop them; and the two
// hotkeys that play and stop the nearest scenario with the menu closed.
#include <array>
#include <cstdint>

#include "host/area.h"
#include "host/natives.h"

// Virtual-key codes from the settings file, 0 for none (and until first read).
extern std::uint32_t PlayNearestScenarioKey;
extern std::uint32_t StopNearestScenarioKey;

struct EmoteEntry {
    const char* name;  // the game's emote name, hashed to play it
    const char* label;
};
struct AnimationEntry {
    const char* label;
    const char* dictionary;
    const char* clip;
};

inline constexpr std::size_t EmoteCount = 30;
inline constexpr std::size_t AnimationCount = 11;
extern const std::array<EmoteEntry, EmoteCount> EmoteTable;
extern const std::array<AnimationEntry, AnimationCount> AnimationTable;

// The radius around the player the nearest scenario is looked for in.
inline constexpr float kNearestScenarioRadius = 100.0f;
// The longest scenario name the typed-name keyboard takes.
inline constexpr int kTypedScenarioLength = 100;

inline constexpr Binding PlayNearestScenarioBinding{settings::PlayNearestScenario, PlayNearestScenarioKey};
inline constexpr Binding StopNearestScenarioBinding{settings::StopNearestScenario, StopNearestScenarioKey};

// Per frame, after the frame's wait: the two hotkeys from the file.
void ReadScenarioHotkeys();
// Per frame, last of the features: a held hotkey plays (or stops) every frame.
void ApplyScenarioHotkeys();

void AnimationOptionsPage();
void ScenariosPage();
void AnimationsPage();
void PlayEmotesPage();

inline constexpr PageEntry AnimationPages[] = {
    {AnimationOptions, "Animation Options", AnimationOptionsPage},
    {Scenarios, "Scenarios", ScenariosPage},
    {Animations, "Animations", AnimationsPage},
    {PlayEmotes, "Play Emotes", PlayEmotesPage},
};
inline constexpr const Binding* AnimationPolled[] = {&PlayNearestScenarioBinding, &StopNearestScenarioBinding};
inline constexpr FeatureArea AnimationArea{"animations", AnimationPages, {}, AnimationPolled};

// Row actions
void PlayScenario(const char* name);
void PlayScenarioFromKeyboard();
void PlayNearestScenario();
// Asks for the dictionary; plays the clip only when the game already has it.
void PlayAnimation(const char* dictionary, const char* clip);
void PlayEmote(const char* name);
void StopPlaying();
void StopPlayingImmediately();
void StopScenarioByHotkey();
void EquipUnarmed();
