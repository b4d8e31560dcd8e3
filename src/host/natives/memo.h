#pragma once
// What the game answered in this frame, so that a question already asked is
// not asked again. The questions kept: about a handle, whether it exists, its
// looted state, its ped type, whether it is human, dead, or damaged by an
// entity; about the player, his index, his ped and his saddle horse.
//
// What clears what (a new feature adds its calls to this list):
// - a wait (the frame's own, the dark-screen moves, the on-screen keyboard's,
//   the spawning waits: every wait goes through FrameWait) clears everything:
//   the game runs in between;
// - every call of ours that acts on a handle (a void native whose first
//   argument is a handle, or the address of one) clears that handle's
//   answers, before the call; a creation clears the new handle's;
// - except the calls that change none of a handle's answers, made through
//   NativeInvokeKeeping: a ped's scale, quality and pelt cleanliness, an
//   entity's collision, a force (what a push does, a fall or a death, plays
//   out in the game's step, after the wait that clears everything), and the
//   calls whose first argument is no handle (text, controls, the player's
//   index); and those that change one: clearing the last damage clears
//   whether it was damaged, setting the looted state the looted state;
// - a model change clears everything (the player gets a new ped; the world
//   around him may be rebuilt);
// - mounting or leaving a horse or a vehicle (SetPedIntoVehicle), a teleport
//   (SetEntityCoords, SetEntityCoordsNoOffset), clearing a ped's tasks at once
//   (it can dismount him), deleting or releasing an entity (it may be his
//   horse) clear the player's answers;
// - an explosion, a fire, a lightning strike or a bullet clears, for every
//   handle, whether it is dead and whether it was damaged: they can kill and
//   hurt anyone; its type, humanity, existence and looted state stay.
// The player and his ped are thus read afresh whenever something could have
// changed them, and answered from here otherwise.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace memo {

enum Known : std::uint8_t { Exists = 1, Looted = 2, Type = 4, Human = 8, Dead = 16, Damaged = 32 };
inline constexpr std::uint8_t kHarm = Dead | Damaged;
inline constexpr std::uint8_t kEverything = 0xff;

struct PlayerAnswers {
    bool indexKnown = false, pedKnown = false, horseKnown = false;
    std::int32_t index = 0, ped = 0, horse = 0, horseOf = 0;
};

// Direct-mapped by the handle's low bits (a collision only costs a question),
// one array a kind of answer, so a question touches only what it needs and
// forgetting everything is clearing one small array.
inline constexpr std::size_t kSlots = 1024;
struct State {
    std::int32_t handle[kSlots] = {};
    std::uint8_t known[kSlots] = {};  // which answers the slot holds, by Known's bits
    std::uint8_t truth[kSlots] = {};  // the yes-or-no answers, by the same bits
    std::int32_t type[kSlots] = {};
    std::uint64_t looted[kSlots] = {};
    std::int32_t damagedBy[kSlots] = {};  // whom "damaged" was asked about
    std::int64_t damagedP2[kSlots] = {}, damagedP3[kSlots] = {};
    PlayerAnswers player;
    int passes = 0;  // world passes running
};
inline State Memo;

// Questions about a handle repeat where every ped of the world is asked by
// pass after pass (the loot passes, the world cheats); elsewhere each is
// asked once a frame (pruning our own lists), and going straight to the game
// costs less than remembering. So a handle's answers are kept and used only
// while a world pass runs. Clearing never stops: an answer kept in one pass
// is still cleared by whatever happens before the next.
struct WorldPass {
    WorldPass() { ++Memo.passes; }
    ~WorldPass() { --Memo.passes; }
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;
};
inline bool InWorldPass() { return Memo.passes != 0; }

