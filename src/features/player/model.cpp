#include "features/player/model.h"

#include <algorithm>

#include "catalogue/peds.h"
#include "features/peds/spawning.h"
#include "host/host_api.h"
#include "host/natives/entity.h"
#include "host/natives/misc.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/streaming.h"
#include "menu/category_rows.h"
#include "menu/rows.h"

std::int32_t ModelCategoryChoice = 0;
std::int32_t MovementCategoryChoice = 0;

namespace {
// The model request's second argument for a player model.
constexpr int kPlayerModelRequest = 1;
}  // namespace

void ChangePlayerModel(const char* modelName) {
    const Hash model = NameHash(modelName);
    // Tested before anything changes: a name the game does not know would
    // never load, and the global would be left cleared for nothing.
    if (!IsModelInCdimage(model)) return;
    // The host has no such global when no script holds it.
    if (std::uint64_t* global = getGlobalPtr(kModelChangeGlobal)) *global = 0;
    if (!LoadModel(model, kPlayerModelRequest)) {
        ReleaseModel(model);
        return;
    }
    const Player player = PlayerIndex();
    SetPlayerModel(player, model, 1);
    // The change gives the player a new ped: the outfit goes to that one.
    SetRandomOutfitVariation(PlayerPed(), 1);
    ReleaseModel(model);
    EnableCustomDeadEyeAbility(player, 1);
    EnableEagleEye(player, 1);
}

// The player and his ped are read by the row that acts, not by every row
// declared: a long category would otherwise ask for them hundreds of times a frame.
void ModelChangeRow(const char* label, const char* modelName) {
    if (ChosenOption(label)) ChangePlayerModel(modelName);
}

void MovementRow(const char* name, MovementKind kind) {
    if (!ChosenOption(name)) return;
    // Stances and styles exist for Arthur and John alone; any other model ignores the row.
    const Hash model = EntityModel(PlayerPed());
    if (model != NameHash("PLAYER_ZERO") && model != NameHash("player_three")) return;
    if (kind == MovementKind::Stance) SetPedStance(PlayerPed(), name);
    else SetPedMovementStyle(PlayerPed(), name);
}

void ChangeModelPage() {
    Subtitle("Change Model");
    CategoryListRows("Model Category", ModelChangeCategoryNames, ModelCategoryChoice, PedCatalogue,
                     PedInModelChangeCategory, [](const PedEntry& ped, const char* label) { ModelChangeRow(label, ped.model); });
}

void MovementStylePage() {
    Subtitle("Movement Style");
    constexpr auto kHighest = static_cast<std::int32_t>(MovementCategoryNames.size()) - 1;
    // A program-wide choice: keep it a valid position whatever wrote it.
    MovementCategoryChoice = std::clamp(MovementCategoryChoice, 0, kHighest);
    NoteCategories({MovementCategoryNames, &MovementCategoryChoice});
    ListOption("Catagory", MovementCategoryNames[static_cast<std::size_t>(MovementCategoryChoice)],
               &MovementCategoryChoice, kHighest, [] {});
    if (MovementCategoryChoice == 0) {
        for (const char* name : StanceNames) MovementRow(name, MovementKind::Stance);
    } else {
        for (const char* name : StyleNames) MovementRow(name, MovementKind::Style);
    }
}
