// MISC and GRAPHICS: the weather, the wind and the snow on the ground.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterWeatherNatives() {
    host_.OnNative(0xFA3E3CA8A1DE6D5D, [this](NativeCall& c) {  // SET_CURR_WEATHER_STATE
        weather = c.U32(0);
        nextWeather = c.U32(1);
    });
    host_.OnNative(0x6E5A7FBEECAB3C72, [this](NativeCall&) { ++randomWeatherRequests; });  // SET_RANDOM_WEATHER_TYPE
    host_.OnNative(0xD74ACDF7DB8114AF,
                   [this](NativeCall& c) { weatherFrozen = c.Bool(0); });                   // _SET_WEATHER_TYPE_FROZEN
    host_.OnNative(0xD00C2D82DC04A99F, [this](NativeCall& c) { windSpeed = c.Float(0); });  // SET_WIND_SPEED
    host_.OnNative(0xB56C4F5F57A45600, [this](NativeCall& c) { windDirection = c.Float(0); });  // SET_WIND_DIRECTION
    host_.OnNative(0xF02A9C330BBFC5C7, [this](NativeCall& c) { snowCoverage = c.Int(0); });  // _SET_SNOW_COVERAGE_TYPE
}

}  // namespace sim
