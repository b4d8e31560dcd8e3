/*
 * Copies the entries of layout.h into one constant array and hands it out as a span, which stays
 * valid for the whole run because the array has static storage.
 */
#include "settings/layout.h"

namespace {
using namespace settings;
// Entries are listed by hand in the order layout.h declares them. A new one must be added here as
// well: left out, it would still load and save through its own constant, but code that walks
// AllSettings would not see it.
constexpr Setting kAll[] = {
    HorseGodMode, HorseInfiniteStamina, HorseInfiniteCores, HorseNoRagdoll, HorseAutoClean, MenuHideLoadNotice,
    MenuAlwaysOpenOnMainPage,
    PlayerGodMode, PlayerInfiniteStamina, PlayerInfiniteDeadEye, PlayerClearDeadEye, PlayerInfiniteCores,
    PlayerSuperJump, PlayerNoRagdoll, PlayerNoiseless, PlayerAutoClean, PlayerIgnoredByEveryone,
    PlayerInfiniteEagleEye, PlayerNoScent, PlayerFastSkin, PlayerFastLoot, PlayerInfiniteFastSkin,
    PlayerInfiniteFastLoot, TeleportAutoWaypoint, WantedNeverWanted, WantedNoBounty, WeaponsInfiniteAmmo,
    WeaponsNoReload, WeaponsDisableDuelWield, WeaponsInfiniteCondition, WorldAlwaysPerfectPelts,
    WorldDisableNaInvisibleSniper,
    HorseRunSprintSpeed, HorseScale, PlayerHealthRecharge, PlayerWalkSpeed, PlayerRunSprintSpeed, PlayerScale,
    WeaponsWeaponDamage, WeaponsMeleeDamage, WorldMsPerMinute,
    SavePlayerStats, PlayerHealthLevel, PlayerStaminaLevel, PlayerDeadEyeLevel, PlayerDeadEyeAbilityLevel,
    SaveHorseStats, HorseBondingLevel, HorseSpeed, HorseAcceleration, HorseHandling, HorseWeight,
    OpenCloseTrainer, TeleportToWaypoint, NoClip, WorldChanges, PlayNearestScenario, StopNearestScenario,
    MenuUp, MenuDown, MenuLeft, MenuRight, MenuSelect, MenuBack, MenuSearch, MenuBind,
    MenuPositionX, MenuPositionY,
};
}  // namespace

std::span<const Setting> AllSettings() { return kAll; }
