/*
 * Pushes the player's switches and modifiers into the game on each tick and declares the page that
 * edits them. The two halves meet in globals: rows change values, and PlayerTick reads them on its
 * next run, so most toggles need no action of their own. One-off rows call their function
 * directly. Inside the tick the order matters, because the loot passes can end it early and the
 * speed functions at its end override the ragdoll setting made before them.
 */
#include "features/player/player.h"

#include "host/natives/attribute.h"
#include "host/natives/entity.h"
#include "host/natives/graphics.h"
#include "host/natives/misc.h"
#include "host/natives/pad.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/task.h"
#include "host/natives/weapon.h"
#include "host/world_lists.h"
#include "menu/page_pass.h"
#include "menu/rows.h"
#include "menu/text.h"
#include "settings/ini.h"
#include "settings/layout.h"

bool PlayerGodMode = false;
float HealthRechargeMultiplier = 1.0f;
bool PlayerInfiniteStamina = false;
bool InfiniteDeadEye = false;
bool ClearDeadEye = false;
bool PlayerInfiniteCores = false;
// Handed to the game when ActivateOverpowers runs, so changing it does not by itself touch an
// overpower already started.
float OverpowersTime = 300.0f;
bool PlayerSuperJump = false;
bool PlayerNoRagdoll = false;
bool Noiseless = false;
float WalkSpeedModifier = 0.0f;
float RunSpeedModifier = 0.0f;
bool EveryoneIgnore = false;
bool InfiniteEagleEye = false;
bool NoScent = false;
bool FastSkin = false;
bool FastLoot = false;
bool InfiniteFastSkin = false;
bool InfiniteFastLoot = false;
Ped PagePlayerPed = 0;
Player PagePlayer = 0;

namespace {

// Cores are addressed by index 0 to 2. The restore and both overpower loops share this bound, so
// they cover the same cores.
constexpr int kCores = 3;
constexpr int kCoreFull = 100;
constexpr int kSkinnablePedType = 28;
constexpr float kRagdollSpeed = 5.0f;  // pushes this strong would knock the player over
constexpr Hash kSprintControl = 0xF84FA74F;

// Taking the binding as a template argument gives each level its own function without parameters,
// which a row can accept as its action.
template <const Binding& Level>
void SaveLevel() {
    // The file's switch decides whether levels are kept at all.
    if (PlayerStatsSwitch) Level.Save();
}

void StatisticsHint() {
    Notify("Enable Save Player Stats in the .ini to view, edit and save Player Stats");
}

}  // namespace

// The switch is reloaded before it is tested. When it is off, the four levels keep whatever values
// they have in memory.
void RefreshPlayerStats() {
    StoredSavePlayerStats.Load();
    if (!PlayerStatsSwitch) return;
    StoredPlayerHealthLevel.Load();
    StoredPlayerStaminaLevel.Load();
    StoredPlayerDeadEyeLevel.Load();
    StoredPlayerDeadEyeAbilityLevel.Load();
}

