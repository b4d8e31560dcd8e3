// Each area's stored settings are read once, when the library is loaded and
// before the host starts the script, in one fixed order.
#include "settings/load.h"

#include "features/player/player.h"
#include "features/player/wanted.h"
#include "features/teleport/teleport.h"
#include "features/weapons/weapons.h"
#include "menu/drawing.h"

void LoadSettings() {
    LoadMenuSettings();
    LoadPlayerSettings();
    LoadTeleportSettings();
    LoadWantedSettings();
    LoadWeaponSettings();
}

namespace {
struct LoadAtStart {
    LoadAtStart() { LoadSettings(); }
};
const LoadAtStart Loaded;
}  // namespace
