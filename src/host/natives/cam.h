/*
 * Reads the gameplay camera and drives fades, hints and view mode. Most void calls here use
 * NativeInvokeKeeping, which leaves the memo untouched.
 */
#pragma once
// The game's CAM natives (cameras, screen fades and hints), one thin wrapper each.
#include "host/natives.h"

inline Vector3 GameplayCamRotation(int order) { return NativeInvoke<Vector3>(0x0252D2B5582957A6, order); }
inline Vector3 GameplayCamCoord() { return NativeInvoke<Vector3>(0x595320200B98596E); }
inline float GameplayCamRelativeHeading() { return NativeInvoke<float>(0xC4ABF536048998AA); }
inline void DoScreenFadeOut(int ms) { NativeInvokeKeeping<void>(0x40C719A5E410B9E4, ms); }
inline void DoScreenFadeIn(int ms) { NativeInvokeKeeping<void>(0x6A053CF596F67DF7, ms); }
inline bool IsGameplayHintActive() { return NativeInvoke<bool>(0x2E04AB5FEE042D4A); }
inline void StopGameplayHint(int p0) { NativeInvokeKeeping<void>(0x1BCEC33D54CFCA8A, p0); }
inline void SetCinematicButtonActive(int on) { NativeInvokeKeeping<void>(0xB90411F480457A6C, on); }
// Goes through NativeInvoke, unlike the other void calls here, but with no arguments memo::ActsOn
// is given no handle to act on.
inline void ForceFirstPersonCamThisFrame() { NativeInvoke<void>(0x90DA5BA5C2635416); }
inline float GameplayCamRelativePitch() { return NativeInvoke<float>(0x99AADEBBA803F827); }
