// The ped table as the spawning, model change and bodyguard pages list it: one
// category at a time, in table order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "catalogue/peds.h"

namespace {

using Names = std::vector<std::string>;
using InCategory = bool (*)(const PedEntry&, int);

// What a page lists for a category position: model names, in table order.
Names ModelsIn(InCategory in, int position) {
    Names models;
    for (const PedEntry& p : PedCatalogue)
        if (in(p, position)) models.emplace_back(p.model);
    return models;
}
// And the labels its rows show.
Names LabelsIn(InCategory in, int position) {
    Names labels;
    for (const PedEntry& p : PedCatalogue)
        if (in(p, position)) labels.emplace_back(p.label);
    return labels;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Each category is one run of the table: its length, and the models and labels
// at its two ends. Keyed by the flag's place in the record, 1 (animals) to 21 (fish).
struct CategoryRun {
    std::size_t count;
    const char* first;
    const char* last;
    const char* firstLabel;
    const char* lastLabel;
};
const std::map<int, CategoryRun> Runs = {
    {1, {98, "A_C_ALLIGATOR_01", "A_C_WOODPECKER_02", "Alligator 01", "Woodpecker 02"}},
    {2, {14, "A_C_DOGAMERICANFOXHOUND_01", "A_C_DOGSTREET_01", "American Foxhound", "Street"}},
    {3, {59, "A_F_M_ARMCHOLERACORPSE_01", "A_F_O_WAPTOWNFOLK_01", "Armadillo Cholera Corpse", "Wapiti Townfolk"}},
    {4, {132, "A_M_M_ARMCHOLERACORPSE_01", "A_M_Y_UniCorpse_01", "Armadillo Cholera Corpse", "Corpse"}},
    {5, {290, "CS_abe", "CS_Wrobel", "Abe", "Wrobel"}},
    {6, {24, "CS_abigailroberts", "CS_uncle", "Abigail", "Uncle"}},
    {7, {28, "GC_LEMOYNECAPTIVE_MALES_01", "G_M_Y_UNIEXCONFEDS_02", "Lemoyne Captive Males", "Ex Confeds Young 02"}},
    {8, {4, "LOANSHARKING_ASBMINER_MALES_01", "LOANSHARKING_UNDERTAKER_MALES_01", "Miner Males", "undertaker Males"}},
    {9, {3, "MBH_RHODESRANCHER_FEMALES_01", "MBH_SKINNERSEARCH_MALES_01", "Rhodes Rancher Females", "Skinner Search Males"}},
    {10, {12, "MES_ABIGAIL2_MALES_01", "MES_SADIE5_Males_01", "Abigail Males", "Sadie5 Males"}},
    {11, {37, "MSP_BOUNTYHUNTER1_FEMALES_01", "MSP_WINTER4_MALES_01", "Bounty Hunter Females", "Winter Males"}},
    {12, {4, "RCES_ABIGAIL3_FEMALES_01", "RCES_EVELYNMILLER_MALES_01", "Abigail Females", "Evelyn Miller Males"}},
    {13, {30, "RCSP_BEAUANDPENELOPE1_FEMALES_01", "RCSP_SLAVECATCHER_MALES_01", "Beau & Penelope Females", "Slave Catcher Males"}},
    {14, {117, "RE_ANIMALATTACK_FEMALES_01", "female_skeleton", "Animal Attack Females", "Female Skeleton"}},
    {15, {2, "Shack_MissingHusband_Males_01", "SHACK_ONTHERUN_MALES_01", "Missing Husband Males", "On The Run Males"}},
    {16, {3, "S_F_M_BWMWORKER_01", "S_F_M_MAPWORKER_01", "Bwm Worker", "Map Worker"}},
    {17, {59, "S_M_M_AmbientBlWPolice_01", "S_M_Y_RaCRailWorker_01", "Blackwater Police", "Rac Rail Worker Young"}},
    {18, {20, "U_F_M_BHT_WIFE", "U_F_Y_CzPHomesteadDaughter_01", "Bht Wife", "Czp Homestead Daughter"}},
    {19, {214, "U_M_M_ANNOUNCER_01", "U_M_Y_ShackStarvingKid_01", "Announcer", "Shack Starving Kid"}},
    {20, {2, "player_zero", "player_three", "Arthur Morgan", "John Marston"}},
    {21, {27, "A_C_FishBluegil_01_ms", "A_C_FishSmallMouthBass_01_ms", "Bluegill (Medium)", "Smallmouth Bass (Medium)"}},
};

// One category list as a page offers it. "flags" is the record flag each
// position must pick, as named in the list.
struct CategoryList {
    const char* page;
    std::span<const char* const> names;
    InCategory in;
    std::vector<std::pair<const char*, int>> flags;
    bool (*offered)(const PedEntry&);  // whether the page shows the entry under any position
};

const CategoryList Lists[] = {
    {"spawning",
     PedSpawnCategoryNames,
     PedInSpawnCategory,
     {{"Animals", 1},   {"Dogs", 2},       {"Players", 20},  {"AMB FEM", 3},
      {"AMB MAL", 4},   {"Story", 5},      {"Van De Linde", 6}, {"Gang", 7},
      {"Loan", 8},      {"MBH", 9},        {"MES", 10},      {"MSP", 11},
      {"RCES", 12},     {"RCSP", 13},      {"RE", 14},       {"Shack", 15},
      {"SERV FEM", 16}, {"SERV MAL", 17},  {"UNIQ FEM", 18}, {"UNIQ MAL", 19},
      {"Fish", 21}},
     [](const PedEntry&) { return true; }},
    {"model change",
     ModelChangeCategoryNames,
     PedInModelChangeCategory,
     {{"Animals", 1},          {"Dogs", 2},             {"Players", 20},          {"Ambient Female", 3},
      {"Ambient Male", 4},     {"Story", 5},            {"Van De Linde", 6},      {"Gang", 7},
      {"Loan", 8},             {"MBH", 9},              {"MES", 10},              {"MSP", 11},
      {"RCES", 12},            {"Random Cutscene", 13}, {"Random Encounter", 14}, {"Shack", 15},
      {"Service Females", 16}, {"Service Males", 17},   {"Unique Females", 18},   {"Unique Males", 19}},
     [](const PedEntry& p) { return !p.fish; }},
    {"bodyguard",
     BodyguardCategoryNames,
     PedInBodyguardCategory,
     {{"Dogs", 2},            {"Players", 20},      {"Ambient Female", 3},    {"Ambient Male", 4},
      {"Story", 5},           {"Van De Linde", 6},  {"Gang", 7},              {"Loan", 8},
      {"MBH", 9},             {"MES", 10},          {"MSP", 11},              {"RCES", 12},
      {"RCSP", 13},           {"Random Encounter", 14}, {"Shack", 15},        {"Service Female", 16},
      {"Service Male", 17},   {"Unique Female", 18}, {"Unique Male", 19}},
     [](const PedEntry& p) { return !p.animals && !p.fish; }},
};

TEST(PedCatalogueTable, SizeAndEnds) {
    ASSERT_EQ(PedCatalogue.size(), 1179u);
    EXPECT_STREQ(PedCatalogue.front().model, "A_C_ALLIGATOR_01");
    EXPECT_STREQ(PedCatalogue.front().label, "Alligator 01");
    EXPECT_STREQ(PedCatalogue.back().model, "A_C_FishSmallMouthBass_01_ms");
    EXPECT_STREQ(PedCatalogue.back().label, "Smallmouth Bass (Medium)");
}

// Every position of every list shows its name and exactly its category's run:
// same length, same first and last model and label. Runs of equal length (Loan and RCES,
// Players and Shack, MBH and SERV FEM, AMB FEM and SERV MAL) tell apart only by
// their ends.
TEST(PedCatalogueTable, EachListPositionShowsItsRun) {
    for (const CategoryList& list : Lists) {
        ASSERT_EQ(list.names.size(), list.flags.size()) << list.page;
        for (int position = 0; position < static_cast<int>(list.flags.size()); ++position) {
            const auto& [name, flag] = list.flags[position];
            const CategoryRun& run = Runs.at(flag);
            EXPECT_STREQ(list.names[position], name) << list.page << " position " << position;
            const Names shown = ModelsIn(list.in, position);
            ASSERT_EQ(shown.size(), run.count) << list.page << " " << name;
            EXPECT_EQ(shown.front(), run.first) << list.page << " " << name;
            EXPECT_EQ(shown.back(), run.last) << list.page << " " << name;
            const Names labels = LabelsIn(list.in, position);
            EXPECT_EQ(labels.front(), run.firstLabel) << list.page << " " << name;
            EXPECT_EQ(labels.back(), run.lastLabel) << list.page << " " << name;
        }
    }
}

// A page shows every entry it offers under exactly one position: the model
// change page leaves out the fish, the bodyguard page the animals and fish too.
// Positions outside a list, as a stale or corrupt choice might give, show nothing.
TEST(PedCatalogueTable, EachListShowsOfferedEntriesOnce) {
    for (const CategoryList& list : Lists) {
        const int size = static_cast<int>(list.names.size());
        for (const PedEntry& p : PedCatalogue) {
            int shown = 0;
            for (int position = 0; position < size; ++position) shown += list.in(p, position);
            EXPECT_EQ(shown, list.offered(p) ? 1 : 0) << list.page << " " << p.model;
            for (int outside : {-1, size, size + 1, 100, INT_MIN, INT_MAX})
                EXPECT_FALSE(list.in(p, outside)) << list.page << " position " << outside << " " << p.model;
        }
    }
}

// Rows that look like slips and stay as written, at their place in the table.
TEST(PedCatalogueTable, RowsKeptAsWritten) {
    const struct {
        std::size_t position;
        const char* model;
        const char* label;
    } cases[] = {
        {7, "A_C_BEAR_01", "Grizzlies Bear"},
        // "Lion" names a mangy lion and a dog.
        {48, "A_C_LIONMANGY_01", "Lion"},
        {108, "A_C_DOGLION_01", "Lion"},
        {159, "A_F_M_ValProstitute_01", "valentine Prostitute"},
        {174, "a_m_m_armTOWNFOLK_02", "Armadillo Townfolk 02"},
        {312, "CS_AndersHelgerson", "Ander Shelgerson"},
        {396, "CS_edmundlowry", "edmnund Lowry"},
        {515, "CS_PAYTAH", "paytah"},
        // Neighbouring rows that share a label.
        {634, "G_M_M_UniGrays_01", "Grays 01"},
        {635, "G_M_M_UniGrays_02", "Grays 01"},
        {679, "MSP_MARY3_MALES_01", "Mary3 Males"},
        {680, "MSP_MOB0_MALES_01", "Mary3 Males"},
        {715, "RCSP_DUTCH1_MALES_01", "Dutch Males"},
        {716, "RCSP_DUTCH3_MALES_01", "Dutch Males"},
        {947, "u_m_M_BHT_BENEDICTALLBRIGHT", "Benedict Allbright"},
        {1136, "U_M_O_RigTrainStationWorker_01", " Rig Train Station Worker"},
        {1150, "player_zero", "Arthur Morgan"},
        {1151, "player_three", "John Marston"},
        {1160, "A_C_FishLakeSturgeon_01_lg", "lake Sturgeon (Large)"},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.position, PedCatalogue.size());
        EXPECT_STREQ(PedCatalogue[c.position].model, c.model) << "position " << c.position;
        EXPECT_STREQ(PedCatalogue[c.position].label, c.label) << "position " << c.position;
    }
}

// The game hashes model names without regard to case, so two rows whose models
// differ only in case spawn the same ped. The only such repeats are the camp:
// each Van De Linde row repeats a Story model, spelled the same, under its own
// label.
TEST(PedCatalogueTable, OnlyTheCampRepeatsModels) {
    std::map<std::string, std::vector<const PedEntry*>> byModel;
    for (const PedEntry& p : PedCatalogue) byModel[Lower(p.model)].push_back(&p);

    std::size_t repeated = 0;
    for (const auto& [model, entries] : byModel) {
        if (entries.size() == 1) continue;
        ++repeated;
        ASSERT_EQ(entries.size(), 2u) << model;
        const PedEntry& story = *entries[0];
        const PedEntry& camp = *entries[1];
        EXPECT_TRUE(story.story) << story.model;
        EXPECT_TRUE(camp.vanDeLinde) << camp.model;
        EXPECT_STREQ(story.model, camp.model);
    }
    EXPECT_EQ(repeated, 24u);
    EXPECT_EQ(byModel.size(), PedCatalogue.size() - 24);

    // The camp's labels are short names, e.g. "Dutch" where Story has "Dutch Van De Linde".
    EXPECT_STREQ(byModel.at("cs_dutch")[0]->label, "Dutch Van De Linde");
    EXPECT_STREQ(byModel.at("cs_dutch")[1]->label, "Dutch");
}

}  // namespace
