// The built-in places: each in exactly one region, the regions in page order,
// and the places as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/teleport/locations.h"

namespace {

// Walks the place's region flags and returns the index of the one that is set, with kRegionCount
// standing for "none found yet". Both tests get a place's region from here, so the one-region rule
// is checked wherever a region is read. With two flags set the failure is reported and the later
// index returned; with none, kRegionCount comes back.
std::size_t RegionOf(const LocationEntry& place) {
    std::size_t found = kRegionCount;
    for (std::size_t r = 0; r < kRegionCount; ++r) {
        if (!place.regions[r]) continue;
        EXPECT_EQ(found, kRegionCount) << place.name << " is in two regions";
        found = r;
    }
    EXPECT_LT(found, kRegionCount) << place.name << " is in no region";
    return found;
}

TEST(LocationTable, EachRegionHoldsItsPlacesTogetherInPageOrder) {
    EXPECT_EQ(std::vector<std::string>(RegionNames.begin(), RegionNames.end()),
              (std::vector<std::string>{"Camps", "Northern", "North West", "Mid-Eastern", "South East", "North East",
                                        "South West", "Off-Land"}));
    std::vector<std::size_t> counts(kRegionCount, 0);
    std::size_t previous = 0;
    for (const LocationEntry& place : LocationTable) {
        const std::size_t region = RegionOf(place);
        // Stops before the count below: kRegionCount is one past the end of counts.
        ASSERT_LT(region, kRegionCount);
        // Region numbers may repeat or rise but not fall, so a region's places cannot be split by
        // another's.
        EXPECT_GE(region, previous) << place.name << " stands apart from its region";
        previous = region;
        counts[region] += 1;
    }
    // The counts add up to 42 places, so the last index is 41.
    EXPECT_EQ(counts, (std::vector<std::size_t>{6, 4, 4, 5, 4, 8, 9, 2}));
}

TEST(LocationTable, PlacesAsWritten) {
    const struct {
        std::size_t index;
        const char* name;
        float x, y, z;
        std::size_t region;
    } cases[] = {
        {0, "Horseshoe Overlook", -126.12169f, -38.779858f, 95.614914f, 0},
        {5, "Beechers Hope", -1614.367f, -1316.0841f, 81.38331f, 0},
        {9, "Grizzlies Train Station", 571.4683f, 1709.609f, 187.5573f, 1},
        {13, "Monto's Rest", -1389.252f, -235.0196f, 98.85808f, 2},
        {18, "UFO Cult House", 1469.529f, 803.9516f, 100.2565f, 3},
        {20, "Saint Denis Post office", 2747.493f, -1403.775f, 46.19331f, 4},
        {27, "Willard's Rest", 2962.592f, 2206.051f, 165.286f, 5},
        {32, "Armadillo", -3665.947f, -2612.442f, -14.08434f, 6},
        {39, "Gaptooth Breach", -6000.769f, -3319.31f, -21.72198f, 6},
        {40, "Guarma Fort", 999.9134f, -6749.735f, 63.12267f, 7},
        {41, "Shipwrecked Beach", 1997.57f, -4499.807f, 41.77455f, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // at() throws on an index past the end, so a shortened table fails here instead of reading
        // beyond it.
        const LocationEntry& place = LocationTable.at(c.index);
        EXPECT_STREQ(place.name, c.name);
        // Exact comparison works because both sides are float values written out, not computed.
        EXPECT_EQ(place.x, c.x);
        EXPECT_EQ(place.y, c.y);
        EXPECT_EQ(place.z, c.z);
        EXPECT_EQ(RegionOf(place), c.region);
    }
}

}  // namespace
