/*
 * Plays scenarios, animation clips and emotes on the player's ped, from menu pages or from two
 * hotkeys, and stops them again. A page draws its rows and, when one is chosen, passes that row's
 * game name to the matching play function, which fetches the player's ped afresh. Scenario and
 * emote names are hashed first, while clips go by dictionary and clip name and need the dictionary
 * loaded. The stop functions all finish by giving the player the unarmed weapon.
 */
#include "features/animations/animations.h"

#include <cstdio>

#include "features/animations/scenario_list.h"
#include "host/keys.h"
#include "host/natives/entity.h"
#include "host/natives/misc.h"
#include "host/natives/player.h"
#include "host/natives/streaming.h"
#include "host/natives/task.h"
#include "host/natives/weapon.h"
#include "menu/rows.h"
#include "menu/search.h"
#include "menu/text.h"

std::uint32_t PlayNearestScenarioKey = 0;
std::uint32_t StopNearestScenarioKey = 0;

// Each row is the game name, which PlayEmote hashes, then the label shown. Keep EmoteCount in step
// with the rows: too many do not compile, but too few leave blank entries at the end, which the
// page would still walk.
const std::array<EmoteEntry, EmoteCount> EmoteTable = {{
    {"KIT_EMOTE_ACTION_BLOW_KISS_1", "Blow Kiss"},
    {"KIT_EMOTE_ACTION_BOAST_1", "Roast"},
    {"KIT_EMOTE_ACTION_FIST_PUMP_1", "Fist Pump"},
    {"KIT_EMOTE_ACTION_FLEX_1", "Flex"},
    {"KIT_EMOTE_ACTION_HISSYFIT_1", "Hissyfit"},
    {"KIT_EMOTE_ACTION_POINT_1", "Point"},
    {"KIT_EMOTE_ACTION_PROSPECTOR_JIG_1", "Jig"},
    {"KIT_EMOTE_ACTION_SHOOTHIP_1", "Shoot From Hip"},
    {"KIT_EMOTE_ACTION_SPIT_1", "Spit"},
    {"KIT_EMOTE_GREET_FANCY_BOW_1", "Fancy Bow"},
    {"KIT_EMOTE_GREET_GLAD_1", "Glad"},
    {"KIT_EMOTE_GREET_RESPECTFUL_BOW_1", "Respectful Bow"},
    {"KIT_EMOTE_GREET_THUMBSUP_1", "Thumbs Up"},
    {"KIT_EMOTE_GREET_TOUGH_1", "Tough"},
    {"KIT_EMOTE_GREET_WAVENEAR_1", "Wave"},
    {"KIT_EMOTE_REACTION_BEGMERCY_1", "Beg For Mercy"},
    {"KIT_EMOTE_REACTION_NOD_HEAD_1", "Nod Head"},
    {"KIT_EMOTE_REACTION_POINTLAUGH_1", "Point & laugh"},
    {"KIT_EMOTE_REACTION_SHAKEHEAD_1", "Shake Head"},
    {"KIT_EMOTE_REACTION_SHOT_1", "Shot"},
    {"KIT_EMOTE_REACTION_SLOW_CLAP_1", "Slow Clap"},
    {"KIT_EMOTE_REACTION_SOB_1", "Sob"},
    {"KIT_EMOTE_REACTION_WHO_ME_1", "Who me?"},
    {"KIT_EMOTE_REACTION_YEEHAW_1", "Yeehaw"},
    {"KIT_EMOTE_TAUNT_BOOHOO_1", "Boo Hoo"},
    {"KIT_EMOTE_TAUNT_FLIP_OFF_1", "Flip Off"},
    {"KIT_EMOTE_TAUNT_PROVOKE_1", "provoke"},
    {"KIT_EMOTE_TAUNT_THROAT_SLIT_1", "Slit Throat"},
    {"KIT_EMOTE_TAUNT_UP_YOURS_1", "Up Yours"},
    {"KIT_EMOTE_TAUNT_YOUSTINK_1", "You stink"},
}};

