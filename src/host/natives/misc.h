#pragma once
// The game's MISC natives (hashing, timers, random numbers, game strings, the
// on-screen keyboard, odd jobs, game speed, weather and wind), one thin wrapper each.
#include <cstdint>

#include "host/natives.h"

inline Hash NameHash(const char* name) { return NativeInvoke<Hash>(0xFD340785ADF8CFB7, name); }
inline std::int32_t GameTimer() { return NativeInvoke<std::int32_t>(0x4F67E8ECA7D3F667); }
inline int RandomIntInRange(int low, int high) { return NativeInvoke<int>(0xD53343AA4FB7DD28, low, high); }
// The game string native takes three arguments for literal text and four for a coloured wrapper.
inline const char* LiteralGameString(const char* text) {
    return NativeInvoke<const char*>(0xFA925AC00EB830B9, 10, "LITERAL_STRING", text);
}
inline const char* ColourGameString(const char* gameString) {
    return NativeInvoke<const char*>(0xFA925AC00EB830B9, 42, "COLOR_STRING", 0, gameString);
}
inline void DisplayOnscreenKeyboard(int type, const char* title, const char* p2, const char* initial, const char* c1,
                                    const char* c2, const char* c3, int maxLength) {
    NativeInvokeKeeping<void>(0x044131118D8DB3CD, type, title, p2, initial, c1, c2, c3, maxLength);
}
inline int UpdateOnscreenKeyboard() { return NativeInvoke<int>(0x37DF360F235A3893); }
inline const char* OnscreenKeyboardResult() { return NativeInvoke<const char*>(0xAFB4CF58A4A292B1); }
inline void SetSuperJumpThisFrame(Player player) { NativeInvokeKeeping<void>(0xB3E9BE963F10C445, player); }
// True when the game found the ground below (x, y, z); only then is *groundZ its height.
inline bool GroundZFor3dCoord(float x, float y, float z, float* groundZ, int p4) {
    return NativeInvoke<bool>(0x24FA4267BB8D2431, x, y, z, groundZ, p4);
}
inline void ForceLightningFlashAt(float x, float y, float z, float p3) {
    memo::ForgetHarm();  // it can kill and hurt anyone near
    NativeInvoke<void>(0x67943537D179597C, x, y, z, p3);
}
inline void ShootSingleBulletBetweenCoords(float x1, float y1, float z1, float x2, float y2, float z2, int damage,
                                           int p7, Hash weapon, Ped owner, int audible, int invisible, float speed,
                                           int p13) {
    memo::ForgetHarm();  // it can kill and hurt anyone near
    NativeInvoke<void>(0x867654CBC7606F2C, x1, y1, z1, x2, y2, z2, damage, p7, weapon, owner, audible, invisible, speed,
                       p13);
}
inline void SetTimeScale(float scale) { NativeInvoke<void>(0x9682AF6050854856, scale); }
inline void SetRandomWeatherType(int p0, int p1) { NativeInvokeKeeping<void>(0x6E5A7FBEECAB3C72, p0, p1); }
inline void SetCurrentWeatherState(Hash weather1, Hash weather2, float percentWeather2, int enabled) {
    NativeInvoke<void>(0xFA3E3CA8A1DE6D5D, weather1, weather2, percentWeather2, enabled);
}
inline void SetWeatherTypeFrozen(int on) { NativeInvokeKeeping<void>(0xD74ACDF7DB8114AF, on); }
inline void SetWindSpeed(float speed) { NativeInvoke<void>(0xD00C2D82DC04A99F, speed); }
// The direction in degrees, as a heading.
inline void SetWindDirection(float degrees) { NativeInvoke<void>(0xB56C4F5F57A45600, degrees); }
