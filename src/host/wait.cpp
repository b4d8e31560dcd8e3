#include "host/wait.h"

#include "host/natives/memo.h"

namespace {
std::uint64_t Waits = 0;
}  // namespace

void FrameWait(host::Dword ms) {
    ++Waits;
    scriptWait(ms);
    // The game ran in between: nothing it answered before holds.
    memo::ForgetAll();
}

std::uint64_t FrameWaits() { return Waits; }