// The label comes first here, unlike in EmoteTable, followed by the dictionary and a clip inside
// it. Several rows share a dictionary, so loading it for one dance serves the others too.
const std::array<AnimationEntry, AnimationCount> AnimationTable = {{
    {"Drunk Drinking", "amb_rest_drunk@world_human_drinking_drunk@male_d@trans", "trans_drinking_d_to_drinking_c"},
    {"Female Dance 1", "script_shows@cancandance@p1", "cancandance_fem0"},
    {"Female Dance 2", "script_shows@cancandance@p1", "cancandance_fem1"},
    {"Female Dance 3", "script_shows@cancandance@p1", "cancandance_fem2"},
    {"Female Dance 4", "script_shows@cancandance@p1", "cancandance_fem3"},
    {"Male Dance", "script_shows@cancandance@p1", "cancandance_male"},
    {"Arthur Dance", "cnv_camp@rchso@cnv@ccdtc33@player_karen", "arthur_dance_loop"},
    {"Karen Dance", "cnv_camp@rchso@cnv@ccdtc33@player_karen", "karen_dance_loop"},
    {"Snake Dance", "script_shows@snakedancer@act1_p1", "dance_dancer"},
    {"Preach", "script_special_ped@pdbpr_bland_preacher@ig@ig5", "hello_there_preacher"},
    {"Fucked Up", "amb_creature_mammal@world_wolf_howling@wolf_small@base", "base"},
}};

namespace {
constexpr int kScenarioDuration = 99999;
constexpr int kClipDuration = 9999999;
}  // namespace

void ReadScenarioHotkeys() {
    PlayNearestScenarioBinding.Load();
    StopNearestScenarioBinding.Load();
}

// The two keys are tested independently, so with both held the stop runs last. Nothing here
// remembers an earlier press: the action repeats on each call for which HotkeyHeld returns true.
void ApplyScenarioHotkeys() {
    if (HotkeyHeld(PlayNearestScenarioKey)) PlayNearestScenario();
    if (HotkeyHeld(StopNearestScenarioKey)) StopScenarioByHotkey();
}

// Unknown names are passed on all the same: the game starts nothing for them.
void PlayScenario(const char* name) {
    const Hash scenario = NameHash(name);
    StartScenarioInPlace(PlayerPed(), scenario, kScenarioDuration, 1, 1, 0.0f, 1);
}

void PlayScenarioFromKeyboard() {
    // Without a player ped there is nothing to play on, so the keyboard is not even opened.
    if (!DoesEntityExist(PlayerPed())) return;
    const char* typed = KeyboardEntry("FMMC_KEY_TIP8", "WORLD_HUMAN_SMOKE", kTypedScenarioLength, "Scenario name");
    // A cancelled keyboard gives no text, and an empty one names no scenario.
    if (typed == nullptr || typed[0] == '\0') return;
    // The text is the game's, good only until its next native: keep a copy.
    char name[kTypedScenarioLength + 1];
    // The buffer has one character more than the longest entry asked for, leaving room for the
    // terminator. sizeof gives the full size only because name is an array, not a pointer.
    CopyText(name, sizeof name, typed);
    PlayScenario(name);
}

void PlayNearestScenario() {
    const Vector3 at = EntityCoords(PlayerPed(), 1, 1);
    UseNearestScenarioAt(PlayerPed(), at.x, at.y, at.z, kNearestScenarioRadius, 1, 1, 1, 1);
}

// No wait for the dictionary: the first choice of a clip may only start its loading.
void PlayAnimation(const char* dictionary, const char* clip) {
    RequestAnimDict(dictionary);
    // Nothing retries later: if the dictionary is not ready, the row has to be chosen again once
    // it has loaded.
    if (!AnimDictLoaded(dictionary)) return;
    PlayClip(PlayerPed(), dictionary, clip, 1.0f, 0.0f, kClipDuration, 1, 100.0f, 1, 1, 1, nullptr, 1);
}

