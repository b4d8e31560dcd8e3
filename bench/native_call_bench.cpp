// The cost of one native call and of the key queries, over a host that answers
// at once and records nothing.
#include <benchmark/benchmark.h>

#include "host/game.h"
#include "host/keys.h"
#include "sim_host.h"

namespace {

void NativeCallWithThreeArguments(benchmark::State& state) {
    sim::Host host;
    host.SetRecording(false);
    host.OnNative(0x1234, [](sim::NativeCall& c) { c.ReturnInt(1); });
    for (auto _ : state) benchmark::DoNotOptimize(NativeInvoke<int>(0x1234, 1, 2.0f, true));
}
BENCHMARK(NativeCallWithThreeArguments);

void KeyQueries(benchmark::State& state) {
    sim::Host host;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KeyHeld(0x68));
        benchmark::DoNotOptimize(KeyJustReleased(0x68, false));
    }
}
BENCHMARK(KeyQueries);

}  // namespace
