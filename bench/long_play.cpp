// An hour of play over the flat host: every page, every row and every hotkey,
// round after round, while peds, horses and vehicles are spawned and vanish
// (deleted by the trainer's own rows, or taken away by the world after a
// while). The trainer's live heap bytes after warm-up and at the end must be
// the same.
//
// Each round walks every page and row, pressing right then select on odd
// rounds and left then select on even ones, so switches and values come back
// every second round: the bytes are compared at the ends of even rounds.
// Hotkeys follow each page. The driver keeps its world in fixed tables, so
// the only heap touched per frame is the trainer's.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "counters.h"
#include "features/teleport/teleport.h"
#include "flat_host.h"
#include "game_hash.h"
#include "host/composition.h"
#include "host/main_loop.h"
#include "menu/menu_state.h"
#include "menu/page_table.h"
#include "settings/layout.h"
#include "temp_folder.h"

extern "C" int DllMain(HINSTANCE__* module, std::uint32_t reason, void*);

namespace {

constexpr std::uint64_t kHourOfFrames = 216'000;  // an hour at 60 frames a second
constexpr int kWarmUpRounds = 2;

// --- The world ---------------------------------------------------------------

constexpr int kPlayer = 0x10;
constexpr int kSaddleHorse = 0x20;
constexpr int kWorldPedsFrom = 0x1000;  // the flat host's world list hands these out
constexpr int kCreatedFrom = 0x100000;
// Creations the table holds; after that their numbers come back, as the game reuses them.
constexpr std::size_t kSlots = 1 << 16;
constexpr std::uint64_t kLifetime = 3'000;  // frames before the world takes a creation away

struct Creation {
    bool alive = false;
    std::uint64_t serial = 0;  // creations before it
    std::uint64_t born = 0;    // the frame it was made in
    std::uint32_t model = 0;
};
std::array<Creation, kSlots> Created;
std::uint64_t CreationCount = 0;
std::uint64_t SweptBefore = 0;  // creations with a lower serial are gone
int WorldPeds = 0;
// What the trainer made (horses are peds) and deleted itself.
struct {
    std::uint64_t peds = 0, vehicles = 0, pickups = 0, deleted = 0;
} Tally;

Creation* Find(std::uint64_t slot) {
    const auto handle = static_cast<std::int32_t>(slot);
    if (handle < kCreatedFrom || handle >= kCreatedFrom + static_cast<std::int32_t>(kSlots)) return nullptr;
    return &Created[static_cast<std::size_t>(handle - kCreatedFrom)];
}

bool Exists(std::uint64_t slot) {
    const auto handle = static_cast<std::int32_t>(slot);
    if (handle == kPlayer || handle == kSaddleHorse) return true;
    if (handle >= kWorldPedsFrom && handle < kWorldPedsFrom + WorldPeds) return true;
    const Creation* c = Find(slot);
    return c != nullptr && c->alive && c->serial >= SweptBefore && flat::Frames() < c->born + kLifetime;
}

std::uint64_t Create(std::uint32_t model) {
    const std::size_t index = CreationCount % kSlots;
    Created[index] = {true, CreationCount++, flat::Frames(), model};
    return static_cast<std::uint64_t>(kCreatedFrom) + index;
}

// The natives that take a handle by address clear it there.
std::int32_t* HandleAt(const std::uint64_t* args, std::size_t count) {
    return count > 0 ? reinterpret_cast<std::int32_t*>(args[0]) : nullptr;
}

// What the on-screen keyboard answers: typed text on odd rounds, cancelled on even ones.
bool Typing = true;
const char* const kTyped = "12";
// A waypoint on the map, until the player is placed somewhere.
bool Waypoint = false;
// The gamepad control held this frame; 0 for none.
std::uint32_t HeldControl = 0;

void BuildWorld() {
    for (const std::uint64_t yes : {
             0x1283B8B89DD5D1B6ull,  // HAS_MODEL_LOADED
             0xD6F3B6D7716CFF8Eull,  // IS_MODEL_IN_CDIMAGE
             0x392C8D8E07B70EFCull,  // IS_MODEL_VALID
             0x537F44CB0D7F150Dull,  // the animation dictionary has loaded
             0x54D6900929CCF162ull,  // HAS_STREAMED_TEXTURE_DICT_LOADED
             0x01FEE67DB37F59B2ull,  // IS_PED_ON_FOOT
             0xB980061DA992779Dull,  // IS_PED_HUMAN
         })
        flat::SetResult(yes, 1);
    flat::SetResult(0x096275889B8E0EE0, kPlayer);       // PLAYER_PED_ID
    flat::SetResult(0x275F255ED201B937, kPlayer);       // GET_PLAYER_PED
    flat::SetResult(0xB48050D326E9A2F3, kSaddleHorse);  // _GET_SADDLE_HORSE_FOR_PLAYER
    flat::SetResult(0xCB8D8C1FF5A7C9F7, 200);           // GET_ENTITY_MAX_HEALTH

    flat::SetAnswer(0xFD340785ADF8CFB7, [](const std::uint64_t* a, std::size_t) -> std::uint64_t {  // GET_HASH_KEY
        const char* name = reinterpret_cast<const char*>(a[0]);
        return name != nullptr ? sim::GameHash(name) : 0;
    });
    flat::SetAnswer(0xD42BD6EB2E0F1677, [](const std::uint64_t* a, std::size_t) -> std::uint64_t {  // DOES_ENTITY_EXIST
        return Exists(a[0]) ? 1 : 0;
    });
    flat::SetAnswer(0xDA76A9F39210D365, [](const std::uint64_t* a, std::size_t) -> std::uint64_t {  // GET_ENTITY_MODEL
        const Creation* c = Find(a[0]);
        return c != nullptr ? c->model : 0;
    });
    flat::SetAnswer(0xD49F9B0955C367DE, [](const std::uint64_t* a, std::size_t) -> std::uint64_t {  // CREATE_PED
        ++Tally.peds;
        return Create(static_cast<std::uint32_t>(a[0]));
    });
    flat::SetAnswer(0xAF35D0D2583051B0, [](const std::uint64_t* a, std::size_t) -> std::uint64_t {  // CREATE_VEHICLE
        ++Tally.vehicles;
        return Create(static_cast<std::uint32_t>(a[0]));
    });
    // CREATE_AMBIENT_PICKUP: the model is its seventh argument.
    flat::SetAnswer(0x673966A0C0FD7171, [](const std::uint64_t* a, std::size_t) -> std::uint64_t {
        ++Tally.pickups;
        return Create(static_cast<std::uint32_t>(a[6]));
    });
    const flat::Answer deleted = [](const std::uint64_t* a, std::size_t n) -> std::uint64_t {
        if (std::int32_t* handle = HandleAt(a, n)) {
            Creation* c = Find(static_cast<std::uint64_t>(*handle));
            if (c != nullptr && c->alive) {
                c->alive = false;
                ++Tally.deleted;
            }
            *handle = 0;
        }
        return 0;
    };
    flat::SetAnswer(0x4CD38C78BD19A497, deleted);  // DELETE_ENTITY
    flat::SetAnswer(0xE20A909D8C4A70F8, deleted);  // DELETE_VEHICLE
    flat::SetAnswer(0x931914268722C263, deleted);  // DELETE_OBJECT
    // Released entities stay until the world takes them away.
    const flat::Answer released = [](const std::uint64_t* a, std::size_t n) -> std::uint64_t {
        if (std::int32_t* handle = HandleAt(a, n)) *handle = 0;
        return 0;
    };
    flat::SetAnswer(0x4971D2F8162B9674, released);  // SET_ENTITY_AS_NO_LONGER_NEEDED
    flat::SetAnswer(0x2595DD4236549CE3, released);  // SET_PED_AS_NO_LONGER_NEEDED
    flat::SetAnswer(0x629BFA74418D6239, released);  // SET_VEHICLE_AS_NO_LONGER_NEEDED

    // UPDATE_ONSCREEN_KEYBOARD: done, or cancelled; then GET_ONSCREEN_KEYBOARD_RESULT.
    flat::SetAnswer(0x37DF360F235A3893,
                    [](const std::uint64_t*, std::size_t) -> std::uint64_t { return Typing ? 1 : 2; });
    flat::SetAnswer(0xAFB4CF58A4A292B1, [](const std::uint64_t*, std::size_t) -> std::uint64_t {
        return Typing ? reinterpret_cast<std::uintptr_t>(kTyped) : 0;
    });
    flat::SetAnswer(0x202B1BBFC6AB5EE4, [](const std::uint64_t*, std::size_t) -> std::uint64_t {  // IS_WAYPOINT_ACTIVE
        return Waypoint ? 1 : 0;
    });
    flat::SetAnswer(0x06843DA7060A026B, [](const std::uint64_t*, std::size_t) -> std::uint64_t {  // SET_ENTITY_COORDS
        Waypoint = false;
        return 0;
    });
    const flat::Answer held = [](const std::uint64_t* a, std::size_t n) -> std::uint64_t {
        return n > 1 && HeldControl != 0 && static_cast<std::uint32_t>(a[1]) == HeldControl ? 1 : 0;
    };
    flat::SetAnswer(0xF3A21BCD95725A4A, held);  // IS_CONTROL_PRESSED
    flat::SetAnswer(0x580417101DDB492F, held);  // IS_CONTROL_JUST_PRESSED
}

// The world takes away everything created so far.
void Sweep() { SweptBefore = CreationCount; }

// --- The player --------------------------------------------------------------

constexpr std::uint32_t kNumLeft = 100, kNumRight = 102, kNumSelect = 101, kNumDown = 98, kNumUp = 104;
constexpr std::uint32_t kMoveForward = 0x8FD015D8, kExitFlight = 0x5B48F938;

void Frame() { MainLoopPass(); }

void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

void Key(std::uint32_t vk, bool up) { flat::KeyboardHandler()(vk, 1, 0, 0, 0, up ? 1 : 0, up ? 1 : 0); }

// Down for a frame, then up; the trainer acts on the release in the next
// frame, and the one after shows the result.
void Tap(std::uint32_t vk) {
    Key(vk, false);
    Frame();
    Key(vk, true);
    Frames(2);
}

// Held as auto-repeat holds a key: a down event every frame.
void Hold(std::uint32_t vk, int frames) {
    for (int i = 0; i < frames; ++i) {
        Key(vk, false);
        Frame();
    }
    Key(vk, true);
    Frames(2);
}

void LandFromFlight() {
    for (int i = 0; i < 10 && NoClipActive; ++i) {
        HeldControl = kExitFlight;
        Frame();
        HeldControl = 0;
        Frame();
    }
}

// On the page's row as if reached from the main page. A heading there moves
// the cursor on, up when coming up.
void OpenOn(SubmenuId page, std::uint32_t row, bool comingUp = false) {
    MenuLevel = 1;
    SubmenuStack[1] = MainMenu;
    OptionStack[1] = 1;
    CurrentSubmenu = page;
    CurrentOption = row;
    LastMove = comingUp ? 1 : 0;
    Frame();  // the page counts its rows
}

// Back on the row, if the last action led elsewhere.
void StayOn(SubmenuId page, std::uint32_t row) {
    LandFromFlight();
    if (CurrentSubmenu != page || CurrentOption != row) OpenOn(page, row);
}

// Every row in turn, following the cursor (it passes over headings): down
// from the first on odd rounds, up from the last on even ones, so rows that
// delete what the rows below them spawned run before them once and after them
// once. Each row gets a change of value, then a select. On a catalogue
// page's entry rows right and left jump a window away: the walk comes back
// to the row before its select, so the jump is played and every row still is.
void WalkPage(SubmenuId page, bool odd) {
    OpenOn(page, 1);
    // Not by wrapping up from the first row: on a page ending in a heading that
    // leads back to the first.
    if (!odd) OpenOn(page, OptionCount, true);
    for (std::uint32_t row = CurrentOption;;) {
        StayOn(page, row);
        Tap(odd ? kNumRight : kNumLeft);
        StayOn(page, row);
        Tap(kNumSelect);
        StayOn(page, row);
        Tap(odd ? kNumDown : kNumUp);
        const std::uint32_t next = CurrentOption;
        if (CurrentSubmenu != page || (odd ? next <= row : next >= row)) break;  // wrapped round: done
        row = next;
    }
}

void Hotkeys() {
    CurrentSubmenu = Closed;
    Frame();
    // The open key reopens the page just walked, where it was left; the next closes it.
    Tap(DefaultHotkey(settings::OpenCloseTrainer));
    Tap(DefaultHotkey(settings::OpenCloseTrainer));
    Waypoint = true;
    Tap(DefaultHotkey(settings::TeleportToWaypoint));
    Tap(DefaultHotkey(settings::WorldChanges));
    Hold(DefaultHotkey(settings::PlayNearestScenario), 5);
    Tap(DefaultHotkey(settings::StopNearestScenario));
    Tap(DefaultHotkey(settings::NoClip));
    HeldControl = kMoveForward;
    Frames(10);
    HeldControl = 0;
    LandFromFlight();
}

void Round(int round) {
    const bool odd = round % 2 == 1;
    Typing = odd;
    int place = 0;
    for (const PageEntry& entry : Pages()) {
        if (entry.page == nullptr) continue;
        // The world's own peds come and go from page to page.
        WorldPeds = (++place * 37) % 256;
        flat::SetPeds(WorldPeds);
        WalkPage(entry.id, odd);
        Hotkeys();
    }
    CurrentSubmenu = Closed;
    Sweep();
    Frames(60);  // the lists forget what went
}

std::uint64_t FramesWanted(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0 && argv[2][0] != '\0' &&
        std::strspn(argv[2], "0123456789") == std::strlen(argv[2]))
        return std::strtoull(argv[2], nullptr, 10);
    if (argc != 1) {
        std::fprintf(stderr, "usage: long_play [--frames N]  (%llu by default)\n",
                     static_cast<unsigned long long>(kHourOfFrames));
        std::exit(2);
    }
    return kHourOfFrames;
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t wanted = FramesWanted(argc, argv);
    // The figures leave out the game folder's paths, the only heap the driver holds.
    const std::int64_t beforeFolder = counters::LiveBytes();
    TempFolder game;
    const std::int64_t driverBytes = counters::LiveBytes() - beforeFolder;
    LoadSettings();
    BuildWorld();
    if (DllMain(nullptr, 1, nullptr) == 0 || flat::KeyboardHandler() == nullptr) {
        std::fprintf(stderr, "long_play: the trainer registered no keyboard handler\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    int round = 0;
    while (round < kWarmUpRounds) Round(++round);
    const std::uint64_t warmFrames = flat::Frames();
    const std::int64_t warmBytes = counters::LiveBytes() - driverBytes;
    // Whole pairs of rounds, so the end comes at the same point of the cycle.
    while (flat::Frames() < wanted || round % 2 != 0) Round(++round);
    const std::int64_t endBytes = counters::LiveBytes() - driverBytes;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    DllMain(nullptr, 0, nullptr);

    std::printf("long play: %d rounds, %llu frames (%.1f minutes at 60 a second) in %.1f s\n", round,
                static_cast<unsigned long long>(flat::Frames()), static_cast<double>(flat::Frames()) / 3600.0, seconds);
    std::printf("live heap bytes after warm-up (%d rounds, %llu frames): %lld\n", kWarmUpRounds,
                static_cast<unsigned long long>(warmFrames), static_cast<long long>(warmBytes));
    std::printf("live heap bytes at the end: %lld\n", static_cast<long long>(endBytes));
    std::printf(
        "created %llu peds and horses, %llu vehicles, %llu cash pickups; the trainer deleted %llu, the world took the "
        "rest\n",
        static_cast<unsigned long long>(Tally.peds), static_cast<unsigned long long>(Tally.vehicles),
        static_cast<unsigned long long>(Tally.pickups), static_cast<unsigned long long>(Tally.deleted));
    if (endBytes != warmBytes) {
        std::printf("the trainer's heap grew by %lld bytes\n", static_cast<long long>(endBytes - warmBytes));
        return 1;
    }
    return 0;
}