void PlayEmote(const char* name) {
    const Hash emote = NameHash(name);
    // The same emote is sent twice with different arguments, so the hash is worked out once and
    // reused.
    PlayEmoteWithHash(PlayerPed(), 1, 2, emote, 0, 0, 0, 0, 0);
    PlayEmoteWithHash(PlayerPed(), 0, 0, emote, 1, 1, 0, 0, 0);
}

void EquipUnarmed() {
    const Hash unarmed = NameHash("WEAPON_UNARMED");
    GiveDelayedWeaponToPed(PlayerPed(), unarmed, 0, 1, 1);
}

void StopPlaying() {
    ClearPedTasks(PlayerPed(), 1, 1);
    EquipUnarmed();
}

void StopPlayingImmediately() {
    ClearPedTasksImmediately(PlayerPed(), 1, 1);
    EquipUnarmed();
}

// Unlike the menu's stop rows, this clears tasks only while the ped is active in a scenario, so
// the key leaves other tasks running. The player is made unarmed either way.
void StopScenarioByHotkey() {
    const Ped ped = PlayerPed();
    if (IsPedActiveInScenario(ped, 1)) ClearPedTasksImmediately(ped, 1, 1);
    EquipUnarmed();
}

void AnimationOptionsPage() {
    Subtitle("Animation Options");
    SubmenuOption("Play Scenarios", Scenarios);
    SubmenuOption("Play Animations", Animations);
    SubmenuOption("Play Emotes", PlayEmotes);
}

void ScenariosPage() {
    Subtitle("Scenarios");
    Option("Stop Playing", &OptionPressed, StopPlaying, kNoTarget);
    Option("Stop Playing Immediately", &OptionPressed, StopPlayingImmediately, kNoTarget);
    Option("Play Nearest Scenario", &OptionPressed, PlayNearestScenario, kNoTarget);
    Option("Play Scenario From Keyboard", &OptionPressed, PlayScenarioFromKeyboard, kNoTarget);
    BreakOption("");
    // 1,186 rows: only the ones in the window are made, the rest are counted;
    // a search keeps the positions it shows, worked out once per filter.
    static FilteredPositions<ScenarioCount> shown;
    // Both functions return the same text because a scenario's game name is also its label.
    const auto positions =
        shown.Update([](std::size_t i) { return ScenarioList[i]; }, [](std::size_t i) { return ScenarioList[i]; });
    // front() on an empty result is undefined, hence the test when a search matches nothing.
    if (!positions.empty()) NoteCatalogueRow(&ScenarioList[positions.front()]);
    // k counts the rows left by the search, not rows of ScenarioList. If the search keeps
    // positions 4, 9 and 12, k = 1 shows and plays ScenarioList[9].
    ClippedRows(positions.size(), [positions](std::size_t k) {
        const char* name = ScenarioList[positions[k]];
        NoteCatalogueRow(&ScenarioList[positions[k]]);
        if (ChosenOption(name)) PlayScenario(name);
    });
    NoMatchRow(!positions.empty());
}

void AnimationsPage() {
    Subtitle("Animations");
    Option("Stop Playing", &OptionPressed, StopPlaying, kNoTarget);
    Option("Stop Playing Immediately", &OptionPressed, StopPlayingImmediately, kNoTarget);
    for (const AnimationEntry& a : AnimationTable)
        if (ChosenOption(a.label)) PlayAnimation(a.dictionary, a.clip);
}

// This page has no stop rows of its own; those are on the scenario and animation pages.
void PlayEmotesPage() {
    Subtitle("Play Emotes");
    for (const EmoteEntry& e : EmoteTable)
        if (ChosenOption(e.label)) PlayEmote(e.name);
}
