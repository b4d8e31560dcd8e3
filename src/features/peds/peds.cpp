/*
 * Lets the user place peds by way of a translucent preview that is held ahead of the camera while
 * the options page is open. Choosing or typing a model creates the preview, UpdatePedPreview
 * carries it each frame and deletes it once the page is left, and SpawnSelectedPed makes a lasting
 * ped of the same model at its position with the chosen settings. Spawned peds are kept in a list
 * of handles with a second list of scales beside it; an index must mean the same ped in both.
 */
#include "features/peds/peds.h"

#include <algorithm>

#include "catalogue/peds.h"
#include "host/wait.h"
#include "host/natives/cam.h"
#include "host/natives/decorator.h"
#include "host/natives/entity.h"
#include "host/natives/misc.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/streaming.h"
#include "host/natives/task.h"
#include "host/natives/weapon.h"
#include "menu/category_rows.h"
#include "menu/page_pass.h"
#include "menu/rows.h"
#include "menu/text.h"

Ped SelectedPed = 0;
bool PedPageRebuilt = false;
// The model the preview was made with, kept so that PreviewPresent can tell it from another entity
// that has been given the same handle.
Hash SelectedModel = 0;
Ped LastSpawnedPed = 0;
SpawnedList SpawnedPeds;
std::int32_t PedOutfitVariance = 0;
float PedScale = 1.0f;
std::int32_t PedHealthChoice = 0;
std::int32_t PedTaskChoice = 0;
std::int32_t PedWeaponChoice = 0;
std::int32_t PedCategoryChoice = 0;

namespace {

// The scale each ped of SpawnedPeds was spawned with, at its handle's index.
std::vector<float> SpawnedPedScales;

constexpr Hash kPlayerThreeOutfitItem = 0xB920F6EF;
constexpr const char* kDanceDictionary = "script_shows@cancandance@p1";

// Whether the preview is still the ped we made. A handle the game has since
// given to another entity is forgotten, never moved, copied or deleted.
bool PreviewPresent() {
    if (SelectedPed == 0) return false;
    if (!DoesEntityExist(SelectedPed) || EntityModel(SelectedPed) != SelectedModel) SelectedPed = 0;
    return SelectedPed != 0;
}

bool IsListed(const SpawnedList& list, Entity handle) {
    return std::find(list.handles.begin(), list.handles.end(), handle) != list.handles.end();
}

void PlayerThreeOutfit(Ped ped) {
    ApplyShopItem(ped, kPlayerThreeOutfitItem, 1, 0, 0);
    UpdatePedVariation(ped, 0, 1, 1, 1, 0);
}

// Loads a model the game knows and creates the ped; 0 when any step fails,
// with the model released.
Ped CreateLoadedPed(Hash model, Vector3 at, float heading, int network, int p8) {
    // On success the model is still held, and the caller has to release it once it has finished
    // setting the ped up.
    if (!LoadModel(model)) {
        ReleaseModel(model);
        return 0;
    }
    const Ped ped = CreatePed(model, at.x, at.y, at.z, heading, network, 0, 0, p8);
    if (ped == 0) ReleaseModel(model);
    return ped;
}

void MakePreview(Ped ped, Hash model) {
    // Handle and model are set together, because PreviewPresent compares the one against the other
    // and would drop a preview whose model did not match.
    SelectedPed = ped;
    SelectedModel = model;
    SetEntityVisible(ped, 1);
    SetEntityAsMissionEntity(ped, 1, 1);
    SetOutfitPreset(ped, 0, 0);
}

// The numbers are positions in PedTaskNames, 0 to 6; any other value leaves the ped as it is.
void RunTask(Ped ped, std::int32_t task) {
    switch (task) {
        case 0: ClearPedSecondaryTask(ped); break;
        case 1: TaskWanderStandard(ped, 100000.0f, 1); break;
        case 2:
            SetBlockingOfNonTemporaryEvents(ped, 1);
            SetPedCombatAttributes(ped, 17, 1);
            break;
        case 3:
            ClearPedTasks(ped, 1, 1);
            SetPedCombatAbility(ped, 100);
            SetPedCombatAttributes(ped, 46, 1);
            SetPedCombatAttributes(ped, 5, 1);
            SetPedCombatAttributes(ped, 1, 0);
            // The ped is made an enemy of the player before it is told to fight.
            SetPedRelationshipGroupHash(ped, NameHash("REL_PLAYER_ENEMY"));
            SetHonourOverride(ped, 0);
            TaskCombatPed(ped, PlayerPed(), 0, 0);
            break;
        case 4: {
            // Taken before the wait, so the ped looks for a scenario around the place where the
            // player stood when it was spawned.
            const Vector3 at = EntityCoords(PlayerPed(), 1, 1);
            FrameWait(10);
            TaskUseNearestScenarioToCoord(ped, at.x, at.y, at.z, 100.0f, 1, 1, 1, 1, 1);
            // The game zeroes the handle it is given: a copy keeps ours for the scale and deletion.
            Ped released = ped;
            SetPedAsNoLongerNeeded(&released);
            break;
        }
        case 5:
            // Asks without waiting: if the dictionary is not loaded yet, this ped does not dance,
            // though a later one may.
            RequestAnimDict(kDanceDictionary);
            if (AnimDictLoaded(kDanceDictionary))
                PlayClip(ped, kDanceDictionary, "cancandance_fem1", 1.0f, 0.0f, 9999999, 1, 100.0f, 1, 1, 1,
                             nullptr, 1);
            break;
        case 6: TaskHandsUp(ped, 5000, PlayerPed(), 10, 1); break;
        default: break;
    }
}

}  // namespace

