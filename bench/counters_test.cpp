// The benchmark's counters must count, or their zeros mean nothing.
#include "counters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

// Where an allocation escapes to, so the compiler cannot drop it.
void* volatile Sink = nullptr;

// AllocationCount only rises, so the free in each case leaves the difference at 1. Expecting
// exactly 1 also rules out double counting: operator new goes straight to __real_malloc, past the
// counting __wrap_malloc, and what strdup allocates inside the C library does not come back
// through the wrapper.
TEST(BenchCounters, EachWayOfAllocatingCountsOnce) {
    const struct {
        const char* how;
        // Lambdas without captures turn into plain function pointers, so calling a case through
        // the table allocates nothing of its own.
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
    // volatile keeps the loop from being folded away, so real work lies between the two readings.
    volatile int sum = 0;
    for (int i = 0; i < 100; ++i) sum = sum + i;
    EXPECT_EQ(counters::Allocations(), before) << "no allocation, no count";
}

// Each way of allocating adds at least the bytes asked for while the block is
// held, and giving it back takes away exactly what was added.
TEST(BenchCounters, LiveBytesHoldWhatIsAllocatedUntilItIsFreed) {
    const struct {
        const char* how;
        // The lower bound on the bytes held: 25 * 10 = 250 for calloc, 26 characters and the
        // terminator = 27 for strdup, 1000 four-byte ints for the vector.
        std::size_t asked;
        void* (*allocate)();
        void (*release)(void*);
    } cases[] = {
        {"operator new", 400, [] { return static_cast<void*>(new std::array<char, 400>()); },
         [](void* p) { delete static_cast<std::array<char, 400>*>(p); }},
        {"operator new[]", 1000, [] { return static_cast<void*>(new char[1000]); },
         [](void* p) { delete[] static_cast<char*>(p); }},
        {"malloc", 300, [] { return std::malloc(300); }, std::free},
        {"calloc", 250, [] { return std::calloc(25, 10); }, std::free},
        {"strdup", 27, [] { return static_cast<void*>(strdup("twenty-six letters long ok")); }, std::free},
        {"realloc from nothing", 500, [] { return std::realloc(nullptr, 500); }, std::free},
        {"realloc to a larger block", 5000, [] { return std::realloc(std::malloc(16), 5000); }, std::free},
        {"realloc to a smaller block", 20, [] { return std::realloc(std::malloc(4000), 20); }, std::free},
        {"a vector", 4000, [] { return static_cast<void*>(new std::vector<int>(1000)); },
         [](void* p) { delete static_cast<std::vector<int>*>(p); }},
    };
    for (const auto& c : cases) {
        const auto before = counters::LiveBytes();
        void* p = c.allocate();
        Sink = p;
        // Taken before the checks, so nothing they allocate enters the figure.
        const auto held = counters::LiveBytes() - before;
        EXPECT_GE(held, static_cast<std::int64_t>(c.asked)) << c.how;
        // The slack covers malloc's rounding up and the vector object itself. It also catches a
        // shrinking realloc that leaves the old block counted: some 4000 bytes would remain where
        // fewer than 20 + 256 may.
        EXPECT_LT(held, static_cast<std::int64_t>(c.asked) + 256) << c.how << ": only the block itself";
        c.release(p);
        EXPECT_EQ(counters::LiveBytes(), before) << c.how;
    }
    const auto before = counters::LiveBytes();
    // realloc returns null here: __wrap_realloc takes the old block off through its n == 0 test,
    // and the outer free gets a null, which __wrap_free does not count.
    std::free(std::realloc(std::malloc(64), 0));  // a size of 0 frees the block
    std::free(nullptr);
    EXPECT_EQ(counters::LiveBytes(), before) << "nothing held, nothing counted";
}

TEST(BenchCounters, EachWayOfOpeningAFileCountsOnce) {
    TempFolder folder;
    // Written before the first reading, so its own opens stay out.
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
    // Still above 0 because the std::ofstream case appends; a plain output open would have emptied
    // the file.
    EXPECT_GT(std::filesystem::file_size(path), 0u);  // a look is not an open
    EXPECT_EQ(counters::FileOpens(), before);
}

}  // namespace
