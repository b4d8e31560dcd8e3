/*
 * Runs the horse page and the work behind it. The rows write shared switches and numbers, and
 * HorseTick hands these to the game every frame, so most settings need no action of their own. The
 * levels also pass through the settings file: SaveLevel writes a changed one and RefreshHorseStats
 * loads it back. Actions on health, cores and travel look the saddle horse up when they run, while
 * the appearance actions use PageHorse, which the page sets as it is drawn.
 */
#include "features/horse/horse.h"

#include <algorithm>

#include "host/natives/attribute.h"
#include "host/natives/entity.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/task.h"
#include "host/transition.h"
#include "menu/page_pass.h"
#include "menu/rows.h"
#include "menu/text.h"

bool HorseGodMode = false;
bool HorseInfiniteStamina = false;
bool HorseInfiniteCores = false;
float FortifiedTime = 300.0f;
bool HorseStatsSwitch = false;
std::int32_t HorseBondingLevel = 0;
std::int32_t HorseSpeed = 0;
std::int32_t HorseAcceleration = 0;
std::int32_t HorseHandling = 0;
std::int32_t HorseWeight = 0;
bool HorseSuperJump = false;
bool HorseNoRagdoll = false;
float HorseRunSpeed = 0.0f;
bool HorseAutoClean = false;
float HorseScale = 1.0f;
Ped PageHorse = 0;

namespace {

constexpr int kCoreFull = 100;
constexpr float kStaminaFull = 100.0f;
// Pushed upwards on every frame the jump lasts, so the lift builds up over the jump.
constexpr float kJumpBoost = 10.0f;
// The horse's attribute indices, in the order the levels are applied.
constexpr int kSpeedAttribute = 5, kBondingAttribute = 7, kAccelerationAttribute = 6, kHandlingAttribute = 4,
              kWeightAttribute = 13;

// Looked up anew at each call, so the tick and the row actions follow a change of horse. The
// result may be 0; HorseExists is the check for that.
Ped PlayerHorse() { return SaddleHorseOf(PlayerIndex()); }

// The player may have no horse, or one the game has since removed: then the
// actions that move, heal or groom it do nothing at all.
bool HorseExists(Ped horse) { return horse != 0 && DoesEntityExist(horse); }

// A push in the horse's own frame, as the game's force natives take it.
void Push(Ped horse, float ahead, float up) {
    // Sideways stays 0: ahead fills the y slot and up the z slot. GallopPush uses the first,
    // JumpBoost the second.
    ApplyForceToEntity(horse, 1, 0.0f, ahead, up, 0.0f, 0.0f, 0.0f, 1, 1, 1, 1, 0, 1);
}

// The binding is a template argument, so each instance is a plain function without parameters that
// a row can take as its callback.
template <const Binding& Level>
void SaveLevel() {
    // The file's switch decides whether levels are kept at all.
    if (HorseStatsSwitch) Level.Save();
}

// The page has no row for the switch itself, which is loaded from the file, so this can do no more
// than point there.
void StatisticsHint() { Notify("Enable Save Horse Stats in the .ini to view, edit and save Horse Stats"); }

void CleanPageHorse() {
    if (!HorseExists(PageHorse)) return;
    CleanHorse(PageHorse);
    Notify("~italic~~t8~Horse Cleaned");
}

void AutoCleanFlipped() {
    if (HorseExists(PageHorse)) CleanHorse(PageHorse);
}

// Fetching and travelling share the dark screen; each moves one of the two.
enum class Move { HorseToPlayer, PlayerToHorse };

// The checks come before the transition, so without a horse, or with the player not on foot, the
// screen does not go dark. The lambda holds the locals by reference and therefore has to run
// before this method returns.
void MoveWithHorse(Move move, const char* text) {
    const Ped playerPed = PlayerPed();
    const Ped horse = PlayerHorse();
    if (!HorseExists(horse)) return;
    const Vector3 ahead = move == Move::HorseToPlayer ? PointAheadOfCamera(5.0f) : Vector3{};
    if (!IsPedOnFoot(playerPed)) return;
    ScreenTransition(text, [&] {
        if (move == Move::HorseToPlayer) {
            SetEntityCoords(horse, ahead.x, ahead.y, ahead.z, 1, 1, 1, 0);
        } else {
            // Read at the moment of the move, because the horse may have walked on since the row
            // was pressed.
            const Vector3 at = EntityCoords(horse, 1, 1);
            SetEntityCoords(playerPed, at.x, at.y, at.z, 1, 1, 1, 0);
        }
    });
}

}  // namespace