inline std::size_t SlotOf(std::int32_t handle) { return static_cast<std::uint32_t>(handle) & (kSlots - 1); }
[[gnu::always_inline]] inline bool Holds(std::size_t slot, std::int32_t handle, std::uint8_t which) {
    return Memo.handle[slot] == handle && (Memo.known[slot] & which) != 0;
}
// The slot made the handle's (another handle's answers dropped) and marked
// as holding `which`.
[[gnu::always_inline]] inline void Take(std::size_t slot, std::int32_t handle, std::uint8_t which) {
    if (Memo.handle[slot] != handle) {
        Memo.handle[slot] = handle;
        Memo.known[slot] = 0;
    }
    Memo.known[slot] |= which;
}

inline void ForgetPlayer() { Memo.player.indexKnown = Memo.player.pedKnown = Memo.player.horseKnown = false; }
inline void Forget(std::int32_t handle, std::uint8_t which = kEverything) {
    const std::size_t slot = SlotOf(handle);
    if (Memo.handle[slot] == handle) Memo.known[slot] &= static_cast<std::uint8_t>(~which);
}
inline void ForgetAll() {
    std::memset(Memo.known, 0, sizeof Memo.known);
    ForgetPlayer();
}
inline void ForgetHarm() {
    for (std::uint8_t& k : Memo.known) k &= static_cast<std::uint8_t>(~kHarm);
}

// A void native's first argument, when it is a handle or a handle's address.
inline void ActsOn() {}
template <typename First, typename... Rest>
void ActsOn(First first, Rest...) {
    if constexpr (std::is_same_v<First, std::int32_t>) Forget(first);
    else if constexpr (std::is_same_v<First, std::int32_t*>) {
        if (first != nullptr) Forget(*first);
    }
}

// A yes-or-no answer kept in its slot, under the question's bit.
inline void KeepTruth(std::size_t slot, std::uint8_t which, bool answer) {
    Memo.truth[slot] = static_cast<std::uint8_t>(answer ? Memo.truth[slot] | which : Memo.truth[slot] & ~which);
}

// A yes-or-no question about a handle: from the memo, or asked once and kept.
template <typename Ask>
[[gnu::always_inline]] inline bool RememberedTruth(std::int32_t handle, Known which, Ask ask) {
    if (!InWorldPass()) return ask();
    const std::size_t slot = SlotOf(handle);
    if (Holds(slot, handle, which)) return (Memo.truth[slot] & which) != 0;
    const bool answer = ask();
    Take(slot, handle, which);
    KeepTruth(slot, which, answer);
    return answer;
}

// A question with a value for its answer, kept in `values`.
template <typename T, typename Ask>
[[gnu::always_inline]] inline T Remembered(std::int32_t handle, Known which, T (&values)[kSlots], Ask ask) {
    if (!InWorldPass()) return ask();
    const std::size_t slot = SlotOf(handle);
    if (Holds(slot, handle, which)) return values[slot];
    const T answer = ask();
    Take(slot, handle, which);
    values[slot] = answer;
    return answer;
}

// Whether a handle was damaged by an entity: kept with whom it was asked
// about.
template <typename Ask>
[[gnu::always_inline]] inline bool RememberedDamage(std::int32_t handle, std::int32_t by, std::int64_t p2,
                                                   std::int64_t p3, Ask ask) {
    if (!InWorldPass()) return ask();
    const std::size_t slot = SlotOf(handle);
    if (Holds(slot, handle, Damaged) && Memo.damagedBy[slot] == by && Memo.damagedP2[slot] == p2 &&
        Memo.damagedP3[slot] == p3)
        return (Memo.truth[slot] & Damaged) != 0;
    const bool answer = ask();
    Take(slot, handle, Damaged);
    KeepTruth(slot, Damaged, answer);
    Memo.damagedBy[slot] = by;
    Memo.damagedP2[slot] = p2;
    Memo.damagedP3[slot] = p3;
    return answer;
}

// A question about the player: from the memo, or asked once and kept.
template <typename Ask>
[[gnu::always_inline]] inline std::int32_t RememberedOfPlayer(bool PlayerAnswers::*known,
                                                             std::int32_t PlayerAnswers::*field, Ask ask) {
    PlayerAnswers& p = Memo.player;
    if (p.*known) return p.*field;
    p.*field = ask();
    p.*known = true;
    return p.*field;
}

}  // namespace memo
