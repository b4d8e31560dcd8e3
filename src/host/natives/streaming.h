#pragma once
// The game's STREAMING natives (model loading), one thin wrapper each.
#include "host/natives.h"

inline bool IsModelInCdimage(Hash model) { return NativeInvoke<bool>(0xD6F3B6D7716CFF8E, model); }
// The list calls it IS_MODEL_VALID; the vehicle page asks it as its second model test.
inline bool IsModelValid(Hash model) { return NativeInvoke<bool>(0x392C8D8E07B70EFC, model); }
inline void RequestModel(Hash model, int p1) { NativeInvoke<void>(0xFA28FE3A6246FC30, model, p1); }
inline bool HasModelLoaded(Hash model) { return NativeInvoke<bool>(0x1283B8B89DD5D1B6, model); }
inline void ReleaseModel(Hash model) { NativeInvoke<void>(0x4AD96EF928BD4F9A, model); }
