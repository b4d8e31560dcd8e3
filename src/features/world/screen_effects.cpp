// The "Screen FX" page: one row per effect, each stopping whatever plays and
// starting its own by name.
#include "features/world/screen_effect_list.h"
#include "features/world/world.h"
#include "host/natives/graphics.h"
#include "menu/rows.h"
#include "menu/search.h"

namespace {

void ScreenEffectRow(const char* name) {
    if (!ChosenOption(name)) return;
    StopAllScreenEffects();
    PlayScreenEffect(name);
}

}  // namespace

void RemoveScreenEffects() { StopAllScreenEffects(); }

void ScreenFXPage() {
    Subtitle("Screen FX");
    Option("Remove Screen FX", &OptionPressed, RemoveScreenEffects, kNoTarget);
    bool anyShown = false;
    for (const char* const& name : ScreenEffectNames) {
        if (!FilterShows(name, name)) continue;
        anyShown = true;
        NoteCatalogueRow(&name);
        ScreenEffectRow(name);
    }
    NoMatchRow(anyShown);
}
