// The trainer library under the simulated host, loaded and driven as the game
// drives the plugin.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>

#include "sim_host.h"
#include "temp_folder.h"

namespace {

// Counts opens of the settings file from outside the trainer.
class OpenWatch {
public:
    // The folder is watched, not the file, so opens count whether or not the file exists yet when
    // the watch begins.
    explicit OpenWatch(const std::filesystem::path& folder) {
        // Without IN_NONBLOCK the loop in Take would hang once the queue is empty; with it, read
        // returns -1 and the loop ends.
        fd_ = inotify_init1(IN_NONBLOCK);
        wd_ = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
    }
    // Closing the inotify descriptor also drops its watch, so wd_ needs no removal of its own.
    ~OpenWatch() { close(fd_); }
    // Opens of the named file since the last call.
    int Take(const std::string& name) {
        int count = 0;
        alignas(inotify_event) char buf[4096];
        // Reads until the queue is empty, so what one call has counted cannot turn up in the next.
        for (;;) {
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0) break;
            for (char* p = buf; p < buf + n;) {
                auto* ev = reinterpret_cast<inotify_event*>(p);
                // An event about the folder itself carries no name and has len 0, so len is
                // checked before the name is read.
                if (ev->len > 0 && name == ev->name) ++count;
                // Events vary in size: the fixed header, then len bytes of padded name.
                p += sizeof(inotify_event) + ev->len;
            }
        }
        return count;
    }

private:
    int fd_ = -1;
    int wd_ = -1;
};

// Members are destroyed in reverse order, so the host goes before the folder its library was
// loaded with.
struct TrainerUnderHost : ::testing::Test {
    TempFolder game;
    sim::Host host;
    TrainerUnderHost() { host.SetStrictNatives(true); }
    void LoadAndAttach() {
        host.Load(DUSTVEIL_TRAINER, game.Path());
        ASSERT_TRUE(host.Attach());
    }
};

TEST_F(TrainerUnderHost, AttachRegistersAndDetachUnregistersWithoutRunning) {
    host.Load(DUSTVEIL_TRAINER, game.Path());
    EXPECT_FALSE(host.ScriptRegistered());
    EXPECT_TRUE(host.Attach());
    EXPECT_TRUE(host.ScriptRegistered());
    EXPECT_TRUE(host.KeyboardRegistered());
    EXPECT_NE(host.RegisteredModule(), nullptr);
    EXPECT_TRUE(host.Detach());
    EXPECT_FALSE(host.ScriptRegistered());
    EXPECT_FALSE(host.KeyboardRegistered());
    EXPECT_NO_THROW(host.Unload()) << "the library must really go away";
    // No RunFrames was called, so a count of 0 shows that registering alone starts no frame.
    EXPECT_EQ(host.Frame(), 0u);
}

TEST_F(TrainerUnderHost, EachFrameEndsInOneWaitOfZero) {
    LoadAndAttach();
    host.RunFrames(5);
    EXPECT_EQ(host.Frame(), 5u);
    EXPECT_EQ(host.Waits(), std::vector<std::uint32_t>(5, 0));
    const auto start = host.NowMs();
    host.RunFrames(3);
    // Three frames of 16 ms each make 48 ms on the simulated clock.
    EXPECT_EQ(host.NowMs() - start, 3u * 16u) << "a wait of 0 still lasts one frame";
}

TEST_F(TrainerUnderHost, ReadsTheSettingsFileOnlyWhenItChanges) {
    LoadAndAttach();
    host.RunFrames(2);
    // The watch starts after two frames, so the reads made while starting up are not counted.
    OpenWatch watch(game.Path());
    game.Write("Dustveil.ini", "[Hotkeys]\nOpen/Close Trainer=113\n");
    // Without this call the open made by Write would satisfy the check below even if the trainer
    // read nothing.
    watch.Take("Dustveil.ini");  // our own write
    host.RunFrames(1);
    // At least one, not exactly one: how many times a single read opens the file is left free.
    EXPECT_GE(watch.Take("Dustveil.ini"), 1) << "an edit is read on the next frame";
    host.RunFrames(30);
    EXPECT_EQ(watch.Take("Dustveil.ini"), 0) << "an unchanged file is not reopened";
}

TEST_F(TrainerUnderHost, UnloadStopsARunningScriptAndLoadsAgainAfresh) {
    // All rounds share one host, so anything a round leaves behind shows up in the next.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        LoadAndAttach();
        // 0x72 is F3, the default open key, so the script has had input to work on before it is
        // stopped.
        host.KeyDown(0x72);
        host.RunFrames(4);
        host.KeyUp(0x72);
        host.RunFrames(1);
        EXPECT_TRUE(host.Detach());
        EXPECT_FALSE(host.ScriptRegistered());
        ASSERT_NO_THROW(host.Unload());
        EXPECT_FALSE(host.Loaded());
    }
}

TEST_F(TrainerUnderHost, UnloadWithoutDetachStillStopsTheScript) {
    LoadAndAttach();
    host.RunFrames(2);
    EXPECT_NO_THROW(host.Unload());
}

TEST(SimulatedHost, FrameLimitStopsARunawaySession) {
    TempFolder game;
    sim::HostOptions options;
    options.frameLimit = 10;
    sim::Host host(options);
    host.Load(DUSTVEIL_TRAINER, game.Path());
    host.Attach();
    // The limit is inclusive: frames 1 to 10 pass, and only the eleventh throws.
    host.RunFrames(10);
    EXPECT_THROW(host.RunFrames(1), sim::SimError);
}

TEST(SimulatedHost, GameHashOfANameIsTheGamesHash) {
    sim::Host host;
    const struct {
        const char* name;
        // Both spellings expect one value, since the hash ignores letter case.
        std::uint32_t hash;
    } cases[] = {{"WEAPON_UNARMED", 0xA2719263}, {"weapon_unarmed", 0xA2719263}};
    for (const auto& c : cases) {
        host.ClearCalls();
        // A native call goes in this order: choose the function by its hash, push the arguments,
        // then call. The result comes back through a pointer to a 64-bit slot, of which the hash
        // fills the low 32 bits.
        nativeInit(0xFD340785ADF8CFB7);
        nativePush64(reinterpret_cast<std::uintptr_t>(c.name));
        EXPECT_EQ(static_cast<std::uint32_t>(*nativeCall()), c.hash) << c.name;
    }
}

}  // namespace
