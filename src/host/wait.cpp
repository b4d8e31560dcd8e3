#include "host/wait.h"

namespace {
std::uint64_t Waits = 0;
}  // namespace

void FrameWait(host::Dword ms) {
    ++Waits;
    scriptWait(ms);
}

std::uint64_t FrameWaits() { return Waits; }
