// A stand-in trainer for dustveil-sim's strict mode: from its second frame it
// asks PLAYER_PED_ID (no parameters) with one argument.
#include <cstdint>

#include "host/host_api.h"

namespace {
void Script() {
    for (int frame = 1;; ++frame) {
        nativeInit(0x096275889B8E0EE0);
        if (frame >= 2) nativePush64(7);
        nativeCall();
        scriptWait(0);
    }
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int DllMain(HINSTANCE__* module, std::uint32_t reason, void*) {
    if (reason == 1) scriptRegister(module, Script);
    if (reason == 0) scriptUnregister(module);
    return 1;
}
