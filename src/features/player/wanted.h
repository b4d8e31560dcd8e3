#pragma once
// The law's interest in the player: the "Wanted Options" page and its per-frame work.
extern bool NeverWanted;
extern bool NoBounty;

// Reads the two stored switches; called once at load.
void LoadWantedSettings();
void WantedTick();
void WantedOptionsPage();
void ClearBounty();
void BecomeWanted();
