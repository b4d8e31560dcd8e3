#include "catalogue/vehicles.h"

namespace {

// to_array sizes the result from the rows, so a missing or extra row fails to
// build instead of leaving a blank entry at the end of the table.
// Names are the game's, odd ones included ("utilliwag", "Huntercart01"): a
// "corrected" name hashes to a model that does not exist. Suffixed names such
// as "coach3_cutscene" or "wagon05x_2" are models of their own, not repeats.
constexpr auto Table() {
    return std::to_array<const char*>({
        "armoredCar01x",
        "armoredCar03x",
        "ArmySupplyWagon",
        "boatSteam02x",
        "bountywagon01x",
        "breach_cannon",
        "buggy01",
        "buggy02",
        "buggy03",
        "caboose01x",
        "canoe",
        "canoeTreeTrunk",
        "cart01",
        "cart02",
        "cart03",
        "cart04",
        "cart05",
        "cart06",
        "cart07",
        "cart08",
        "chuckwagon000x",
        "chuckwagon002x",
        "coach2",
        "coach3",
        "coach3_cutscene",
        "coach4",
        "coach5",
        "coach6",
        "coalHopper01x",
        "coal_wagon",
        "gatchuck",
        "gatchuck_2",
        "gatlingMaxim02",
        "gatling_gun",
        "GhostTrainCaboose",
        "GhostTrainCoalCar",
        "GhostTrainPassenger",
        "GhostTrainSteamer",
        "handcart",
        "horseBoat",
        "hotAirBalloon01",
        "hotchkiss_cannon",
        "Huntercart01",
        "keelboat",
        "logwagon",
        "logwagon2",
        "midlandboxcar05x",
        "midlandrefrigeratorCar",
        "mineCart01x",
        "NorthCoalCar01x",
        "northflatcar01x",
        "northpassenger01x",
        "northpassenger03x",
        "northSteamer01x",
        "oilWagon01x",
        "oilWagon02x",
        "pirogue",
        "pirogue2",
        "policeWagon01x",
        "policeWagongatling01x",
        "privateArmoured",
        "privatebaggage01x",
        "privateboxcar01x",
        "privateboxcar02x",
        "privateboxcar04x",
        "privateCoalCar01x",
        "privateDining01x",
        "privateflatcar01x",
        "privateObservationcar",
        "privateopensleeper01x",
        "privateopensleeper02x",
        "privatepassenger01x",
        "privateRooms01x",
        "privateSteamer01x",
        "rcBoat",
        "rowboat",
        "rowboatSwamp",
        "rowboatSwamp02",
        "ship_guama02",
        "ship_nbdGuama",
        "ship_nbdGuama2",
        "skiff",
        "smuggler02",
        "stagecoach001x",
        "stagecoach002x",
        "stagecoach003x",
        "stagecoach004x",
        "stagecoach004_2x",
        "stagecoach005x",
        "stagecoach006x",
        "steamerDummy",
        "supplywagon",
        "supplywagon2",
        "trolley01x",
        "TugBoat2",
        "turbineboat",
        "utilliwag",
        "wagon02x",
        "wagon03x",
        "wagon04x",
        "wagon05x",
        "wagon05x_2",
        "wagon06x",
        "wagonarmoured01x",
        "wagonCircus01x",
        "wagonCircus02x",
        "wagonDairy01x",
        "wagonDoc01x",
        "wagonPrison01x",
        "wagonTraveller01x",
        "wagonWork01x",
        "warWagon2",
        "wintercoalcar",
        "winterSteamer",
    });
}

}  // namespace

static_assert(Table().size() == VehicleCount, "vehicle rows and VehicleCount disagree");

constexpr std::array<const char*, VehicleCount> VehicleCatalogue = Table();

namespace {

// A blank row shows nothing and spawns nothing.
constexpr bool WellFormed(const auto& table) {
    for (const char* name : table)
        if (name == nullptr || name[0] == 0) return false;
    return true;
}
static_assert(WellFormed(VehicleCatalogue), "every vehicle needs a model name");

}  // namespace