void PlayerTick() {
    if (PlayerStatsSwitch) ApplyPlayerStats();
    // Setters that take an on and an off value run whether or not their switch is set: that is how
    // switching off puts the normal value back on the next tick. The calls behind a plain if, such
    // as the stamina refill, simply stop.
    SetPlayerInvincible(PlayerIndex(), PlayerGodMode ? 1 : 0);
    if (PlayerInfiniteStamina) RestorePlayerStamina(PlayerIndex(), 100.0f);
    if (InfiniteDeadEye) RestoreSpecialAbility(PlayerIndex(), -1, 0);
    if (ClearDeadEye) StopScreenEffect("deadeye");
    if (PlayerInfiniteCores) RestorePlayerCores();
    if (PlayerSuperJump) SetSuperJumpThisFrame(PlayerIndex());
    // Must stay ahead of ApplyWalkSpeed and ApplyRunSpeed, which may replace this value for the
    // rest of the tick. Once no push is made, this line restores the player's own setting.
    SetPedCanRagdoll(PlayerPed(), PlayerNoRagdoll ? 0 : 1);
    const float noise = Noiseless ? 0.0f : 1.0f;
    SetPlayerNoise(PlayerIndex(), noise);
    SetPlayerSneakingNoise(PlayerIndex(), noise);
    if (PlayerAutoClean) CleanPlayer();
    SetEveryoneIgnorePlayer(PlayerIndex(), EveryoneIgnore ? 1 : 0);
    SetInfiniteEagleEye(PlayerIndex(), InfiniteEagleEye ? 1 : 0);
    SetScent(PlayerIndex(), NoScent ? 0.0f : 1.0f);
    // A pass that returns false ends the whole tick: the remaining passes, the cash drop, the
    // scale, the health recharge and the speed pushes wait for a later one.
    if (FastLoot && !LootPass(LootSwitch::FastLoot)) return;
    if (InfiniteFastLoot && !LootPass(LootSwitch::InfiniteFastLoot)) return;
    if (FastSkin && !LootPass(LootSwitch::FastSkin)) return;
    if (InfiniteFastSkin && !LootPass(LootSwitch::InfiniteFastSkin)) return;
    CashDropTick();
    // The ped is fetched anew on each tick, so one received through a model change gets the scale
    // without further work.
    SetPedScale(PlayerPed(), kPlayerScaleRange.Nearest(PlayerScale));
    SetPlayerHealthRecharge(PlayerIndex(), kHealthRechargeRange.Nearest(HealthRechargeMultiplier));
    ApplyWalkSpeed();
    ApplyRunSpeed();
}

// Goes through the world's peds for a single switch. The result is false as soon as a listed ped
// no longer exists, or when there is no player ped, and the peds after that point are not visited.
// An empty list gives true.
bool LootPass(LootSwitch which) {
    const memo::WorldPass pass;
    const Ped player = PlayerPed();
    for (const Ped ped : WorldPeds()) {
        if (!DoesEntityExist(ped) || player == 0) return false;
        // Every test runs for every ped; only the decision needs them all.
        bool act = false;
        // The two infinite switches leave out the damage test, so they also act on peds the player
        // did not hurt. Loot switches want a human, skin switches a ped of the skinnable type.
        switch (which) {
            case LootSwitch::FastLoot: {
                const bool looted = FullyLootedState(ped) != 0;
                const bool damaged = HasBeenDamagedBy(ped, player, 1, 1);
                const bool human = IsPedHuman(ped);
                act = looted && damaged && human;
                break;
            }
            case LootSwitch::InfiniteFastLoot: {
                const bool looted = FullyLootedState(ped) != 0;
                const bool human = IsPedHuman(ped);
                act = looted && human;
                break;
            }
            case LootSwitch::FastSkin: {
                const bool looted = FullyLootedState(ped) != 0;
                const bool skinnable = PedType(ped) == kSkinnablePedType;
                const bool damaged = HasBeenDamagedBy(ped, player, 1, 1);
                act = looted && skinnable && damaged;
                break;
            }
            case LootSwitch::InfiniteFastSkin: {
                const bool looted = FullyLootedState(ped) != 0;
                const bool skinnable = PedType(ped) == kSkinnablePedType;
                act = looted && skinnable;
                break;
            }
        }
        if (!act) continue;
        ClearPedTasksImmediately(player, 1, 1);
        // Each branch undoes a condition tested above, which keeps the same ped from triggering on
        // every tick. The plain switches erase the damage record, so the ped counts again only
        // after new damage; the infinite ones reset the looted state, so it counts again once
        // looted.
        if (which == LootSwitch::FastLoot || which == LootSwitch::FastSkin) ClearLastDamageEntity(ped);
        else SetFullyLooted(ped, 0);
    }
    return true;
}