void ChoosePreviewPed(const char* modelName) {
    const Hash model = NameHash(modelName);
    if (!IsModelInCdimage(model)) return;
    const Ped player = PlayerPed();
    Vector3 at = EntityCoords(player, 1, 1);
    const float heading = EntityHeading(player);
    // This place is short-lived, since UpdatePedPreview moves the preview ahead of the camera on
    // its next run.
    at.y += 5.0f;
    const Ped ped = CreateLoadedPed(model, at, heading * 180.0f, 0, 0);
    if (ped == 0) return;
    MakePreview(ped, model);
    if (model == NameHash("PLAYER_THREE")) PlayerThreeOutfit(ped);
    ReleaseModel(model);
}

// Takes the model and position from the preview but leaves the preview itself in place, so several
// peds can be spawned one after another.
void SpawnSelectedPed() {
    if (!PreviewPresent()) return;
    const Hash model = EntityModel(SelectedPed);
    if (!IsModelInCdimage(model)) return;
    if (!LoadModel(model)) {
        ReleaseModel(model);
        return;
    }
    const Vector3 at = OffsetFromEntityInWorldCoords(SelectedPed, 0.0f, 0.0f, 0.0f);
    const Ped ped = CreatePed(model, at.x, at.y, at.z, GameplayCamRelativeHeading(), 0, 0, 0, 0);
    if (ped == 0) {
        ReleaseModel(model);
        return;
    }
    // Set after the last early return, so a failed spawn leaves the previous ped as the one to
    // delete.
    LastSpawnedPed = ped;
    SetPedRelationshipGroupHash(ped, NameHash("NO_RELATIONSHIP"));
    // Clamped once for both uses: a PedScale of 4.0 is listed as 3.0 and also set as 3.0 at the
    // end.
    const float scale = std::clamp(PedScale, 0.5f, 3.0f);
    ListSpawnedPed(ped, scale);
    SetEntityVisible(ped, 1);
    SetRandomOutfitVariation(ped, 1);
    SetOutfitPreset(ped, std::clamp(PedOutfitVariance, -1, 200), 0);
    if (model == NameHash("PLAYER_THREE")) PlayerThreeOutfit(ped);
    ReleaseModel(model);
    SetEntityAsMissionEntity(ped, 1, 1);
    const auto weapon = static_cast<std::size_t>(std::clamp(PedWeaponChoice, 0, 23));
    // Entry 0 means that the ped keeps whatever weapons it came with; from 1 on they are replaced
    // by the chosen one.
    if (weapon != 0) {
        RemoveAllPedWeapons(ped, 1, 1);
        // Lets a frame pass between taking the old weapons away and giving the new one.
        FrameWait(1);
        GiveWeaponToPed(ped, PedWeaponList[weapon].weapon, PedWeaponList[weapon].ammo, true, false);
    }
    SetEntityInvincible(ped, PedHealthChoice == 1 ? 1 : 0);
    RunTask(ped, PedTaskChoice);
    SetPedScale(ped, scale);
}

