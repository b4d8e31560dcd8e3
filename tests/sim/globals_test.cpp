// Script globals as the trainer reaches them through getGlobalPtr: a slot of
// the host's own that it can write, or nullptr for an index a test sets null.
#include <gtest/gtest.h>

#include "host/host_api.h"
#include "sim_host.h"

namespace {

TEST(ScriptGlobals, ChosenIndicesAnswerNullTheOthersTheirSlot) {
    sim::Host host;
    host.SetGlobalNull(1935630);
    host.SetGlobalNull(40);
    const struct {
        int index;
        bool null;
    } cases[] = {{1935630, true}, {40, true}, {39, false}, {41, false}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        std::uint64_t* slot = getGlobalPtr(c.index);
        EXPECT_EQ(slot == nullptr, c.null) << c.index;
        if (slot == nullptr) continue;
        *slot = 0x1234'0000'0000ull + static_cast<std::uint32_t>(c.index);
        EXPECT_EQ(host.Global(c.index), 0x1234'0000'0000ull + static_cast<std::uint32_t>(c.index))
            << "the trainer writes the host's own global " << c.index;
    }
}

TEST(ScriptGlobals, ANullGlobalComesBackWithItsValue) {
    sim::Host host;
    host.Global(7) = 42;
    host.SetGlobalNull(7);
    EXPECT_EQ(getGlobalPtr(7), nullptr);
    host.SetGlobalNull(7, false);
    std::uint64_t* slot = getGlobalPtr(7);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(*slot, 42u);
    EXPECT_EQ(slot, getGlobalPtr(7)) << "one slot per index, the same on every call";
}

}  // namespace
