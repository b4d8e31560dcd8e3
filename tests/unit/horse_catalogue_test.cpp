// The horse table as the spawning page lists it: every row in table order,
// showing the label and spawning the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/horses.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The rows whose label starts with the prefix, as (model, label), in table order.
Rows RowsLabelled(const std::string& prefix) {
    Rows rows;
    for (const HorseEntry& h : HorseCatalogue)
        if (StartsWith(h.label, prefix)) rows.emplace_back(h.model, h.label);
    return rows;
}

TEST(HorseCatalogueTable, SizeAndEnds) {
    ASSERT_EQ(HorseCatalogue.size(), 121u);
    EXPECT_STREQ(HorseCatalogue.front().model, "A_C_HorseMulePainted_01");
    EXPECT_STREQ(HorseCatalogue.front().label, "Mule Painted");
    EXPECT_STREQ(HorseCatalogue.back().model, "A_C_Horse_WINTER02_01");
    EXPECT_STREQ(HorseCatalogue.back().label, "Winter");
}

// Rows that look wrong and are not: each must stay exactly as written, at its place.
TEST(HorseCatalogueTable, OddRowsKeptAsWritten) {
    const struct {
        std::size_t position;
        const char* model;
        const char* label;
    } cases[] = {
        // Misspelt labels; the model names are spelt right.
        {25, "A_C_Horse_Arabian_WarpedBrindle_PC", "Arabian Wearped Brindle"},
        {63, "A_C_Horse_Gang_Trelawney", "Gang Trelawny"},
        {69, "A_C_Horse_HungarianHalfbred_PiebaldTobiano", "Hungarian Halfbred Pieblad Tobiano"},
        {95, "A_C_Horse_Mustang_TigerStripedBay", "Mustang Tiger Stripped Bay"},
        // Upper-case pieces in model names.
        {64, "A_C_HORSE_Gang_UNCLE", "Gang Uncle"},
        {71, "A_C_HORSE_KENTUCKYSADDLE_BLACK", "Kentucky Saddle Black"},
        {86, "A_C_HORSE_Morgan_BayRoan", "Morgan Bay Roan"},
        // The mules have no "Horse_" in their model names.
        {1, "A_C_HorseMule_01", "Mule"},
        // "_PC" usually drops from the label, but not where a plain coat of the same name exists.
        {22, "A_C_Horse_Arabian_RedChestnut", "Arabian Red Chestnut"},
        {23, "A_C_Horse_Arabian_RedChestnut_PC", "Arabian Red Chestnut PC"},
        {88, "A_C_HORSE_Morgan_LiverChestnut_PC", "Morgan Liver Chestnut"},
        // Gray and Grey both occur.
        {37, "A_C_Horse_Breton_SteelGrey", "Breton Steel Gray"},
        {101, "A_C_Horse_Shire_LightGrey", "Shire Light Gray"},
        {21, "A_C_Horse_Arabian_Grey", "Arabian Grey"},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.position, HorseCatalogue.size());
        EXPECT_STREQ(HorseCatalogue[c.position].model, c.model) << "position " << c.position;
        EXPECT_STREQ(HorseCatalogue[c.position].label, c.label) << "position " << c.position;
    }
}

// Each coat of a breed is a row of its own, in table order; labels of some
// breeds run the words together, others do not.
TEST(HorseCatalogueTable, CoatsOfABreed) {
    const struct {
        const char* prefix;
        Rows rows;
    } cases[] = {
        {"AmericanPaint ",
         {{"A_C_Horse_AmericanPaint_Greyovero", "AmericanPaint Grey Overo"},
          {"A_C_Horse_AmericanPaint_Overo", "AmericanPaint Overo"},
          {"A_C_Horse_AmericanPaint_SplashedWhite", "AmericanPaint Splashed White"},
          {"A_C_Horse_AmericanPaint_Tobiano", "AmericanPaint Tobiano"}}},
        {"Kentucky Saddle ",
         {{"A_C_HORSE_KENTUCKYSADDLE_BLACK", "Kentucky Saddle Black"},
          {"A_C_HORSE_KENTUCKYSADDLE_ButtermilkBuckskin_PC", "Kentucky Saddle Buttermilk Buckskin"},
          {"A_C_HORSE_KENTUCKYSADDLE_ChestnutPinto", "Kentucky Saddle Chestnut Pinto"},
          {"A_C_HORSE_KENTUCKYSADDLE_Grey", "Kentucky Saddle Grey"},
          {"A_C_HORSE_KENTUCKYSADDLE_SilverBay", "Kentucky Saddle Silver Bay"}}},
        {"Murfree Brood ",
         {{"A_C_Horse_MurfreeBrood_Mange_01", "Murfree Brood 01"},
          {"A_C_Horse_MurfreeBrood_Mange_02", "Murfree Brood 02"},
          {"A_C_Horse_MurfreeBrood_Mange_03", "Murfree Brood 03"}}},
        {"Gang Charles",
         {{"A_C_Horse_Gang_Charles", "Gang Charles"},
          {"A_C_Horse_Gang_Charles_EndlessSummer", "Gang Charles Endless Summer"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(RowsLabelled(c.prefix), c.rows) << c.prefix;
}

// The hash ignores case, so two models differing only in case would spawn the
// same horse; two equal labels would make rows the player cannot tell apart.
TEST(HorseCatalogueTable, ModelsAndLabelsOccurOnce) {
    std::set<std::string> models;
    std::set<std::string> labels;
    for (const HorseEntry& h : HorseCatalogue) {
        EXPECT_TRUE(models.insert(Lower(h.model)).second) << h.model << " twice";
        EXPECT_TRUE(labels.insert(Lower(h.label)).second) << h.label << " twice";
    }
}

// Every model carries the game's prefix and no label looks like a model name,
// which catches a row with model and label swapped. Labels are words with
// single spaces between them; a stray space shifts the row's text.
TEST(HorseCatalogueTable, ModelsAndLabelsWellFormed) {
    for (const HorseEntry& h : HorseCatalogue) {
        ASSERT_NE(h.model, nullptr);
        ASSERT_NE(h.label, nullptr);
        const std::string label = h.label;
        EXPECT_TRUE(StartsWith(Lower(h.model), "a_c_horse")) << h.model;
        EXPECT_EQ(std::string(h.model).find(' '), std::string::npos) << '"' << h.model << '"';
        EXPECT_EQ(label.find('_'), std::string::npos) << label;
        ASSERT_FALSE(label.empty()) << h.model;
        EXPECT_NE(label.front(), ' ') << '"' << label << '"';
        EXPECT_NE(label.back(), ' ') << '"' << label << '"';
        EXPECT_EQ(label.find("  "), std::string::npos) << '"' << label << '"';
    }
}

}  // namespace
