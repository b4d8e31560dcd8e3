#pragma once
// Typed native calls over the host's init / push / call operations.
// Each argument becomes one 64-bit slot; results are read back by kind.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "host/host_api.h"
#include "host/natives/memo.h"

// Coordinates as the game lays them out: three floats on 8-byte strides.
struct Vector3 {
    alignas(8) float x = 0.0f;
    alignas(8) float y = 0.0f;
    alignas(8) float z = 0.0f;
};
static_assert(sizeof(Vector3) == 24, "the game reads and writes 24-byte vectors");
static_assert(offsetof(Vector3, x) == 0 && offsetof(Vector3, y) == 8 && offsetof(Vector3, z) == 16,
              "x, y and z sit at bytes 0, 8 and 16");

using Ped = std::int32_t;
using Player = std::int32_t;
using Entity = std::int32_t;
using Vehicle = std::int32_t;
using Object = std::int32_t;
using Hash = std::uint32_t;
using Bool32 = std::int32_t;  // the game's four-byte boolean

// The bytes of the value at the low end of a zeroed slot: no sign extension,
// floats by bit pattern, a one-byte bool as 0 or 1.
template <typename T>
void PushNativeArg(T value) {
    static_assert(sizeof(T) <= sizeof(std::uint64_t), "error, value size > 64 bit");
    static_assert(std::is_trivially_copyable_v<T>, "native arguments are plain values");
    std::uint64_t slot = 0;
    std::memcpy(&slot, &value, sizeof(T));
    nativePush64(slot);
}

template <typename R>
R ReadNativeResult(const std::uint64_t* slots) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, Vector3>) {
        Vector3 v;
        std::memcpy(static_cast<void*>(&v), slots, sizeof v);
        return v;
    } else if constexpr (std::is_pointer_v<R>) {
        // Game-owned; may be null. Read at once, never freed.
        R p;
        std::memcpy(&p, slots, sizeof p);
        return p;
    } else if constexpr (std::is_same_v<R, bool>) {
        std::uint32_t low;
        std::memcpy(&low, slots, sizeof low);
        return low != 0;
    } else {
        static_assert(std::is_arithmetic_v<R> && (sizeof(R) == 4 || sizeof(R) == 8),
                      "results are 32-bit values, 64-bit values, pointers or vectors");
        R r;
        std::memcpy(&r, slots, sizeof r);  // low 4 bytes, or the whole slot for 64-bit kinds
        return r;
    }
}

// A native called as it is, the memo untouched: for the wrappers that say
// themselves which answers their call may change (see host/natives/memo.h).
template <typename R, typename... Args>
R NativeInvokeKeeping(std::uint64_t hash, Args... args) {
    nativeInit(hash);
    (PushNativeArg(args), ...);
    return ReadNativeResult<R>(nativeCall());
}

template <typename R, typename... Args>
R NativeInvoke(std::uint64_t hash, Args... args) {
    // An action on a handle may change what the game answers about it.
    if constexpr (std::is_void_v<R>) memo::ActsOn(args...);
    return NativeInvokeKeeping<R>(hash, args...);
}