// The switch is loaded first because it decides whether the levels are loaded at all. A level
// changed on the page lasts because SaveLevel has written it to the file; otherwise the next load
// would put the old number back.
void RefreshHorseStats() {
    StoredSaveHorseStats.Load();
    if (!HorseStatsSwitch) return;
    StoredHorseBondingLevel.Load();
    StoredHorseSpeed.Load();
    StoredHorseAcceleration.Load();
    StoredHorseHandling.Load();
    StoredHorseWeight.Load();
}

void HorseTick() {
    SetPedScale(PlayerHorse(), kHorseScaleRange.Nearest(HorseScale));
    SpawnedHorses.Prune();
    GallopPush();
    const Ped playerPed = PlayerPed();
    const Ped horse = PlayerHorse();
    if (HorseStatsSwitch) ApplyHorseStats(horse);
    // Set both ways every frame, so turning the switch off makes the horse vulnerable again on the
    // next tick.
    SetEntityInvincible(horse, HorseGodMode ? 1 : 0);
    if (HorseInfiniteStamina) RestorePedStamina(horse, kStaminaFull);
    if (HorseInfiniteCores) {
        SetAttributeCoreValue(horse, 0, kCoreFull);
        SetAttributeCoreValue(horse, 1, kCoreFull);
    }
    // This also gives ragdoll back when the switch is off. It stands before JumpBoost, which takes
    // it away again while the player rides with Super Jump on.
    SetPedCanRagdoll(horse, HorseNoRagdoll ? 0 : 1);
    if (HorseSuperJump && IsPedOnMount(playerPed)) JumpBoost(playerPed, horse);
}

void ApplyHorseStats(Ped horse) {
    // The levels come from a file the user edits by hand: only the rows' ranges reach the game.
    SetAttributeBaseRank(horse, kSpeedAttribute, std::clamp(HorseSpeed, 0, 9));
    // Bonding starts at 1, so the 0 held before the first load is applied as level 1.
    SetAttributeBaseRank(horse, kBondingAttribute, std::clamp(HorseBondingLevel, 1, 4));
    SetAttributeBaseRank(horse, kAccelerationAttribute, std::clamp(HorseAcceleration, 0, 9));
    // The row moves in steps of 2, but an odd level typed into the file, such as 3, is applied as
    // it stands.
    SetAttributeBaseRank(horse, kHandlingAttribute, std::clamp(HorseHandling, 0, 6));
    SetAttributeBaseRank(horse, kWeightAttribute, std::clamp(HorseWeight, 0, 100));
}

// Adds a forward force on each frame the player rides a running or sprinting horse. With Super
// Jump on, a horse in mid-jump still gets it, and JumpBoost adds its lift later in the same tick.
void GallopPush() {
    const Ped playerPed = PlayerPed();
    const Ped horse = PlayerHorse();
    // A jump is the boost's business; without it the horse is left alone in the air.
    if (!HorseSuperJump && IsPedJumping(horse)) return;
    if (!IsPedOnMount(playerPed)) return;
    if (!IsPedSprinting(horse) && !IsPedRunning(horse)) return;
    // A strong push would throw horse and rider.
    SetPedCanRagdoll(horse, 0);
    SetPedCanRagdoll(playerPed, 0);
    Push(horse, kHorseRunSpeedRange.Nearest(HorseRunSpeed), 0.0f);
}

void JumpBoost(Ped playerPed, Ped horse) {
    SetPedCanRagdoll(horse, 0);
    SetPedCanRagdoll(playerPed, 0);
    // Ragdoll is already off by now, so horse and rider stay firm on the way down too, when no
    // more lift is given.
    if (IsPedFalling(horse)) return;
    if (IsPedJumping(horse)) Push(horse, 0.0f, kJumpBoost);
}

void RestoreHorseCores() {
    const Ped horse = PlayerHorse();
    if (!HorseExists(horse)) return;
    // Read before the cores are filled, since the test would fail afterwards: 99 and 100 play the
    // sound, 100 and 100 do not.
    if (AttributeCoreValue(horse, 0) <= 99 || AttributeCoreValue(horse, 1) <= 99)
        PlayFrontendSound("Core_Fill_Up", "Consumption_Sounds");
    SetAttributeCoreValue(horse, 0, kCoreFull);
    SetAttributeCoreValue(horse, 1, kCoreFull);
    // A maximum of 0 (the game knows none for the handle) would kill the horse.
    const int maxHealth = EntityMaxHealth(horse, 1);
    if (maxHealth > 0) SetEntityHealth(horse, maxHealth, horse);
    RestorePedStamina(horse, kStaminaFull);
}

