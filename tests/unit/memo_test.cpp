// The per-frame memo of the game's answers: a question asked again is
// answered from it, until a call that may change the answer clears it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "host/natives/entity.h"
#include "host/natives/fire.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "host/natives/hud.h"
#include "host/natives/task.h"
#include "sim_host.h"

namespace {

// The simulated host logs calls under these numbers, and the tests count the log to see whether a
// question reached the game or was answered by the memo. A case asks, does something in between,
// then asks again inside one world pass; a second logged call means the kept answer was dropped.
// The memo lives outside the host, so it is emptied before counting starts.
constexpr std::uint64_t kExists = 0xD42BD6EB2E0F1677, kLooted = 0x8DE41E9902E85756, kHuman = 0xB980061DA992779D, kDead = 0x7D5B1F88E7504BBA, kType = 0xFF059E1E4C01E63C,
                        kPlayerPed = 0x096275889B8E0EE0, kSaddleHorse = 0xB48050D326E9A2F3,
                        kDamaged = 0x7B6E7BEC1143AC86;
// Two different handles, so that clearing one ped's answers can be told from clearing everybody's.
constexpr Ped kPed = 0x105, kOther = 0x106;

TEST(AnswerMemo, AQuestionIsAskedAgainOnlyAfterACallThatMayChangeItsAnswer) {
    // A row with askedAgain false guards against clearing too much, one with true against a stale
    // answer. The text colour row passes 0x105, or 261, as its first argument: a number equal to a
    // handle must not clear that ped's answers. Asking with another argument also displaces an
    // answer, as the rows for damage by another entity and for another player show.
    const struct {
        const char* what;
        std::uint64_t question;
        std::function<void()> ask;
        std::function<void()> between;
        bool askedAgain;
    } cases[] = {
        {"existence, nothing between", kExists, [] { DoesEntityExist(kPed); }, [] {}, false},
        {"existence, the ped acted on", kExists, [] { DoesEntityExist(kPed); },
         [] { SetEntityHealth(kPed, 0, 0); }, true},
        {"existence, another ped acted on", kExists, [] { DoesEntityExist(kPed); },
         [] { SetEntityHealth(kOther, 0, 0); }, false},
        {"existence, the ped's scale set", kExists, [] { DoesEntityExist(kPed); }, [] { SetPedScale(kPed, 2.0f); },
         false},
        {"existence, the ped pushed", kExists, [] { DoesEntityExist(kPed); },
         [] { ApplyForceToEntity(kPed, 1, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0); }, false},
        {"looted state, set", kLooted, [] { FullyLootedState(kPed); }, [] { SetFullyLooted(kPed, 0); }, true},
        {"type, the looted state set", kType, [] { PedType(kPed); }, [] { SetFullyLooted(kPed, 0); }, false},
        {"damage, the last damage cleared", kDamaged, [] { HasBeenDamagedBy(kPed, 1, 1, 1); },
         [] { ClearLastDamageEntity(kPed); }, true},
        {"humanity, the last damage cleared", kHuman, [] { IsPedHuman(kPed); }, [] { ClearLastDamageEntity(kPed); },
         false},
        {"existence, a text colour whose red is the handle", kExists, [] { DoesEntityExist(kPed); },
         [] { SetTextColourNative(kPed, 0, 0, 255); }, false},
        {"existence, the ped deleted", kExists, [] { DoesEntityExist(kPed); },
         [] {
             // DeleteEntity takes a pointer, so it gets a local copy of the constant handle.
             Entity h = kPed;
             DeleteEntity(&h);
         },
         true},
        {"death, an explosion", kDead, [] { IsEntityDead(kPed); }, [] { AddOwnedExplosion(1, 0, 0, 0, 2, 1, 1, 0, 1); },
         true},
        {"damage, an explosion", kDamaged, [] { HasBeenDamagedBy(kPed, 1, 1, 1); },
         [] { AddOwnedExplosion(1, 0, 0, 0, 2, 1, 1, 0, 1); }, true},
        {"damage, by another entity", kDamaged, [] { HasBeenDamagedBy(kPed, 1, 1, 1); },
         [] { HasBeenDamagedBy(kPed, 2, 1, 1); }, true},
        {"type, an explosion", kType, [] { PedType(kPed); }, [] { AddOwnedExplosion(1, 0, 0, 0, 2, 1, 1, 0, 1); },
         false},
        {"type, a model change", kType, [] { PedType(kPed); }, [] { SetPlayerModel(0, 1, 0); }, true},
        {"player's ped, his scale set", kPlayerPed, [] { PlayerPed(); }, [] { SetPedScale(PlayerPed(), 1.0f); }, false},
        {"player's ped, his tasks cleared at once", kPlayerPed, [] { PlayerPed(); },
         [] { ClearPedTasksImmediately(kPed, 1, 1); }, true},
        {"player's horse, nothing between", kSaddleHorse, [] { SaddleHorseOf(0); }, [] {}, false},
        {"player's horse, into a vehicle", kSaddleHorse, [] { SaddleHorseOf(0); },
         [] { SetPedIntoVehicle(kPed, kOther, -1); }, true},
        {"player's horse, a teleport", kSaddleHorse, [] { SaddleHorseOf(0); },
         [] { SetEntityCoords(kPed, 1, 2, 3, 0, 0, 0, 0); }, true},
        {"player's horse, another player", kSaddleHorse, [] { SaddleHorseOf(0); }, [] { SaddleHorseOf(1); }, true},
    };
    for (const auto& c : cases) {
        sim::Host host;
        // A new host does not empty the memo; without this an answer from the preceding case could
        // serve the first question.
        memo::ForgetAll();
        // Must stay alive over both questions: a ped's answers are not kept outside a pass, and
        // the rows expecting no second call would fail.
        const memo::WorldPass pass;
        c.ask();
        c.between();
        // Counted after the step in between, because that step may ask the same question itself,
        // as PlayerPed() does inside the scale row.
        const std::size_t before = host.CallsTo(c.question).size();
        c.ask();
        EXPECT_EQ(host.CallsTo(c.question).size() - before, c.askedAgain ? 1u : 0u) << c.what;
    }
}

// The counts run on through the test: two calls outside the pass, then one more for the two
// questions inside it, which makes three.
TEST(AnswerMemo, AHandlesQuestionsAreKeptOnlyWithinAWorldPass) {
    sim::Host host;
    memo::ForgetAll();
    DoesEntityExist(kPed);
    DoesEntityExist(kPed);
    EXPECT_EQ(host.CallsTo(kExists).size(), 2u) << "outside a pass, every question goes to the game";
    {
        const memo::WorldPass pass;
        DoesEntityExist(kPed);
        DoesEntityExist(kPed);
    }
    EXPECT_EQ(host.CallsTo(kExists).size(), 3u) << "within one, asked once";
    // The pass has ended with its block, so these two questions are asked outside one and still
    // cost a single call.
    PlayerPed();
    PlayerPed();
    EXPECT_EQ(host.CallsTo(kPlayerPed).size(), 1u) << "the player's answers are kept everywhere";
}

}  // namespace