namespace {
// A push along the ped's forward axis; a strong one would knock him over, so
// he cannot ragdoll while it lasts. With "No Ragdoll" on he never can.
void PushForward(Ped ped, float modifier) {
    ApplyForceToEntity(ped, 1, 0.0f, modifier, 0.0f, 0.0f, 0.0f, 0.0f, 1, 1, 1, 1, 0, 1);
    // The condition reads as (strong push or No Ragdoll) ? 0 : 1. With No Ragdoll off, a modifier
    // of 5.0 gives 0 and 4.5 gives 1.
    SetPedCanRagdoll(ped, modifier >= kRagdollSpeed || PlayerNoRagdoll ? 0 : 1);
}
}  // namespace

// Pushes once per tick while the player walks; each early return leaves the ragdoll setting as
// PlayerTick made it.
void ApplyWalkSpeed() {
    const Ped ped = PlayerPed();
    if (!IsPedWalking(ped)) return;
    if (HeldWeapon(ped) != NameHash("WEAPON_UNARMED")) return;  // the push only works with empty hands
    if (IsPedJumping(ped)) return;
    PushForward(ped, kWalkSpeedRange.Nearest(WalkSpeedModifier));
}

void ApplyRunSpeed() {
    const Ped ped = PlayerPed();
    // One modifier serves both gaits. Unlike walking, there is no test for empty hands here.
    if (!IsPedRunning(ped) && !IsPedSprinting(ped)) return;
    if (IsPedJumping(ped)) return;
    if (IsControlPressed(2, kSprintControl)) return;
    PushForward(ped, kRunSpeedRange.Nearest(RunSpeedModifier));
}

void RestorePlayerCores() {
    for (int core = 0; core < kCores; ++core) SetAttributeCoreValue(PlayerPed(), core, kCoreFull);
}

void ActivateOverpowers() {
    for (int core = 0; core < kCores; ++core) EnableAttributeOverpower(PlayerPed(), core, OverpowersTime, 1);
}

void DeactivateOverpowers() {
    for (int core = 0; core < kCores; ++core) DisableAttributeOverpower(PlayerPed(), core);
}

// Action of the "Overpowers Time" row. Both ends are allowed values: 5 becomes 10, 4000 becomes
// 3600, and 300 stays.
void ClampOverpowersTime() {
    if (OverpowersTime <= 10.0f) OverpowersTime = 10.0f;
    if (OverpowersTime >= 3600.0f) OverpowersTime = 3600.0f;
}