void ActivateFortified() {
    const Ped horse = PlayerHorse();
    EnableAttributeOverpower(horse, 0, FortifiedTime, 1);
    EnableAttributeOverpower(horse, 1, FortifiedTime, 1);
}

void DeactivateFortified() {
    const Ped horse = PlayerHorse();
    DisableAttributeOverpower(horse, 0);
    DisableAttributeOverpower(horse, 1);
}

// The bounds repeat those of the row on the page; change both together.
void ClampFortifiedTime() {
    if (FortifiedTime <= 10.0f) FortifiedTime = 10.0f;
    if (FortifiedTime >= 3600.0f) FortifiedTime = 3600.0f;
}

void FetchHorse() { MoveWithHorse(Move::HorseToPlayer, "Fetching Horse"); }

void TravelToHorse() { MoveWithHorse(Move::PlayerToHorse, "Travelling To Horse"); }

void CleanHorse(Ped horse) {
    ClearPedBloodDamageByZone(horse, 10);
    ClearPedEnvDirt(horse);
}

void SetPageHorseSex(float sex) {
    if (!HorseExists(PageHorse)) return;
    SetHorseSex(PageHorse, sex);
    UpdatePedVariation(PageHorse, 1, 1, 1, 1, 1);
}

void PlayerHorseOptionsPage() {
    Subtitle("Player Horse Options");
    if (!InPagePass()) PageHorse = PlayerHorse();  // for the rows' actions, which a pass never runs
    SubmenuOption("Spawn Horses", SpawnHorses);
    BreakOption("Health & Core Options");
    ToggleOption("God Mode", StoredHorseGodMode);
    ToggleOption("Infinite Stamina", StoredHorseInfiniteStamina);
    ToggleOption("Infinite Cores", StoredHorseInfiniteCores);
    Option("Restore Cores", &OptionPressed, RestoreHorseCores, kNoTarget);
    FloatOption("Fortified Time (Seconds)", &FortifiedTime, 10.0f, 3600.0f, 1.0f, ClampFortifiedTime);
    Option("Activate Fortified", &OptionPressed, ActivateFortified, kNoTarget);
    Option("Deactivate Fortified", &OptionPressed, DeactivateFortified, kNoTarget);
    BreakOption("Bonding & Stats Options");
    // With the switch off the level rows are left out, so no level can be edited that would not be
    // saved.
    if (!HorseStatsSwitch) {
        Option("Horse Stats Must Be Active To view", &OptionPressed, StatisticsHint, kNoTarget);
    } else {
        IntOption("Bonding Level", &HorseBondingLevel, 1, 4, 1, SaveLevel<StoredHorseBondingLevel>);
        IntOption("Speed", &HorseSpeed, 0, 9, 1, SaveLevel<StoredHorseSpeed>);
        IntOption("Acceleration", &HorseAcceleration, 0, 9, 1, SaveLevel<StoredHorseAcceleration>);
        IntOption("Handling", &HorseHandling, 0, 6, 2, SaveLevel<StoredHorseHandling>);
        IntOption("Weight", &HorseWeight, 0, 100, 10, SaveLevel<StoredHorseWeight>);
    }
    BreakOption("Movement Options");
    // This switch has no binding, so it takes a plain pointer and an empty callback, and it starts
    // off in every session.
    ToggleOption("Super Jump", &HorseSuperJump, [] {});
    ToggleOption("No Ragdoll", StoredHorseNoRagdoll);
    FloatOption("Run/Sprint Speed", StoredHorseRunSprintSpeed, kHorseRunSpeedRange, 1.0f);
    BreakOption("Teleport Options");
    Option("Fetch Horse", &OptionPressed, FetchHorse, kNoTarget);
    Option("Travel To Horse", &OptionPressed, TravelToHorse, kNoTarget);
    BreakOption("Appearance Options");
    Option("Set To Male", &OptionPressed, [] { SetPageHorseSex(0.0f); }, kNoTarget);
    Option("Set To Female", &OptionPressed, [] { SetPageHorseSex(1.0f); }, kNoTarget);
    Option("Clean Horse", &OptionPressed, CleanPageHorse, kNoTarget);
    ToggleOption("Auto Clean Horse", StoredHorseAutoClean, AutoCleanFlipped);
    FloatOption("Horse Scale", StoredHorseScale, kHorseScaleRange, 0.01f);
}
