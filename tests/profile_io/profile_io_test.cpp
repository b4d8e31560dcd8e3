// What our settings-file functions ask of the file system: which files they
// open, and when. The linker routes their calls through the wrappers below
// (-Wl,--wrap), which watch them and move their clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/private_profile.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPath = ".\\Dustveil.ini";
constexpr const char* kFile = "Dustveil.ini";

int OpensOfSettings = 0;
std::int64_t ClockShift = 0;  // nanoseconds added to the wall clock

}  // namespace

extern "C" {
int __real_open(const char* path, int flags, ...);
int __real_clock_gettime(clockid_t clock, timespec* time);

int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    if (fs::path(path).filename() == kFile) ++OpensOfSettings;
    return __real_open(path, flags, mode);
}

int __wrap_clock_gettime(clockid_t clock, timespec* time) {
    const int result = __real_clock_gettime(clock, time);
    if (result == 0 && clock == CLOCK_REALTIME && ClockShift != 0) {
        const std::int64_t ns = static_cast<std::int64_t>(time->tv_sec) * 1000000000 + time->tv_nsec + ClockShift;
        time->tv_sec = static_cast<time_t>(ns / 1000000000);
        time->tv_nsec = static_cast<long>(ns % 1000000000);
    }
    return result;
}
}

namespace {

class ProfileIo : public ::testing::Test {
protected:
    TempFolder folder_;

    void SetUp() override {
        OpensOfSettings = 0;
        ClockShift = 0;
    }
    void TearDown() override { ClockShift = 0; }

    static void WriteText(const std::string& name, const std::string& text) {
        std::ofstream out(name, std::ios::binary);
        out << text;
    }
    static std::string ReadText(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string Get(const char* key) {
        char buffer[64];
        GetPrivateProfileStringA("S", key, "d", buffer, sizeof buffer, kPath);
        return buffer;
    }
    // Opens of the settings file made by the reads of these keys.
    static int OpensToRead(std::initializer_list<const char*> keys) {
        const int before = OpensOfSettings;
        for (const char* key : keys) Get(key);
        return OpensOfSettings - before;
    }
    // Seconds later, as far as the functions can tell.
    static void Later(int seconds) { ClockShift += std::int64_t{seconds} * 1000000000; }
};

// The file is read when it changes and answered from memory in between. A
// change leaves the stamp the same when it falls in the tick of the last one,
// so until the file is older than a tick each read compares its bytes. (The
// clock only moves forward here: files changed after it moved would look
// older than they are.)
TEST_F(ProfileIo, TheFileIsReadOncePerChange) {
    WriteText(kFile, "[S]\na=1\nb=2\nc=3\n");
    EXPECT_EQ(OpensToRead({"a", "b", "c"}), 3) << "a file this fresh is looked at on every read";
    ASSERT_NE(WritePrivateProfileStringA("S", "b", "7", kPath), 0);
    EXPECT_EQ(OpensToRead({"a", "b"}), 2) << "nor is our own write old enough";
    EXPECT_EQ(Get("a") + Get("b") + Get("c"), "173");

    Later(3);
    EXPECT_EQ(OpensToRead({"a"}), 1) << "once more, now that it has settled";
    EXPECT_EQ(OpensToRead({"a", "b", "c", "a", "b", "c"}), 0);
    EXPECT_EQ(Get("a") + Get("b") + Get("c"), "173");

    const int before = OpensOfSettings;
    ASSERT_NE(WritePrivateProfileStringA("S", "c", "9", kPath), 0);
    EXPECT_EQ(OpensOfSettings - before, 0) << "the settled file was not read again to be written";
    EXPECT_EQ(Get("a") + Get("b") + Get("c"), "179");
    EXPECT_EQ(ReadText(kFile), "[S]\na=1\nb=7\nc=9\n");
}

}  // namespace
