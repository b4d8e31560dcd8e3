#include "host/main_loop.h"

#include "host/host_api.h"
#include "host/platform.h"
#include "host/random.h"
#include "menu/drawing.h"
#include "menu/menu_state.h"
#include "settings/file_watch.h"

void PollSettings() {
    if (!SettingsFileChanged()) return;
    ReadOpenKey();
}

void ScriptMainLoop() {
    SeedRandom(static_cast<std::uint32_t>(TickCount()));
    for (;;) {
        DrawMenu();
        MenuTick();
        scriptWait(0);
        PollSettings();
    }
}
