// The vehicle table as the vehicle page lists it: every row in table order,
// each name both shown and spawned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>

#include "catalogue/vehicles.h"

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(VehicleCatalogueTable, SizeAndEnds) {
    ASSERT_EQ(VehicleCatalogue.size(), 114u);
    EXPECT_STREQ(VehicleCatalogue.front(), "armoredCar01x");
    EXPECT_STREQ(VehicleCatalogue.back(), "winterSteamer");
}

// The row shows the name as stored, so case and odd spellings must survive exactly.
TEST(VehicleCatalogueTable, NamesKeptAsWritten) {
    const struct {
        std::size_t position;
        const char* name;
    } cases[] = {
        // Capital first letters among lower-case neighbours.
        {2, "ArmySupplyWagon"},
        {34, "GhostTrainCaboose"},
        {42, "Huntercart01"},
        {94, "TugBoat2"},
        // The same maker written two ways, one beside the other.
        {49, "NorthCoalCar01x"},
        {50, "northflatcar01x"},
        // Capitals in odd places.
        {47, "midlandrefrigeratorCar"},
        {59, "policeWagongatling01x"},
        {68, "privateObservationcar"},
        // Spellings that look wrong but are the game's.
        {96, "utilliwag"},
        {78, "ship_guama02"},
        {79, "ship_nbdGuama"},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.position, VehicleCatalogue.size());
        EXPECT_STREQ(VehicleCatalogue[c.position], c.name) << "position " << c.position;
    }
}

// Names that differ only by a suffix are separate models: both stay, the
// suffixed one right after its base.
TEST(VehicleCatalogueTable, SuffixedModelsFollowTheirBase) {
    const struct {
        const char* base;
        const char* suffixed;
    } cases[] = {
        {"coach3", "coach3_cutscene"},
        {"gatchuck", "gatchuck_2"},
        {"logwagon", "logwagon2"},
        {"pirogue", "pirogue2"},
        {"ship_nbdGuama", "ship_nbdGuama2"},
        {"stagecoach004x", "stagecoach004_2x"},
        {"wagon05x", "wagon05x_2"},
    };
    for (const auto& c : cases) {
        const auto base = std::find_if(VehicleCatalogue.begin(), VehicleCatalogue.end(),
                                       [&](const char* name) { return std::strcmp(name, c.base) == 0; });
        ASSERT_NE(base, VehicleCatalogue.end()) << c.base;
        ASSERT_NE(base + 1, VehicleCatalogue.end()) << c.base;
        EXPECT_STREQ(*(base + 1), c.suffixed) << "after " << c.base;
    }
}

// The hash ignores case, so names differing only in case would be the same
// vehicle twice; a stray quote, comma or space would hash to no model at all.
TEST(VehicleCatalogueTable, NamesUniqueAndClean) {
    std::set<std::string> seen;
    for (const char* name : VehicleCatalogue) {
        ASSERT_NE(name, nullptr);
        EXPECT_GT(std::strlen(name), 0u);
        EXPECT_TRUE(seen.insert(Lower(name)).second) << name << " twice";
        for (const char* p = name; *p != 0; ++p)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(*p)) || *p == '_') << '"' << name << '"';
    }
}

}  // namespace
