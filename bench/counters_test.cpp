// The benchmark's counters must count, or their zeros mean nothing.
#include "counters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "temp_folder.h"

namespace {

// Where an allocation escapes to, so the compiler cannot drop it.
void* volatile Sink = nullptr;

TEST(BenchCounters, EachWayOfAllocatingCountsOnce) {
    const struct {
        const char* how;
        void (*allocate)();
    } cases[] = {
        {"operator new", [] { Sink = new int(1); delete static_cast<int*>(Sink); }},
        {"malloc", [] { Sink = std::malloc(16); std::free(Sink); }},
        {"calloc", [] { Sink = std::calloc(2, 8); std::free(Sink); }},
        {"strdup", [] { Sink = strdup("text"); std::free(Sink); }},
    };
    for (const auto& c : cases) {
        const auto before = counters::Allocations();
        c.allocate();
        EXPECT_EQ(counters::Allocations() - before, 1u) << c.how;
    }
    const auto before = counters::Allocations();
    volatile int sum = 0;
    for (int i = 0; i < 100; ++i) sum = sum + i;
    EXPECT_EQ(counters::Allocations(), before) << "no allocation, no count";
}

TEST(BenchCounters, FileOpensInTheFolderCount) {
    TempFolder folder;
    counters::FileOpens opens(folder.Path());
    EXPECT_EQ(opens.Take(), 0u);
    folder.Write("Dustveil.ini", "[Hotkeys]\n");
    EXPECT_EQ(opens.Take(), 1u);
    std::ifstream in(folder.Path() / "Dustveil.ini");
    EXPECT_EQ(opens.Take(), 1u);
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "Dustveil.ini"), 0u);  // a look is not an open
    EXPECT_EQ(opens.Take(), 0u);
}

}  // namespace
