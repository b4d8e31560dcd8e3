// What the host keeps of a session's native calls.
#include <gtest/gtest.h>

#include <cstdint>

#include "host/natives.h"
#include "sim_host.h"

namespace {

constexpr std::uint64_t kPlayerPed = 0x096275889B8E0EE0;

// With recording off nothing is kept per call, and the calls are still counted.
TEST(Records, RecordingOffKeepsNoCallAndCountsThemAll) {
    for (const bool recording : {true, false}) {
        sim::Host host;
        host.SetRecording(recording);
        for (int i = 0; i < 50; ++i) NativeInvoke<int>(kPlayerPed);
        EXPECT_EQ(host.Calls().size(), recording ? 50u : 0u) << recording;
        EXPECT_EQ(host.NativeCallCount(), 50u) << recording;
    }
}

}  // namespace
