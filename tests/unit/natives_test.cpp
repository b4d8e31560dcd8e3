#include "host/natives.h"

#include <gtest/gtest.h>

#include <cstring>

#include "host/natives/misc.h"
#include "host/natives/player.h"
#include "sim_host.h"

namespace {

constexpr std::uint64_t kProbe = 0x1111222233334444;

struct SlotCase {
    const char* name;
    std::function<void()> call;
    std::uint64_t slot;
};

TEST(NativeArguments, EachKindFillsItsSlotWithoutSignExtension) {
    sim::Host host;
    static int target = 0;
    static const char* const text = "WEAPON_UNARMED";
    const SlotCase cases[] = {
        {"int", [] { NativeInvoke<void>(kProbe, 42); }, 42},
        {"negative int", [] { NativeInvoke<void>(kProbe, -1); }, 0x00000000FFFFFFFFull},
        {"hash", [] { NativeInvoke<void>(kProbe, Hash{0xA2719263}); }, 0xA2719263ull},
        {"float 1.0", [] { NativeInvoke<void>(kProbe, 1.0f); }, 0x000000003F800000ull},
        {"float -2.5", [] { NativeInvoke<void>(kProbe, -2.5f); }, 0x00000000C0200000ull},
        {"one-byte bool true", [] { NativeInvoke<void>(kProbe, true); }, 1},
        {"one-byte bool false", [] { NativeInvoke<void>(kProbe, false); }, 0},
        {"pointer", [] { NativeInvoke<void>(kProbe, &target); }, reinterpret_cast<std::uintptr_t>(&target)},
        {"text", [] { NativeInvoke<void>(kProbe, text); }, reinterpret_cast<std::uintptr_t>(text)},
    };
    for (const auto& c : cases) {
        host.ClearCalls();
        c.call();
        ASSERT_EQ(host.Calls().size(), 1u) << c.name;
        ASSERT_EQ(host.Calls()[0].args.size(), 1u) << c.name;
        EXPECT_EQ(host.Calls()[0].args[0], c.slot) << c.name;
    }
}

TEST(NativeArguments, PushedLeftToRightInOneCall) {
    sim::Host host;
    NativeInvoke<void>(kProbe, 1, 2.0f, false, 4u);
    ASSERT_EQ(host.Calls().size(), 1u);
    const auto& args = host.Calls()[0].args;
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], 1u);
    EXPECT_EQ(args[1], 0x40000000u);
    EXPECT_EQ(args[2], 0u);
    EXPECT_EQ(args[3], 4u);
}

TEST(NativeResults, EachKindIsReadFromTheSlots) {
    sim::Host host;
    host.OnNative(0x01, [](sim::NativeCall& c) { c.result[0] = 0xDEADBEEF'FFFFFFFEull; });
    EXPECT_EQ(NativeInvoke<std::int32_t>(0x01), -2) << "low 4 bytes only";
    EXPECT_EQ(NativeInvoke<std::uint32_t>(0x01), 0xFFFFFFFEu);
    EXPECT_EQ(NativeInvoke<std::uint64_t>(0x01), 0xDEADBEEF'FFFFFFFEull) << "a whole 64-bit result";

    host.OnNative(0x02, [](sim::NativeCall& c) { c.result[0] = 0x1'00000000ull; });
    EXPECT_FALSE(NativeInvoke<bool>(0x02)) << "a boolean is its low 4 bytes";
    EXPECT_NE(NativeInvoke<std::uint64_t>(0x02), 0u) << "tested for non-zero as a whole";

    host.OnNative(0x03, [](sim::NativeCall& c) { c.ReturnFloat(0.25f); });
    EXPECT_EQ(NativeInvoke<float>(0x03), 0.25f);

    static const char kName[] = "Arthur";
    host.OnNative(0x04, [](sim::NativeCall& c) { c.ReturnPointer(kName); });
    EXPECT_STREQ(NativeInvoke<const char*>(0x04), "Arthur");
    EXPECT_EQ(NativeInvoke<const char*>(0x05), nullptr) << "a null text stays null";

    NativeInvoke<void>(0x06);  // no result: nothing to read, but the call is made
    EXPECT_EQ(host.CallsTo(0x06).size(), 1u);
}

TEST(NativeResults, VectorCopiesAll24Bytes) {
    sim::Host host;
    host.OnNative(0x07, [](sim::NativeCall& c) {
        c.ReturnVector(1.5f, -2.0f, 300.25f);
        c.result[0] |= 0xAAAAAAAA'00000000ull;  // padding the game may leave behind
    });
    const Vector3 v = NativeInvoke<Vector3>(0x07);
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, -2.0f);
    EXPECT_EQ(v.z, 300.25f);
}

TEST(NativeArguments, PointerLetsTheGameWriteAVector) {
    sim::Host host;
    host.OnNative(0x08, [](sim::NativeCall& c) {
        auto* out = c.Pointer<std::uint64_t>(0);
        const float z = 7.0f;
        std::memcpy(&out[2], &z, sizeof z);
    });
    Vector3 v;
    NativeInvoke<void>(0x08, &v);
    EXPECT_EQ(v.z, 7.0f);
}

TEST(SharedNatives, PlayerAndNameHashUseTheirHashes) {
    sim::Host host;
    host.SetStrictNatives(true);
    host.OnNative(0x096275889B8E0EE0, [](sim::NativeCall& c) { c.ReturnInt(77); });
    host.OnNative(0x217E9DC48139933D, [](sim::NativeCall& c) { c.ReturnInt(3); });
    host.OnNative(0xFD340785ADF8CFB7, [](sim::NativeCall& c) { c.ReturnU32(0xA2719263); });
    EXPECT_EQ(PlayerPed(), 77);
    EXPECT_EQ(PlayerIndex(), 3);
    EXPECT_EQ(NameHash("WEAPON_UNARMED"), 0xA2719263u);
    EXPECT_EQ(host.CallsTo(0xFD340785ADF8CFB7).at(0).Text(0), "WEAPON_UNARMED");
}

}  // namespace
