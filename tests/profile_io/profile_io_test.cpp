// What our settings-file functions ask of the file system: which files they
// open, in what order they sync and rename, and what they leave when a step
// fails. The linker routes their calls through the wrappers below
// (-Wl,--wrap), which watch them, fail them on demand and move their clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "settings/private_profile.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPath = ".\\Dustveil.ini";
constexpr const char* kFile = "Dustveil.ini";

// One observed call: what it was and the file it acted on.
struct Event {
    std::string what;  // "fsync file", "fsync folder", "rename"
    ino_t inode = 0;   // fsync: the synced file's inode
    std::string from, to;
};

std::vector<Event> Events;
int OpensOfSettings = 0;
std::int64_t ClockShift = 0;  // nanoseconds added to the wall clock
// The next call of the named kind fails with this errno (0: none does).
std::string FailNext;
int FailErrno = 0;

bool Failing(const char* what) {
    if (FailNext != what) return false;
    FailNext.clear();
    errno = FailErrno;
    return true;
}

}  // namespace

extern "C" {
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_open(const char* path, int flags, ...);
int __real_clock_gettime(clockid_t clock, timespec* time);

int __wrap_fsync(int fd) {
    if (Failing("fsync")) return -1;
    struct stat info {};
    ::fstat(fd, &info);
    Events.push_back({S_ISDIR(info.st_mode) ? "fsync folder" : "fsync file", info.st_ino, "", ""});
    return __real_fsync(fd);
}

int __wrap_rename(const char* from, const char* to) {
    if (Failing("rename")) return -1;
    Events.push_back({"rename", 0, from, to});
    return __real_rename(from, to);
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
    if (Failing("write")) return -1;
    return __real_write(fd, data, size);
}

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
    if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE) && ClockShift != 0) {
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
        Events.clear();
        OpensOfSettings = 0;
        ClockShift = 0;
        FailNext.clear();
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

TEST_F(ProfileIo, TheFileIsSyncedThenRenamedThenItsFolderSynced) {
    fs::create_directory("kept");
    WriteText("kept/real.ini", "[S]\nk=1\n");
    fs::create_symlink("kept/real.ini", kFile);
    struct stat keptFolder {};
    ASSERT_EQ(::stat("kept", &keptFolder), 0);

    ASSERT_NE(WritePrivateProfileStringA("S", "k", "2", kPath), 0);

    ASSERT_EQ(Events.size(), 3u);
    EXPECT_EQ(Events[0].what, "fsync file");
    EXPECT_EQ(Events[1].what, "rename");
    EXPECT_EQ(fs::path(Events[1].to).lexically_normal(), "kept/real.ini") << "the link's target, not the link";
    EXPECT_EQ(fs::path(Events[1].from).lexically_normal().string().rfind("kept/real.ini.tmp.", 0), 0u)
        << Events[1].from;
    EXPECT_EQ(Events[2].what, "fsync folder");
    EXPECT_EQ(Events[2].inode, keptFolder.st_ino) << "the folder the new name is in";
    struct stat written {};
    ASSERT_EQ(::stat("kept/real.ini", &written), 0);
    EXPECT_EQ(Events[0].inode, written.st_ino) << "the file synced is the one renamed into place";
}

// A write cut short at any step leaves the file as it was, no temporary
// file, and reads that still give the old value.
TEST_F(ProfileIo, AWriteThatFailsMidwayLeavesTheFileAsItWas) {
    const std::string original = "; mine\r[S]\rk=1\r";
    for (const auto& [step, error] :
         std::vector<std::pair<std::string, int>>{{"write", ENOSPC}, {"fsync", EIO}, {"rename", EXDEV}}) {
        SCOPED_TRACE(step);
        WriteText(kFile, original);
        ASSERT_EQ(Get("k"), "1");
        FailNext = step;
        FailErrno = error;
        EXPECT_EQ(WritePrivateProfileStringA("S", "k", "2", kPath), 0);
        EXPECT_EQ(errno, error) << "the failed step's own error, for the player's notice, outlives the clean-up";
        EXPECT_TRUE(FailNext.empty()) << "the step was never taken";
        EXPECT_EQ(ReadText(kFile), original);
        EXPECT_EQ(Get("k"), "1");
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{kFile});
    }
}

// The file is read when it changes and answered from memory in between. A
// rewrite within one tick of the file clock can leave the whole stamp as it
// was, so until the clock has passed the file's times each read compares its
// bytes. The test's clock starts ten seconds behind the files' and only moves
// forward: files changed after it moved would look older than they are.
TEST_F(ProfileIo, TheFileIsReadOncePerChange) {
    ClockShift = -10'000'000'000;
    WriteText(kFile, "[S]\na=1\nb=2\nc=3\n");
    EXPECT_EQ(OpensToRead({"a", "b", "c"}), 3) << "a file this fresh is looked at on every read";
    ASSERT_NE(WritePrivateProfileStringA("S", "b", "7", kPath), 0);
    EXPECT_EQ(OpensToRead({"a", "b"}), 2) << "nor is our own write old enough";
    EXPECT_EQ(Get("a") + Get("b") + Get("c"), "173");

    Later(13);
    EXPECT_EQ(OpensToRead({"a"}), 1) << "once more, now that the clock has passed it";
    EXPECT_EQ(OpensToRead({"a", "b", "c", "a", "b", "c"}), 0);
    EXPECT_EQ(Get("a") + Get("b") + Get("c"), "173");

    const int before = OpensOfSettings;
    ASSERT_NE(WritePrivateProfileStringA("S", "c", "9", kPath), 0);
    EXPECT_EQ(OpensOfSettings - before, 0) << "the settled file was not read again to be written";
    EXPECT_EQ(Get("a") + Get("b") + Get("c"), "179");
    EXPECT_EQ(ReadText(kFile), "[S]\na=1\nb=7\nc=9\n");
}

}  // namespace
