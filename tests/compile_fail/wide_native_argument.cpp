// Must not compile: a 16-byte argument cannot travel in one 64-bit slot.
#include "host/natives.h"

struct Wide {
    std::uint64_t a, b;
};

void CallWithWideArgument() { NativeInvoke<void>(0x1234, Wide{1, 2}); }
