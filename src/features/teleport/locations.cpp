/*
 * Builds the fixed table of teleport places while compiling, so no start-up code has to run before
 * another file reads it. Each row goes through Place, which copies the name pointer and
 * coordinates and marks one region flag; the flag's index is also the index of the heading in
 * RegionNames. Including the header matters here: its extern declarations give these const arrays
 * external linkage, without which other files could not link to them. A new row also needs
 * kLocationCount raised, since a row too many does not compile and a row too few leaves an entry
 * with a null name.
 */
#include "features/teleport/locations.h"

// Indexed by Region, so the order must match the enum: MidEastern is 3 and finds "Mid-Eastern".
// With fewer than kRegionCount strings the last headings would be null pointers.
const std::array<const char*, kRegionCount> RegionNames = {
    "Camps", "Northern", "North West", "Mid-Eastern", "South East", "North East", "South West", "Off-Land",
};

namespace {
// Unscoped, so a value indexes the flags without a cast. The values run from 0 to 7 and have to
// stay below kRegionCount.
enum Region : std::size_t { Camps, Northern, NorthWest, MidEastern, SouthEast, NorthEast, SouthWest, OffLand };

constexpr LocationEntry Place(Region region, const char* name, float x, float y, float z) {
    // The empty braces set every flag to false.
    LocationEntry entry{name, x, y, z, {}};
    // Raises the only flag: SouthEast sets regions[4] and leaves the other seven false.
    entry.regions[region] = true;
    return entry;
}
}  // namespace

// Each coordinate is the float nearest to the decimal written.
constexpr std::array<LocationEntry, kLocationCount> LocationTable = {{
    Place(Camps, "Horseshoe Overlook", -126.12169f, -38.779858f, 95.614914f),
    Place(Camps, "Clemans Point", 682.79095f, -1167.7268f, 46.023914f),
    Place(Camps, "Shady Belle", 1880.7296f, -1872.6001f, 42.80941f),
    Place(Camps, "Lakay", 2279.7463f, -759.39386f, 42.042194f),
    Place(Camps, "Beaver Hollow", 2353.8513f, 1342.2964f, 105.4621f),
    Place(Camps, "Beechers Hope", -1614.367f, -1316.0841f, 81.38331f),
    Place(Northern, "Colter", -1343.558f, 2425.952f, 307.4015f),
    Place(Northern, "Barrow Lagoon", -1022.5f, 1682.607f, 242.1601f),
    Place(Northern, "Mount Hagen", -1504.352f, 1246.987f, 313.6848f),
    Place(Northern, "Grizzlies Train Station", 571.4683f, 1709.609f, 187.5573f),
    Place(NorthWest, "Valentine", -213.1525f, 691.803f, 112.371f),
    Place(NorthWest, "Strawberry", -1731.426f, -412.8995f, 154.8678f),
    Place(NorthWest, "Fort Wallace", 361.913f, 1461.297f, 179.1987f),
    Place(NorthWest, "Monto's Rest", -1389.252f, -235.0196f, 98.85808f),
    Place(MidEastern, "Emerald Ranch", 1417.818f, 268.0298f, 89.61942f),
    Place(MidEastern, "Braithwaite Manor", 1010.883f, -1741.42f, 46.57271f),
    Place(MidEastern, "Caliga Hall", 1748.701f, -1373.015f, 44.07471f),
    Place(MidEastern, "Rhodes", 1232.205f, -1251.088f, 73.67763f),
    Place(MidEastern, "UFO Cult House", 1469.529f, 803.9516f, 100.2565f),
    Place(SouthEast, "Saint Denis Entrance", 2336.585f, -1106.2358f, 44.7376f),
    Place(SouthEast, "Saint Denis Post office", 2747.493f, -1403.775f, 46.19331f),
    Place(SouthEast, "Saint Denis Market", 2831.333f, -1227.615f, 47.64871f),
    Place(SouthEast, "Sisika Penitentiary", 3348.683f, -638.0975f, 44.96677f),
    Place(NorthEast, "Annesburg", 2898.594f, 1239.8525f, 44.0733f),
    Place(NorthEast, "Butcher Creek", 2552.2036f, 835.51f, 81.1831f),
    Place(NorthEast, "Van Horn", 2983.451f, 430.152f, 51.17512f),
    Place(NorthEast, "Crashed Boat", 3587.617f, 1412.362f, 41.64929f),
    Place(NorthEast, "Willard's Rest", 2962.592f, 2206.051f, 165.286f),
    Place(NorthEast, "Doverhill", 2528.707f, 2289.215f, 176.5532f),
    Place(NorthEast, "Ambarino Sign", 1977.036f, 1782.974f, 191.9578f),
    Place(NorthEast, "Veteran's Homestead", 1695.536f, 1517.756f, 146.7541f),
    Place(SouthWest, "Blackwater", -798.3384f, -1238.9395f, 43.5379f),
    Place(SouthWest, "Armadillo", -3665.947f, -2612.442f, -14.08434f),
    Place(SouthWest, "Tumbleweed", -5517.375f, -2936.821f, -2.219434f),
    Place(SouthWest, "Manzanita Post", -1962.67f, -1614.49f, 116.0338f),
    Place(SouthWest, "Macfarlane's Ranch", -2333.056f, -2350.935f, 63.20446f),
    Place(SouthWest, "Benedict Point", -5245.899f, -3470.671f, -22.09243f),
    Place(SouthWest, "Mercer Station", -4352.891f, -3052.94f, -11.10614f),
    Place(SouthWest, "Fort Mercer", -4217.854f, -3514.639f, 36.98927f),
    Place(SouthWest, "Gaptooth Breach", -6000.769f, -3319.31f, -21.72198f),
    Place(OffLand, "Guarma Fort", 999.9134f, -6749.735f, 63.12267f),
    Place(OffLand, "Shipwrecked Beach", 1997.57f, -4499.807f, 41.77455f),
}};