void SelectPedFromKeyboard() {
    if (!DoesEntityExist(PlayerPed())) return;
    const char* typed = KeyboardEntry("FMMC_KEY_TIP8", "player_zero", kPedNameMaxLength, "Model name");
    // Cancelled or left empty: nothing at all happens.
    if (typed == nullptr || typed[0] == '\0') return;
    // The game owns the text and may reuse it with the next native: copy it first.
    char name[kPedNameMaxLength + 1];
    CopyText(name, sizeof name, typed);
    const Hash model = NameHash(name);
    if (!IsModelInCdimage(model)) {
        Notify("Ped Not found");
        return;
    }
    const Vector3 at = OffsetFromEntityInWorldCoords(PlayerPed(), 0.0f, 5.0f, 0.0f);
    const Ped ped = CreateLoadedPed(model, at, 0.0f, 1, 1);
    if (ped == 0) return;
    MakePreview(ped, model);
    ReleaseModel(model);
    // Back onto "Ped Options" as if reached from the main page's sixth row,
    // with exactly that one level below it.
    CurrentSubmenu = Closed;
    FrameWait(1);
    CurrentSubmenu = MainMenu;
    CurrentOption = 6;
    FrameWait(1);
    // ChangeSubmenu steps down from the current page, so the page, row and level have to describe
    // the main menu before it is called.
    MenuLevel = 0;
    ChangeSubmenu(PedOptions);
    // Row 2 was the keyboard row just pressed; now that there is a preview, the same number is the
    // "Scale" row.
    CurrentOption = 2;
    // Tells PedOptionsPage, which is still in the middle of drawing when this returns, to drop the
    // rest of its rows.
    PedPageRebuilt = true;
}

void ApplyPedOutfit() {
    if (!PreviewPresent()) return;
    SetOutfitPreset(SelectedPed, std::clamp(PedOutfitVariance, -1, 200), 0);
    PlayerThreeOutfit(SelectedPed);
}

void DeleteLastSpawnedPed() {
    if (LastSpawnedPed == 0 || !DoesEntityExist(LastSpawnedPed) || !IsListed(SpawnedPeds, LastSpawnedPed)) return;
    // Clears the global alone; the list keeps its copy of the handle, and the count on the page
    // includes it, until the next prune.
    DeleteEntity(&LastSpawnedPed);
    SetEntityAsNoLongerNeeded(&LastSpawnedPed);
    LastSpawnedPed = 0;
}

void DeleteAllSpawnedPeds() {
    // Taken by reference so that the cleared handles land in the list. Nothing is erased here, so
    // the scales keep their positions.
    for (Entity& ped : SpawnedPeds.handles) {
        if (ped == LastSpawnedPed) LastSpawnedPed = 0;
        DeleteEntity(&ped);
        SetEntityAsNoLongerNeeded(&ped);
    }
}

void ListSpawnedPed(Ped ped, float scale) {
    if (!SpawnedPeds.Add(ped)) return;
    // Add has just put the handle last, so the scales are brought to one fewer and the new one
    // lands beside it: with 3 handles the list is sized to 2 and the scale goes to index 2.
    SpawnedPedScales.resize(SpawnedPeds.Count() - 1, 1.0f);
    SpawnedPedScales.push_back(scale);
}

void PruneSpawnedPeds() {
    // As SpawnedList::Prune, one existence check a handle in order, with each
    // ped's scale kept beside its handle.
    std::vector<Entity>& handles = SpawnedPeds.handles;
    // Gives every handle a scale before the loop reads them by index, with 1.0 for any that is
    // missing.
    SpawnedPedScales.resize(handles.size(), 1.0f);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (!DoesEntityExist(handles[i])) continue;
        // The write position is never ahead of the read position, so nothing unread is
        // overwritten. With handles 11, 12 and 13 where 12 is gone, 13 and its scale move to index
        // 1 and both lists end with 2 elements.
        handles[kept] = handles[i];
        SpawnedPedScales[kept] = SpawnedPedScales[i];
        ++kept;
    }
    handles.resize(kept);
    SpawnedPedScales.resize(kept);
}

float SpawnedPedScale(Ped ped) {
    const auto found = std::find(SpawnedPeds.handles.begin(), SpawnedPeds.handles.end(), ped);
    const auto index = static_cast<std::size_t>(found - SpawnedPeds.handles.begin());
    // A ped not in the list gives the index just past the last handle, which the size check turns
    // into 1.0. Handle 0 is refused by itself, because deletions leave zeros in the list until it
    // is pruned.
    if (ped == 0 || index >= SpawnedPedScales.size()) return 1.0f;
    return SpawnedPedScales[index];
}

