/*
 * Starts, stops and checks what peds are doing: scenarios, clips, emotes, wandering, combat and
 * surrender. The checks ask the game at each call. The calls that start or clear a task put the
 * ped first, so its remembered answers are dropped before the task changes and are asked again in
 * the next world pass that needs them.
 */
#pragma once
// The game's TASK natives (ped tasks, gaits, scenarios, clips and emotes), one
// thin wrapper each.
#include <cstdint>

#include "host/natives.h"

// Cleared at once, a rider is off his horse.
inline void ClearPedTasksImmediately(Ped ped, int p1, int resetCrouch) {
    // The ped may be the player on his horse, and NativeInvoke below drops only what is kept under
    // the ped's own handle. Without this line SaddleHorseOf could go on giving the horse it knew
    // before he was thrown off.
    memo::ForgetPlayer();
    NativeInvoke<void>(0xAAA34F8A7CB32098, ped, p1, resetCrouch);
}
inline bool IsPedWalking(Ped ped) { return NativeInvoke<bool>(0xDE4C184B2B9B071A, ped); }
inline bool IsPedRunning(Ped ped) { return NativeInvoke<bool>(0xC5286FFC176F28A2, ped); }
inline bool IsPedSprinting(Ped ped) { return NativeInvoke<bool>(0x57E457CD2C0FC168, ped); }
// Unlike ClearPedTasksImmediately, this leaves the player's remembered index, ped and horse in
// place.
inline void ClearPedTasks(Ped ped, int p1, int p2) { NativeInvoke<void>(0xE1EF3C1216AFF2CD, ped, p1, p2); }
// The conditional hash travels as a whole 64-bit slot.
inline void StartScenarioInPlace(Ped ped, Hash scenario, int duration, int playEnterAnim, std::uint64_t conditional,
                                 float heading, int p6) {
    NativeInvoke<void>(0x524B54361229154F, ped, scenario, duration, playEnterAnim, conditional, heading, p6);
}
inline void UseNearestScenarioAt(Ped ped, float x, float y, float z, float radius, int p5, int p6, int p7, int p8) {
    NativeInvoke<void>(0x9FDA1B3D7E7028B3, ped, x, y, z, radius, p5, p6, p7, p8);
}
inline bool IsPedActiveInScenario(Ped ped, int scenario) {
    return NativeInvoke<bool>(0xAA135F9482C82CC3, ped, scenario);
}
// The IK flags travel as a whole 64-bit slot; a null filter is no filter.
inline void PlayClip(Ped ped, const char* dictionary, const char* clip, float speed, float speedMultiplier,
                     int duration, int flags, float playbackRate, int p8, std::uint64_t ikFlags, int p10,
                     const char* filter, int p12) {
    NativeInvoke<void>(0xEA47FE3719165B94, ped, dictionary, clip, speed, speedMultiplier, duration, flags,
                       playbackRate, p8, ikFlags, p10, filter, p12);
}
inline void PlayEmoteWithHash(Ped ped, int emoteType, int playbackMode, Hash emote, int secondary, int canBreakOut,
                              int p6, int p7, int p8) {
    NativeInvoke<void>(0xB31A277C1AC7B7FF, ped, emoteType, playbackMode, emote, secondary, canBreakOut, p6, p7, p8);
}
inline void TaskWanderStandard(Ped ped, float p1, int p2) { NativeInvoke<void>(0xBB9CE077274F6A1B, ped, p1, p2); }
inline void ClearPedSecondaryTask(Ped ped) { NativeInvoke<void>(0x176CECF6F920D707, ped); }
inline void TaskCombatPed(Ped ped, Ped target, int p2, int p3) {
    // Only the attacker's answers are dropped. The target's stay, as the fight plays out in the
    // game's own step, after a wait that clears everything.
    NativeInvoke<void>(0xF166E48407BAC484, ped, target, p2, p3);
}
inline void TaskUseNearestScenarioToCoord(Ped ped, float x, float y, float z, float distance, int duration, int p6,
                                          int p7, int p8, int p9) {
    // The duration comes right after the distance here, while UseNearestScenarioAt has none and
    // goes straight on to its flags, so the two argument lists can't be swapped.
    NativeInvoke<void>(0x322BFDEA666E2B0E, ped, x, y, z, distance, duration, p6, p7, p8, p9);
}
inline void TaskHandsUp(Ped ped, int duration, Ped facing, int timeToFace, int flags) {
    NativeInvoke<void>(0xF2EAB31979A7F910, ped, duration, facing, timeToFace, flags);
}
