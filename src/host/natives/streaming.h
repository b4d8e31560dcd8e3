#pragma once
// The game's STREAMING natives (model loading), one thin wrapper each.
#include "host/natives.h"

inline bool IsModelInCdimage(Hash model) { return NativeInvoke<bool>(0xD6F3B6D7716CFF8E, model); }
inline void RequestModel(Hash model, int p1) { NativeInvoke<void>(0xFA28FE3A6246FC30, model, p1); }
inline bool HasModelLoaded(Hash model) { return NativeInvoke<bool>(0x1283B8B89DD5D1B6, model); }
inline void ReleaseModel(Hash model) { NativeInvoke<void>(0x4AD96EF928BD4F9A, model); }
inline void RequestAnimDict(const char* dictionary) { NativeInvoke<void>(0xA862A2AD321F94B4, dictionary); }
// The game's name says "exists"; it answers whether the dictionary is there to play now.
inline bool AnimDictReady(const char* dictionary) { return NativeInvoke<bool>(0x537F44CB0D7F150D, dictionary); }