// Has to run on every frame, whichever page is open, because leaving the page is noticed here and
// nowhere else. Outfit, weapon and scale then return to their defaults, while the health and task
// choices stay.
void UpdatePedPreview() {
    if (CurrentSubmenu != PedOptions) {
        // Deleted once when the page is left; after that the handle is 0 and nothing is called.
        if (PreviewPresent()) DeleteEntity(&SelectedPed);
        SelectedPed = 0;
        PedOutfitVariance = 0;
        PedWeaponChoice = 0;
        PedScale = 1.0f;
        return;
    }
    if (!PreviewPresent()) return;
    const Ped ped = SelectedPed;
    SetPedConfigFlag(ped, 292, 1);
    SetEntityDynamic(ped, 1);
    const Vector3 at = PointAheadOfCamera(5.0f);
    const Vector3 rotation = GameplayCamRotation(2);
    // Position and rotation follow the camera each frame, so the user aims the preview by looking
    // around.
    SetEntityCoords(ped, at.x, at.y, at.z, 0, 0, 0, 0);
    SetEntityRotation(ped, rotation.x, rotation.y, rotation.z, 2, 1);
    SetEntityAlpha(ped, 205, 0);
    // Without collision the preview cannot push things about while it is being carried.
    SetEntityCollision(ped, 0, 0);
    // Repeated every frame so that the preview does not start acting on its own.
    ClearPedTasksImmediately(ped, 1, 1);
    SetPedFleeAttributes(ped, 0, 0);
    SetEntityCanBeDamagedByRelationshipGroup(ped, 0, PedRelationshipGroupHash(ped));
    SetPedCanBeTargettedByPlayer(ped, PlayerIndex(), 0);
}

void PedOptionsPage() {
    Subtitle("Ped Options");
    // A pass asks the game nothing: the features' tick has already forgotten a
    // preview that is gone in this frame.
    const bool preview = InPagePass() ? SelectedPed != 0 : PreviewPresent();
    // The page has two sets of rows: ways to pick a ped while there is no preview, and the
    // settings and the spawn row once there is one.
    if (!preview) {
        SubmenuOption("Select Ped", SelectPed);
        Option("Select Ped From keyboard", &OptionPressed, SelectPedFromKeyboard, kNoTarget);
        // The keyboard row above may have just created a preview and rebuilt the menu. This
        // drawing began without one, so it ends here and the next starts afresh.
        if (TakeOneShot(PedPageRebuilt)) return;
    } else {
        IntOption("Outfit Variance", &PedOutfitVariance, -1, 200, 1, ApplyPedOutfit);
        FloatOption("Scale", &PedScale, 0.5f, 3.0f, 0.05f, [] {});
        PedHealthChoice = std::clamp(PedHealthChoice, 0, 1);
        ListOption("Health", PedHealthNames[static_cast<std::size_t>(PedHealthChoice)], &PedHealthChoice, 1, [] {});
        PedTaskChoice = std::clamp(PedTaskChoice, 0, 6);
        ListOption("Task", PedTaskNames[static_cast<std::size_t>(PedTaskChoice)], &PedTaskChoice, 6, [] {});
        // Kept within the table before it is used as an index on the next line.
        PedWeaponChoice = std::clamp(PedWeaponChoice, 0, 23);
        ListOption("Weapon", PedWeaponList[static_cast<std::size_t>(PedWeaponChoice)].label, &PedWeaponChoice, 23,
                   [] {});
        Option("Spawn Ped", &OptionPressed, SpawnSelectedPed, kNoTarget);
    }
    Option("Delete last Spawned", &OptionPressed, DeleteLastSpawnedPed, kNoTarget);
    Option("Delete All Spawned", &OptionPressed, DeleteAllSpawnedPeds, kNoTarget);
    // The label takes 15 characters, which leaves room for 16 digits and the terminator.
    char count[32];
    CountText(count, sizeof count, "Peds Spawned : ", SpawnedPeds.Count());
    BreakOption(count);
}

void SelectPedPage() {
    Subtitle("Select ped");
    CategoryListRows("Ped Catagory", PedSpawnCategoryNames, PedCategoryChoice, PedCatalogue, PedInSpawnCategory,
                     [](const PedEntry& entry, const char* label) {
                         // The row has to lead to PedOptions as it makes the preview, because
                         // UpdatePedPreview deletes the preview on any other page.
                         Option(label, &OptionPressed, [&entry] { ChoosePreviewPed(entry.model); }, PedOptions);
                     });
}
