// The statistics, money and appearance rows of "Player Options" and their
// per-frame steps.
#include <algorithm>

#include "features/peds/spawning.h"
#include "features/player/player.h"
#include "host/natives/attribute.h"
#include "host/natives/decorator.h"
#include "host/natives/entity.h"
#include "host/natives/fire.h"
#include "host/natives/misc.h"
#include "host/natives/money.h"
#include "host/natives/object.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/streaming.h"

bool PlayerStatsSwitch = false;
std::int32_t PlayerHealthLevel = 0;
std::int32_t PlayerStaminaLevel = 0;
std::int32_t PlayerDeadEyeLevel = 0;
std::int32_t DeadEyeAbilityLevel = 0;
std::int32_t AddCashAmount = 0;
std::int32_t RemoveCashAmount = 0;
bool CashDrop = false;
std::vector<Object> CashDropPickups;
Object LastCashPickup = 0;
float PlayerScale = 1.0f;
bool PlayerAutoClean = false;
std::int32_t PlayerOutfitVariance = 0;

namespace {

constexpr Hash kSatchelCategory = 0x94504D26;
constexpr Hash kSatchelItem = 0x3EC38679;
constexpr Hash kHolsterCategory = 0xB6B6122D;
constexpr Hash kHolsterItem = 0x359EFAD0;
constexpr Hash kCashReason = 0x2CD419DC;

// The game counts cents in a signed 32-bit value: whole dollars within the
// rows' range never overflow it.
int CashCents(std::int32_t dollars) { return std::clamp(dollars, 0, kMaxCashDollars) * 100; }

void RefreshLook(Ped ped) { UpdatePedVariation(ped, 0, 1, 1, 1, 0); }

void RestoreGear(Hash category, Hash item) {
    const Ped ped = PlayerPed();
    if (IsGearCategoryWorn(ped, category)) return;
    ApplyShopItem(ped, item, 1, 0, 0);
    RefreshLook(ped);
}

void RemoveCashPickups() {
    for (Object& pickup : CashDropPickups) DeleteObject(&pickup);
    CashDropPickups.clear();
}

}  // namespace

void ApplyPlayerStats() {
    // The levels come from a file the user edits by hand: only the rows' ranges reach the game.
    SetAttributeBaseRank(PlayerPed(), 0, std::clamp(PlayerHealthLevel, 0, 7));
    SetAttributeBaseRank(PlayerPed(), 1, std::clamp(PlayerStaminaLevel, 0, 7));
    SetAttributeBaseRank(PlayerPed(), 2, std::clamp(PlayerDeadEyeLevel, 0, 7));
    const int ability = std::clamp(DeadEyeAbilityLevel, 1, 5);
    SetDeadEyeAbilityLocked(PlayerIndex(), ability, 0);
    SetDeadEyeAbilityLevel(PlayerIndex(), ability);
}

void AddCash() { IncrementCash(CashCents(AddCashAmount), kCashReason); }

void RemoveCash() { DecrementCash(CashCents(RemoveCashAmount)); }

void CashDropTick() {
    if (!CashDrop) {
        if (!CashDropPickups.empty()) RemoveCashPickups();
        return;
    }
    const Vector3 point = PointAheadOfCamera(8.0f);
    const Hash model = NameHash("p_inv_treasuregoldbar01x");
    // A model that cannot be had would stall every frame: the drop gives up instead.
    if (!IsModelInCdimage(model)) {
        CashDrop = false;
        return;
    }
    if (!LoadModel(model)) {
        ReleaseModel(model);
        CashDrop = false;
        return;
    }
    if (!HasModelLoaded(model)) return;
    const int amount = RandomIntInRange(1000, 10000);
    const Object pickup = CreateAmbientPickup(NameHash("PICKUP_MONEY_VARIABLE"), point.x, point.y, point.z + 10.0f, 0,
                                              amount, model, 0, 1, 1, 0.0f);
    if (pickup != 0) {
        LastCashPickup = pickup;
        CashDropPickups.push_back(pickup);
    }
    ReleaseModel(model);
    if (pickup != 0) SetPickupRegenerationTime(pickup, 10);
}

void CleanPlayer() {
    ClearPedBloodDamageByZone(PlayerPed(), 10);
    ClearPedEnvDirt(PlayerPed());
    ClearPedFacialBlood(PlayerPed(), 10);
}

void ApplyOutfit() {
    SetOutfitPreset(PagePlayerPed, std::clamp(PlayerOutfitVariance, 0, 255), 0);
    RefreshLook(PagePlayerPed);
}

void DropHat() { KnockOffPedProp(PagePlayerPed, 1, 1, 1, 1); }

void RemoveSatchel() {
    RemoveGearCategory(PagePlayerPed, kSatchelCategory, 0);
    RefreshLook(PagePlayerPed);
}

void RemoveOffHandHolster() {
    RemoveGearCategory(PagePlayerPed, kHolsterCategory, 0);
    RefreshLook(PagePlayerPed);
}

void RestoreSatchel() { RestoreGear(kSatchelCategory, kSatchelItem); }

void RestoreOffHandHolster() { RestoreGear(kHolsterCategory, kHolsterItem); }

void KillYourself() { SetEntityHealth(PagePlayerPed, 0, 0); }

void AdjustHonor(std::int32_t value) {
    // The game changes the player's honour by a ped's override when he kills it:
    // an invisible ped at the origin, blown up in the player's name.
    const Hash model = NameHash("U_M_O_VHTEXOTICSHOPKEEPER_01");
    if (!IsModelInCdimage(model)) return;
    if (LoadModel(model)) {
        const Ped ped = CreatePed(model, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0);
        if (ped != 0) {
            SetEntityVisible(ped, 0);
            const Vector3 at = EntityCoords(ped, 1, 1);
            SetHonourOverride(ped, value);
            AddOwnedExplosion(PlayerPed(), at.x, at.y, at.z, 5, 100.0f, 0, 0, 0.0f);
        }
    }
    ReleaseModel(model);
}