void PlayerOptionsPage() {
    // For the rows' actions, which a pass never runs.
    if (!InPagePass()) {
        // Refreshed on each live run rather than once, because a model change gives the player a
        // new ped and an old handle would no longer be his.
        PagePlayerPed = PlayerPed();
        PagePlayer = PlayerIndex();
    }
    Subtitle("Player Options");
    SubmenuOption("Wanted Options", WantedOptions);
    BreakOption("Health & Core Options");
    ToggleOption("God Mode", StoredPlayerGodMode);
    FloatOption("Health Recharge Multiplier", StoredPlayerHealthRecharge, kHealthRechargeRange, 0.5f);
    ToggleOption("Infinite Stamina", StoredPlayerInfiniteStamina);
    ToggleOption("Infinite Dead Eye", StoredPlayerInfiniteDeadEye);
    ToggleOption("Clear Dead Eye", StoredPlayerClearDeadEye);
    ToggleOption("Infinite Cores", StoredPlayerInfiniteCores);
    Option("Restore Cores", &OptionPressed, RestorePlayerCores, kNoTarget);
    // Edits the global itself instead of a stored setting. The limits repeat those in
    // ClampOverpowersTime, so change both together.
    FloatOption("Overpowers Time", &OverpowersTime, 10.0f, 3600.0f, 1.0f, ClampOverpowersTime);
    Option("Activate Overpowers", &OptionPressed, ActivateOverpowers, kNoTarget);
    Option("Deactivate Overpowers", &OptionPressed, DeactivateOverpowers, kNoTarget);
    BreakOption("Player Stats");
    // The same switch guards ApplyPlayerStats in PlayerTick and SaveLevel, so while it is off the
    // levels are neither shown, applied nor saved. Only a row that explains how to turn it on
    // remains.
    if (!PlayerStatsSwitch) {
        Option("Player Stats Must Be Active To view", &OptionPressed, StatisticsHint, kNoTarget);
    } else {
        IntOption("Health Level", &PlayerHealthLevel, 0, 7, 1, SaveLevel<StoredPlayerHealthLevel>);
        IntOption("Stamina Level", &PlayerStaminaLevel, 0, 7, 1, SaveLevel<StoredPlayerStaminaLevel>);
        IntOption("Dead Eye Level", &PlayerDeadEyeLevel, 0, 7, 1, SaveLevel<StoredPlayerDeadEyeLevel>);
        // This level starts at 1, while the three above start at 0.
        IntOption("Dead Eye Ability Level", &DeadEyeAbilityLevel, 1, 5, 1,
                  SaveLevel<StoredPlayerDeadEyeAbilityLevel>);
    }
    BreakOption("Movement Options");
    ToggleOption("Super Jump", StoredPlayerSuperJump);
    ToggleOption("No Ragdoll", StoredPlayerNoRagdoll);
    ToggleOption("Noiseless", StoredPlayerNoiseless);
    FloatOption("Walk Speed Modifier", StoredPlayerWalkSpeed, kWalkSpeedRange, 0.5f);
    FloatOption("Run/Sprint Speed Modifier", StoredPlayerRunSprintSpeed, kRunSpeedRange, 0.5f);
    SubmenuOption("Movement Styles", MovementStyle);
    BreakOption("Money");
    IntOption("Add Cash", &AddCashAmount, 0, kMaxCashDollars, 0, AddCash);
    IntOption("Remove Cash", &RemoveCashAmount, 0, kMaxCashDollars, 0, RemoveCash);
    ToggleOption("Cash Drop", &CashDrop, [] {});
    BreakOption("Appearance");
    FloatOption("Player Scale", StoredPlayerScale, kPlayerScaleRange, 0.05f);
    // The notice is kept here and not in CleanPlayer, because PlayerTick calls that function on
    // every tick while auto clean is on and would repeat the message each time.
    Option("Clean Player", &OptionPressed, [] {
        CleanPlayer();
        Notify("~italic~~t8~Player Cleaned!");
    }, kNoTarget);
    ToggleOption("Auto Clean Player", StoredPlayerAutoClean);
    IntOption("Outfit Variance", &PlayerOutfitVariance, 0, 255, 1, ApplyOutfit);
    Option("Drop Hat", &OptionPressed, DropHat, kNoTarget);
    Option("Remove Satchel", &OptionPressed, RemoveSatchel, kNoTarget);
    Option("Remove Off Hand Holster", &OptionPressed, RemoveOffHandHolster, kNoTarget);
    Option("Restore Satchel", &OptionPressed, RestoreSatchel, kNoTarget);
    Option("Restore Off Hand Holster", &OptionPressed, RestoreOffHandHolster, kNoTarget);
    SubmenuOption("Change Model", ChangeModel);
    BreakOption("Misc");
    ToggleOption("Everyone Ignore", StoredPlayerIgnoredByEveryone);
    Option("Kill Yourself", &OptionPressed, KillYourself, kNoTarget);
    Option("Add Honor", &OptionPressed, [] { AdjustHonor(-50); }, kNoTarget);
    Option("Subtract Honor", &OptionPressed, [] { AdjustHonor(50); }, kNoTarget);
    ToggleOption("Infinite Eagle Eye", StoredPlayerInfiniteEagleEye);
    ToggleOption("No Scent", StoredPlayerNoScent);
    // These four toggles are independent. With several on, PlayerTick makes a separate walk over
    // the world's peds for each, loot before skin and plain before infinite.
    ToggleOption("Fast Skin", StoredPlayerFastSkin);
    ToggleOption("Fast Loot", StoredPlayerFastLoot);
    ToggleOption("Infinite Fast Skin", StoredPlayerInfiniteFastSkin);
    ToggleOption("Infinite Fast Loot", StoredPlayerInfiniteFastLoot);
}
