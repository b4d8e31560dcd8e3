// The no-clip exit with the page stack in view: the flight's per-frame step
// run as the script's work, one simulated frame at a time.
#include <gtest/gtest.h>

#include "features/teleport/teleport.h"
#include "host/host_api.h"
#include "hud.h"
#include "menu/menu_state.h"
#include "sim_host.h"
#include "world.h"

namespace {

constexpr std::uint32_t kExitControl = 0x5B48F938;

void FlightFrames() {
    for (;;) {
        TeleportTick();
        MenuTick();
        scriptWait(0);
    }
}

struct NoClipExit : ::testing::Test {
    sim::Host host;
    sim::Hud hud{host};
    sim::World world{host};

    void SetUp() override {
        host.SetStrictNatives(true);
        CurrentSubmenu = Closed;
        CurrentOption = 0;
        MenuLevel = 0;
        PendingSubmenu = Closed;
        NoClipActive = false;
        AutoTeleportToWaypoint = false;
        host.OnScriptRegister(nullptr, FlightFrames);
    }
    void TearDown() override { host.StopScript(); }
};

TEST_F(NoClipExit, EveryExitLeavesOneLevelOnThePageStack) {
    for (int flight = 1; flight <= 200; ++flight) {
        SCOPED_TRACE(flight);
        NoClipActive = true;
        host.RunFrames(1);
        ASSERT_EQ(CurrentSubmenu, Closed) << "flying keeps the menu closed";
        hud.PressControl(kExitControl, 1);
        host.RunFrames(2);  // the exit, then the frame after its short wait
        ASSERT_FALSE(NoClipActive);
        ASSERT_EQ(CurrentSubmenu, TeleportOptions);
        ASSERT_EQ(CurrentOption, 8u) << "\"No Clip\"";
        ASSERT_EQ(MenuLevel, 1u);
        ASSERT_EQ(SubmenuStack[1], MainMenu);
        ASSERT_EQ(OptionStack[1], 5u) << "\"Teleport options\"";
    }
}

}  // namespace
