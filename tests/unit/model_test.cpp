// The model change and movement style pages against the simulated world. One
// call of Frame is one frame of the page with the cursor on a row; a model that
// is already loaded needs no wait, so the change runs to its end here (the
// waits are in tests/host/model_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/peds.h"
#include "features/player/model.h"
#include "game_hash.h"
#include "hud.h"
#include "menu/menu_state.h"
#include "menu/text.h"
#include "menu_reset.h"
#include "menu_view.h"
#include "page_driver.h"
#include "sim_host.h"
#include "world.h"

namespace {

namespace native {
constexpr std::uint64_t NameHash = 0xFD340785ADF8CFB7, InImage = 0xD6F3B6D7716CFF8E, Request = 0xFA28FE3A6246FC30,
                        Loaded = 0x1283B8B89DD5D1B6, PlayerIndex = 0x217E9DC48139933D,
                        SetModel = 0xED40380076A31506, PlayerPed = 0x096275889B8E0EE0,
                        Outfit = 0x283978A15512B2FE, Release = 0x4AD96EF928BD4F9A, DeadEye = 0x95EE1DEE1DCD9070,
                        EagleEye = 0xA63FCAD3A6FEC6D2, EntityModel = 0xDA76A9F39210D365,
                        Stance = 0x923583741DC87BCE, Style = 0x89F5E7ADECCCB49C;
}  // namespace native

struct ModelPages : ::testing::Test, PageDriver {
    void SetUp() override {
        ModelCategoryChoice = MovementCategoryChoice = 0;
        ResetMenu(ChangeModel);
        host.SetFrameForTests(10); memo::ForgetAll();
    }
    void TearDown() override {
        ModelCategoryChoice = MovementCategoryChoice = 0;
        ResetMenu(Closed);
    }
    // One frame of the page with the cursor on `row`, a key let go just before.
    void Frame(void (*page)(), std::uint32_t row, std::optional<std::uint32_t> key = std::nullopt) {
        host.SetFrameForTests(host.Frame() + 1); memo::ForgetAll();
        PageRows(page, row, key);
    }
    // "John Marston" on the "Players" category: the page's third row.
    void ChooseJohn() {
        ModelCategoryChoice = 2;
        Frame(ChangeModelPage, 3, kNum5);
    }
};

constexpr std::uint32_t kJohn = sim::GameHash("player_three");

// Every position of the model change list: the rows are its category's run of
// the catalogue, in table order, after the category row.
TEST_F(ModelPages, EachCategoryListsItsModels) {
    const struct {
        const char* category;
        std::uint32_t rows;
        const char* first;
        const char* last;
    } cases[] = {
        {"Animals", 98, "Alligator 01", "Woodpecker 02"},
        {"Dogs", 14, "American Foxhound", "Street"},
        {"Players", 2, "Arthur Morgan", "John Marston"},
        {"Ambient Female", 59, "Armadillo Cholera Corpse", "Wapiti Townfolk"},
        {"Ambient Male", 132, "Armadillo Cholera Corpse", "Corpse"},
        {"Story", 290, "Abe", "Wrobel"},
        {"Van De Linde", 24, "Abigail", "Uncle"},
        {"Gang", 28, "Lemoyne Captive Males", "Ex Confeds Young 02"},
        {"Loan", 4, "Miner Males", "undertaker Males"},
        {"MBH", 3, "Rhodes Rancher Females", "Skinner Search Males"},
        {"MES", 12, "Abigail Males", "Sadie5 Males"},
        {"MSP", 37, "Bounty Hunter Females", "Winter Males"},
        {"RCES", 4, "Abigail Females", "Evelyn Miller Males"},
        {"Random Cutscene", 30, "Beau & Penelope Females", "Slave Catcher Males"},
        {"Random Encounter", 117, "Animal Attack Females", "Female Skeleton"},
        {"Shack", 2, "Missing Husband Males", "On The Run Males"},
        {"Service Females", 3, "Bwm Worker", "Map Worker"},
        {"Service Males", 59, "Blackwater Police", "Rac Rail Worker Young"},
        {"Unique Females", 20, "Bht Wife", "Czp Homestead Daughter"},
        {"Unique Males", 214, "Announcer", "Shack Starving Kid"},
    };
    ASSERT_EQ(std::size(cases), ModelChangeCategoryNames.size());
    for (std::int32_t position = 0; position < static_cast<std::int32_t>(std::size(cases)); ++position) {
        const auto& c = cases[position];
        SCOPED_TRACE(c.category);
        ModelCategoryChoice = position;
        Frame(ChangeModelPage, 1);
        EXPECT_EQ(OptionCount, c.rows + 1);
        const auto top = Labels();
        ASSERT_GE(top.size(), 2u);
        EXPECT_EQ(sim::CurrentName(hud.Drawn()), "Model Category") << "row 1, cut beside a long category: " << top[0];
        EXPECT_EQ(top[1], c.first);
        EXPECT_TRUE(hud.FindText(std::string("[ ") + c.category + " ]").has_value());
        Frame(ChangeModelPage, c.rows + 1);
        ASSERT_FALSE(Labels().empty());
        EXPECT_EQ(Labels().back(), c.last);
    }
}

TEST_F(ModelPages, MovementCategoriesListTheStancesOrTheStyles) {
    const struct {
        std::int32_t choice;
        std::uint32_t rows;
        const char* shown;
        const char* first;
        const char* last;
    } cases[] = {
        {0, 20, "Stance", "algie", "war_veteran"},
        {1, 51, "Style", "action", "very_drunk"},
        // A choice out of range, whatever wrote it, becomes the nearest one.
        {-4, 20, "Stance", "algie", "war_veteran"},
        {9, 51, "Style", "action", "very_drunk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        MovementCategoryChoice = c.choice;
        Frame(MovementStylePage, 1);
        EXPECT_EQ(OptionCount, c.rows + 1);
        const auto top = Labels();
        ASSERT_GE(top.size(), 2u);
        EXPECT_EQ(top[0], "Catagory");
        EXPECT_EQ(top[1], c.first);
        EXPECT_TRUE(hud.FindText(std::string("[ ") + c.shown + " ]").has_value());
        Frame(MovementStylePage, c.rows + 1);
        EXPECT_EQ(Labels().back(), c.last);
    }
    EXPECT_STREQ(StanceNames[13], "lost_Man");
    EXPECT_STREQ(StyleNames[46], "slightly drunk");
}

// The order of the change, mended: the name is tested before anything changes,
// the global is cleared before the request, and the outfit goes to the ped the
// player has after the change.
TEST_F(ModelPages, ModelChangeClearsTheGlobalLoadsAndDressesTheNewPed) {
    const int before = world.playerPed;
    host.Global(kModelChangeGlobal) = 77;
    std::optional<std::uint64_t> globalAtRequest;
    host.OnNative(native::Request, [&](sim::NativeCall& c) {  // the world's request, watching the global
        globalAtRequest = host.Global(kModelChangeGlobal);
        world.ModelOf(c.U32(0)).requestedAt = host.Frame();
    });

    ChooseJohn();

    EXPECT_EQ(FrameCalls({native::NameHash, native::InImage, native::Request, native::Loaded, native::PlayerIndex,
                          native::SetModel, native::PlayerPed, native::Outfit, native::Release, native::DeadEye,
                          native::EagleEye}),
              (std::vector<std::uint64_t>{native::NameHash, native::InImage, native::Request, native::Loaded,
                                          native::PlayerIndex, native::SetModel, native::PlayerPed, native::Outfit,
                                          native::Release, native::DeadEye, native::EagleEye}));
    EXPECT_EQ(host.CallsTo(native::NameHash).back().Text(0), "player_three");
    EXPECT_EQ(globalAtRequest, 0u);
    const auto request = host.CallsTo(native::Request).back();
    EXPECT_EQ(request.args, (std::vector<std::uint64_t>{kJohn, 1}));
    EXPECT_EQ(host.CallsTo(native::SetModel).back().args,
              (std::vector<std::uint64_t>{static_cast<std::uint64_t>(world.player), kJohn, 1}));

    ASSERT_NE(world.playerPed, before) << "the change gives the player a new ped";
    EXPECT_FALSE(world.Exists(before));
    EXPECT_EQ(world.Find(world.playerPed)->model, kJohn);
    EXPECT_EQ(world.Find(world.playerPed)->attributes["random outfits"], 1.0);
    EXPECT_EQ(host.CallsTo(native::Outfit).back().Int(0), world.playerPed);
    EXPECT_FALSE(world.ModelOf(kJohn).requestedAt.has_value()) << "released";
    EXPECT_TRUE(world.me.customDeadEye);
    EXPECT_TRUE(world.me.eagleEye);
    EXPECT_EQ(CurrentSubmenu, ChangeModel) << "no page change";
}

TEST_F(ModelPages, ModelNotInTheGameChangesNothing) {
    world.SetModel(kJohn, false, 0);
    host.Global(kModelChangeGlobal) = 77;
    const int before = world.playerPed;
    ChooseJohn();
    EXPECT_EQ(FrameCalls({native::InImage}).size(), 1u);
    EXPECT_TRUE(FrameCalls({native::Request, native::SetModel, native::Outfit, native::DeadEye, native::EagleEye})
                    .empty());
    EXPECT_EQ(host.Global(kModelChangeGlobal), 77u) << "the global is left as it was";
    EXPECT_EQ(world.playerPed, before);
    EXPECT_EQ(world.me.modelChanges, 0);
}

// With no such global in the game, the change goes on without writing it.
TEST_F(ModelPages, ModelChangeWithoutTheGlobal) {
    host.SetGlobalNull(kModelChangeGlobal);
    const int before = world.playerPed;
    ChooseJohn();
    EXPECT_EQ(FrameCalls({native::SetModel}).size(), 1u);
    ASSERT_NE(world.playerPed, before);
    EXPECT_EQ(world.Find(world.playerPed)->model, kJohn);
    EXPECT_EQ(world.Find(world.playerPed)->attributes["random outfits"], 1.0);
}

// The player and his ped are read by the row that acts only: a long category
// open for a frame asks for neither.
TEST_F(ModelPages, RowsReadThePlayerOnlyWhenChosen) {
    ModelCategoryChoice = 5;  // "Story", 290 rows
    Frame(ChangeModelPage, 150);
    EXPECT_EQ(OptionCount, 291u);
    EXPECT_TRUE(FrameCalls({native::PlayerPed, native::PlayerIndex}).empty());
    MovementCategoryChoice = 1;
    Frame(MovementStylePage, 20);
    EXPECT_TRUE(FrameCalls({native::PlayerPed, native::PlayerIndex, native::EntityModel}).empty());
}

// Stances and styles are Arthur's and John's: any other model reads the
// model and stops there.
TEST_F(ModelPages, MovementRowsActOnlyForThePlayerModels) {
    const struct {
        const char* model;
        std::int32_t choice;
        std::uint32_t row;
        const char* stance;  // what the ped has afterwards; nullptr for nothing set
        const char* style;
    } cases[] = {
        {"player_zero", 0, 15, "lost_Man", nullptr},
        {"PLAYER_THREE", 1, 48, nullptr, "slightly drunk"},
        {"player_three", 0, 2, "algie", nullptr},
        {"A_C_COW", 0, 2, nullptr, nullptr},
        {"A_C_DOGHUSKY_01", 1, 2, nullptr, nullptr},
        {"CS_dutch", 1, 52, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const int ped = world.Spawn(sim::EntityKind::Ped, sim::GameHash(c.model), {});
        world.playerPed = ped;
        MovementCategoryChoice = c.choice;
        ResetMenu(MovementStyle);
        Frame(MovementStylePage, c.row, kNum5);
        EXPECT_EQ(FrameCalls({native::EntityModel}).size(), 1u);
        const sim::Entity& e = *world.Find(ped);
        const auto set = [&](const char* what) {
            const auto it = e.texts.find(what);
            return it == e.texts.end() ? std::string("(none)") : it->second;
        };
        EXPECT_EQ(set("stance"), c.stance ? c.stance : "(none)");
        EXPECT_EQ(set("movement style"), c.style ? c.style : "(none)");
        EXPECT_EQ(FrameCalls({native::Stance, native::Style}).size(), c.stance || c.style ? 1u : 0u);
    }
}

}  // namespace
