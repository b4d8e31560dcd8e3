/*
 * Holds the law off the player each frame while its switches are on, and draws the page that
 * changes them. The Changed callbacks write a value when their switch is off, because WantedTick
 * then no longer writes one for it.
 */
#include "features/player/wanted.h"

#include "host/natives/law.h"
#include "host/natives/player.h"
#include "menu/rows.h"

bool NeverWanted = false;
bool NoBounty = false;

namespace {

void NeverWantedChanged() {
    if (!NeverWanted) SetWantedLevelMultiplier(1.0f);  // the law's normal interest back
}

void NoBountyChanged() {
    if (!NoBounty) SetBounty(PlayerIndex(), 1);
}

}  // namespace

void WantedTick() {
    if (NeverWanted) {
        SetWantedLevelMultiplier(0.0f);
        SetWantedScore(PlayerIndex(), 0);
        SetBounty(PlayerIndex(), 0);
    }
    if (NoBounty) ClearBounty();
}

void ClearBounty() {
    SetBounty(PlayerIndex(), 0);
    ClearBountyDamageRecord(PlayerIndex());
}

// While Never Wanted is on, the next WantedTick puts the multiplier, score and bounty back to 0.
void BecomeWanted() {
    ForceLawOnPlayer();
    SetWantedLevelMultiplier(1000.0f);
    SetWantedScore(PlayerIndex(), 1000);
    SetBounty(PlayerIndex(), 5000);
}

void WantedOptionsPage() {
    Subtitle("Wanted Options");
    ToggleOption("Never Wanted", StoredWantedNeverWanted, NeverWantedChanged);
    ToggleOption("No Bounty", StoredWantedNoBounty, NoBountyChanged);
    Option("Clear Bounty", &OptionPressed, ClearBounty, kNoTarget);
    Option("Become Wanted", &OptionPressed, BecomeWanted, kNoTarget);
}
