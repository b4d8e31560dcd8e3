// The benchmark's counters must count, or their zeros mean nothing.
#include "counters.h"

#include <gtest/gtest.h>

#include <cstdio>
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

TEST(BenchCounters, EachWayOfOpeningAFileCountsOnce) {
    TempFolder folder;
    folder.Write("Dustveil.ini", "[Hotkeys]\n");
    const std::string path = (folder.Path() / "Dustveil.ini").string();
    const struct {
        const char* how;
        void (*open)(const std::string&);
    } cases[] = {
        {"std::ifstream", [](const std::string& p) { std::ifstream in(p); EXPECT_TRUE(in.good()); }},
        {"std::ofstream", [](const std::string& p) { std::ofstream out(p, std::ios::app); EXPECT_TRUE(out.good()); }},
        {"fopen", [](const std::string& p) { std::FILE* f = std::fopen(p.c_str(), "rb"); ASSERT_NE(f, nullptr); std::fclose(f); }},
    };
    for (const auto& c : cases) {
        const auto before = counters::FileOpens();
        c.open(path);
        EXPECT_EQ(counters::FileOpens() - before, 1u) << c.how;
    }
    const auto before = counters::FileOpens();
    EXPECT_GT(std::filesystem::file_size(path), 0u);  // a look is not an open
    EXPECT_EQ(counters::FileOpens(), before);
}

}  // namespace
