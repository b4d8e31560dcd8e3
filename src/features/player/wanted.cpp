#include "features/player/wanted.h"

#include "host/natives/law.h"
#include "host/natives/player.h"
#include "menu/rows.h"
#include "settings/ini.h"
#include "settings/layout.h"

bool NeverWanted = false;
bool NoBounty = false;

namespace {

constinit const IniReader WantedReader(SettingsPath);
constinit const IniWriter WantedWriter(SettingsPath);

void NeverWantedChanged() {
    if (!NeverWanted) SetWantedLevelMultiplier(1.0f);  // the law's normal interest back
    WantedWriter.Write(settings::WantedNeverWanted, NeverWanted);
}

void NoBountyChanged() {
    if (!NoBounty) SetBounty(PlayerIndex(), 1);
    WantedWriter.Write(settings::WantedNoBounty, NoBounty);
}

}  // namespace

void LoadWantedSettings() {
    LoadSetting(WantedReader, settings::WantedNeverWanted, NeverWanted);
    LoadSetting(WantedReader, settings::WantedNoBounty, NoBounty);
}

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

void BecomeWanted() {
    ForceLawOnPlayer();
    SetWantedLevelMultiplier(1000.0f);
    SetWantedScore(PlayerIndex(), 1000);
    SetBounty(PlayerIndex(), 5000);
}

void WantedOptionsPage() {
    Subtitle("Wanted Options");
    ToggleOption("Never Wanted", &NeverWanted, NeverWantedChanged);
    ToggleOption("No Bounty", &NoBounty, NoBountyChanged);
    Option("Clear Bounty", &OptionPressed, ClearBounty, kNoTarget);
    Option("Become Wanted", &OptionPressed, BecomeWanted, kNoTarget);
}
