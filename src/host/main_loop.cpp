#include "host/main_loop.h"

#include "host/host_api.h"
#include "host/platform.h"
#include "host/random.h"
#include "menu/drawing.h"
#include "menu/menu_state.h"
#include "settings/file_watch.h"
#include "features/player/player.h"
#include "features/player/wanted.h"
#include "features/teleport/teleport.h"
#include "features/weapons/weapons.h"

void FeatureTick() {
    WantedTick();
    PlayerTick();
    WeaponTick();
    TeleportTick();
    TeleportHotkeyTick();
}

void PollSettings() {
    if (!SettingsFileChanged()) return;
    ReadOpenKey();
    ReadTeleportHotkeys();
    RefreshPlayerStats();
}

void ScriptMainLoop() {
    SeedRandom(static_cast<std::uint32_t>(TickCount()));
    for (;;) {
        DrawMenu();
        FeatureTick();
        MenuTick();
        scriptWait(0);
        PollSettings();
    }
}
