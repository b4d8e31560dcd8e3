#pragma once
// Every ped model the menu can spawn, hire as a bodyguard or turn the player
// into, compiled in. A page lists one category at a time, walking the whole
// table in order: each row shows the label and hands the model name to its
// action, which hashes it as written.
#include <array>
#include <cstddef>

struct PedEntry {
    const char* model;  // the game's model name in its mixed case as written, e.g. "CS_dutch"; not unique
    const char* label;  // what the row shows; not unique, and kept exactly as written, slips included
    // Exactly one is set. The table holds each category as one run, in this order.
    bool animals;
    bool dogs;
    bool ambientFemales;
    bool ambientMales;
    bool story;
    bool vanDeLinde;  // the camp; every one repeats a story model under a first-name label
    bool gang;
    bool loan;
    bool mbh;
    bool mes;
    bool msp;
    bool rces;
    bool rcsp;
    bool randomEncounter;
    bool shack;
    bool serviceFemales;
    bool serviceMales;
    bool uniqueFemales;
    bool uniqueMales;
    bool players;  // last but one in the record, yet near the top of every category list
    bool fish;
};

inline constexpr std::size_t PedCount = 1179;

extern const std::array<PedEntry, PedCount> PedCatalogue;

// What the category ListOption offers on each page; a choice is a position in
// one of these. The pages name the same categories differently.
inline constexpr std::array<const char*, 21> PedSpawnCategoryNames = {
    "Animals", "Dogs", "Players", "AMB FEM", "AMB MAL", "Story", "Van De Linde",
    "Gang", "Loan", "MBH", "MES", "MSP", "RCES", "RCSP",
    "RE", "Shack", "SERV FEM", "SERV MAL", "UNIQ FEM", "UNIQ MAL", "Fish",
};
// The spawning list without fish.
inline constexpr std::array<const char*, 20> ModelChangeCategoryNames = {
    "Animals", "Dogs", "Players", "Ambient Female", "Ambient Male",
    "Story", "Van De Linde", "Gang", "Loan", "MBH",
    "MES", "MSP", "RCES", "Random Cutscene", "Random Encounter",
    "Shack", "Service Females", "Service Males", "Unique Females", "Unique Males",
};
// The spawning list without animals and fish; dogs stay.
inline constexpr std::array<const char*, 19> BodyguardCategoryNames = {
    "Dogs", "Players", "Ambient Female", "Ambient Male", "Story",
    "Van De Linde", "Gang", "Loan", "MBH", "MES",
    "MSP", "RCES", "RCSP", "Random Encounter", "Shack",
    "Service Female", "Service Male", "Unique Female", "Unique Male",
};

// Whether the entry is listed under the category at that position of
// PedSpawnCategoryNames. Positions outside the list match nothing.
constexpr bool PedInSpawnCategory(const PedEntry& ped, int position) {
    switch (position) {
        case 0: return ped.animals;
        case 1: return ped.dogs;
        // The list shows the players third; the record keeps them near the end.
        case 2: return ped.players;
        case 3: return ped.ambientFemales;
        case 4: return ped.ambientMales;
        case 5: return ped.story;
        case 6: return ped.vanDeLinde;
        case 7: return ped.gang;
        case 8: return ped.loan;
        case 9: return ped.mbh;
        case 10: return ped.mes;
        case 11: return ped.msp;
        case 12: return ped.rces;
        case 13: return ped.rcsp;
        case 14: return ped.randomEncounter;
        case 15: return ped.shack;
        case 16: return ped.serviceFemales;
        case 17: return ped.serviceMales;
        case 18: return ped.uniqueFemales;
        case 19: return ped.uniqueMales;
        case 20: return ped.fish;
        default: return false;
    }
}

// Whether the entry is listed under the category at that position of
// ModelChangeCategoryNames: the spawning list without its last entry, fish.
// Positions outside the list match nothing.
constexpr bool PedInModelChangeCategory(const PedEntry& ped, int position) {
    return position >= 0 && position < static_cast<int>(ModelChangeCategoryNames.size()) &&
           PedInSpawnCategory(ped, position);
}

// Whether the entry is listed under the category at that position of
// BodyguardCategoryNames: the spawning list without animals and fish, so each
// position sits one lower. Positions outside the list match nothing.
constexpr bool PedInBodyguardCategory(const PedEntry& ped, int position) {
    return position >= 0 && position < static_cast<int>(BodyguardCategoryNames.size()) &&
           PedInSpawnCategory(ped, position + 1);
}
