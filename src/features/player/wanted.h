#pragma once
// The law's interest in the player: the "Wanted Options" page and its per-frame work.
#include "host/area.h"

extern bool NeverWanted;
extern bool NoBounty;

inline constexpr Binding StoredWantedNeverWanted{settings::WantedNeverWanted, NeverWanted};
inline constexpr Binding StoredWantedNoBounty{settings::WantedNoBounty, NoBounty};

void WantedTick();
void WantedOptionsPage();
void ClearBounty();
void BecomeWanted();

inline constexpr PageEntry WantedPages[] = {{WantedOptions, "Wanted Options", WantedOptionsPage}};
inline constexpr const Binding* WantedLoaded[] = {&StoredWantedNeverWanted, &StoredWantedNoBounty};
inline constexpr FeatureArea WantedArea{"wanted", WantedPages, WantedLoaded, {}};
