/*
 * Seeds the random generator once from the tick count, then repeats the pass without ever
 * returning; the frame is yielded midway, so polling and notices run after the wait.
 */
#include "host/main_loop.h"

#include "host/composition.h"
#include "host/wait.h"
#include "host/load_notice.h"
#include "host/write_notice.h"
#include "host/platform.h"
#include "host/random.h"
#include "menu/drawing.h"
#include "menu/menu_state.h"
#include "menu/row_hotkeys.h"

void MainLoopPass() {
    DrawMenu();
    RowKeyCaptureTick();
    FeatureTick();
    MenuTick();
    FrameWait(0);
    PollSettings();
    LoadNoticeTick();
    WriteFailureNoticeTick();
}

void ScriptMainLoop() {
    SeedRandom(static_cast<std::uint32_t>(TickCount()));
    for (;;) MainLoopPass();
}
