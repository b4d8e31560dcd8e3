// The whole trainer over a busy world for 600 frames, every switch on: peds
// die, spawn and go, the player rides, shoots, dismounts, takes a wagon and is
// teleported. The world it leaves (every entity's values, the forces applied,
// the player's own) must stay what it was when the golden dump was made: a
// change in how the trainer asks the game may never change what it does.
// DUSTVEIL_RECORD_WORLD=1 writes the dump anew, for a change meant as such.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "features/horse/horse.h"
#include "features/player/player.h"
#include "features/teleport/teleport.h"
#include "features/weapons/weapons.h"
#include "features/world/world.h"
#include "game_hash.h"
#include "host/host_api.h"
#include "host/keys.h"
#include "host/main_loop.h"
#include "host/composition.h"
#include "settings/layout.h"
#include "sim_host.h"
#include "temp_folder.h"
#include "world.h"

namespace {

// Scripted events below are tied to frame numbers up to 521, so a smaller count would drop some of
// them. Any change here alters the dump and needs a new recording.
constexpr int kFrames = 600;
// Written into the "ped type" attribute by Mix::Set. Horses and deer both get the animal value.
constexpr int kHumanType = 4, kAnimalType = 28;
constexpr std::uint32_t kF12 = 0x7B;

// The switches no settings key holds.
bool* const kUnstoredSwitches[] = {&CashDrop,     &LightningAmmo, &FireAmmo,      &ExplosiveAmmo, &TeleportGun,
                                   &ShrinkRay,    &RapidFire,     &KnockOffHatGun, &HorseSuperJump, &WorldChanges,
                                   &PauseClock,   &FreezeWeather, &HideHudAll,    &HideMiniMap,   &HideCrosshair,
                                   &DisableGuarmaSniper, &GiantPeds, &TinyPeds,   &PedsRiseUp};

// Builds the settings file from the settings table itself, so a Bool setting added to the Toggles
// section is switched on here without an edit, and may then change the dump.
std::string EveryStoredSwitchOn() {
    std::string text = "[Toggles]\n";
    for (const Setting& s : AllSettings())
        if (s.kind == SettingKind::Bool && std::string(s.section) == section::Toggles)
            text += std::string(s.key) + "=True\n";
    return text;
}

// Spawns the entities and hands out their places. It holds the world by reference, so the world
// must outlive it, and `made` decides where the next entity stands.
struct Mix {
    sim::World& world;
    int made = 0;

    // Fills a 16 by 16 grid, 4 units apart, from -30 to 30 on both axes: count 0 gives (-30, -30),
    // count 17 gives (-26, -26). After 256 places the grid starts over, so count 256 is (-30, -30)
    // again.
    sim::Vec3 Spot() {
        const int i = made++;
        return {static_cast<float>((i % 16) * 4 - 30), static_cast<float>((i / 16) % 16 * 4 - 30), 0.0f};
    }
    int Human(bool dead, bool damaged, bool looted) {
        const int h = world.Spawn(sim::EntityKind::Ped, sim::GameHash("a_m_m_valfarmer_01"), Spot());
        Set(h, kHumanType, true, dead, damaged, looted);
        return h;
    }
    // Any kind other than Horse gets the deer model. The kind does not affect the attributes, so a
    // horse also counts as an animal that is not human.
    int Animal(sim::EntityKind kind, bool dead, bool damaged, bool looted) {
        const int h = world.Spawn(kind, sim::GameHash(kind == sim::EntityKind::Horse ? "a_c_horse_morgan_bay" : "a_c_deer_01"),
                                  Spot());
        Set(h, kAnimalType, false, dead, damaged, looted);
        return h;
    }
    // The handle must belong to an entity that exists, because the result of Find is used without
    // a check. Kill comes last, so a dead entity ends with health 0.
    void Set(int h, int type, bool human, bool dead, bool damaged, bool looted) {
        sim::Entity* e = world.Find(h);
        e->attributes["ped type"] = type;
        e->attributes["human"] = human ? 1 : 0;
        e->attributes["damaged by player"] = damaged ? 1 : 0;
        e->attributes["loot state"] = looted ? 1 : 0;
        if (dead) Kill(*e);
    }
    // Sets the flag and the health together so that the two agree. It is static because the frame
    // loop also kills entities that it only has by handle.
    static void Kill(sim::Entity& e) {
        e.dead = true;
        e.attributes["health"] = 0;
    }
};

// The game's world: the player riding his horse with a revolver in hand, 170
// humans (24 dead, 12 riding, 16 in wagons), 30 horses, 55 other animals (15
// dead) and 12 wagons.
void BuildWorld(sim::World& world, std::vector<int>& others) {
    // This Mix hands out 267 places (12 wagons, 30 horses, 170 humans, 55 animals), so the last 11
    // entities share places with the first 11. The order of the spawns fixes who stands where.
    Mix mix{world};
    world.Place(world.playerPed, {0, 0, 0});
    world.Mount(world.playerPed, world.GiveSaddleHorse({0, 0, 0}));
    world.HoldWeapon(world.playerPed, sim::GameHash("WEAPON_REVOLVER_CATTLEMAN"));
    std::vector<int> wagons, horses;
    for (int i = 0; i < 12; ++i) wagons.push_back(world.Spawn(sim::EntityKind::Vehicle, sim::GameHash("wagon02x"), mix.Spot()));
    // Horses 0, 4, 8 and so on up to 28 are marked as damaged by the player, eight in all, though
    // every one of them is alive.
    for (int i = 0; i < 30; ++i) horses.push_back(mix.Animal(sim::EntityKind::Horse, false, i % 4 == 0, false));
    for (int i = 0; i < 170; ++i) {
        const bool dead = i < 24;
        // Only the dead can be damaged or looted: of the 24, every second one is damaged (12) and
        // every third is looted (8), so all four combinations occur.
        const int h = mix.Human(dead, dead && i % 2 == 0, dead && i % 3 == 0);
        // Humans 24 to 35 ride horses 0 to 11, which leaves 18 of the herd without a rider.
        if (i >= 24 && i < 36) world.Mount(h, horses[i - 24]);
        // Humans 36 to 47 take one wagon each with -1, then 48 to 51 join wagons 0 to 3 with 0,
        // since (48 - 36) % 12 is 0 again.
        if (i >= 36 && i < 52) world.EnterVehicle(h, wagons[(i - 36) % 12], (i - 36) < 12 ? -1 : 0);
        others.push_back(h);
    }
    for (int i = 0; i < 55; ++i) others.push_back(mix.Animal(sim::EntityKind::Ped, i < 15, i % 3 == 0, i % 5 == 0));
    // The wagons and the player's own horse stay out of `others`, so the frame loop never picks
    // them to die or leave. The order of this list matters too, as the loop picks from it by
    // index.
    for (int h : horses) others.push_back(h);
}

// Six significant digits, so 1/3 prints as 0.333333 and a difference beyond the sixth digit does
// not show in the dump. Even an exponent form such as -1.23457e+308 fits the buffer.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}
std::string Point(const sim::Vec3& p) { return Number(p.x) + "," + Number(p.y) + "," + Number(p.z); }

// Everything the trainer can have changed, one line an entity, then the player.
std::string Dump(sim::World& world) {
    std::ostringstream out;
    for (const auto kind : {sim::EntityKind::Ped, sim::EntityKind::Horse, sim::EntityKind::Vehicle, sim::EntityKind::Object,
                            sim::EntityKind::Pickup}) {
        for (const sim::Entity* e : world.All(kind)) {
            out << "entity " << e->handle << " kind " << static_cast<int>(e->kind) << " model " << e->model << " at "
                << Point(e->position) << " heading " << Number(e->heading) << " dead " << e->dead << " scale "
                << Number(e->scale) << " mount " << e->mount << " vehicle " << e->vehicle << " seat " << e->seat
                << " released " << e->noLongerNeeded << " group " << e->group << " task '" << e->task << "'";
            for (const auto& [name, value] : e->attributes) out << " [" << name << "=" << Number(value) << "]";
            for (const auto& [name, value] : e->texts) out << " [" << name << "='" << value << "']";
            // Looked up with find, so that writing the dump adds no empty entry to the world it
            // describes.
            const auto forces = world.forces.find(e->handle);
            if (forces != world.forces.end() && !forces->second.empty()) {
                sim::Vec3 sum;
                for (const sim::Force& f : forces->second) {
                    sum.x += f.force.x;
                    sum.y += f.force.y;
                    sum.z += f.force.z;
                }
                // A push repeated over many frames is condensed to its count, its sum and the
                // first and last frame, so an effect that starts late or pushes once too often
                // still shows.
                out << " forces " << forces->second.size() << " sum " << Point(sum) << " first "
                    << forces->second.front().frame << " last " << forces->second.back().frame;
            }
            out << "\n";
        }
    }
    const sim::PlayerState& me = world.me;
    out << "player ped " << world.playerPed << " horse " << world.playerHorse << " invincible " << me.invincible
        << " stamina " << Number(me.stamina) << " dead eye " << Number(me.deadEye) << " cores " << me.cores[0] << ","
        << me.cores[1] << "," << me.cores[2] << " noise " << Number(me.noise) << "," << Number(me.sneakingNoise)
        << " scent " << Number(me.scent) << " recharge " << Number(me.healthRecharge) << " ignored "
        << me.everyoneIgnores << " eagle eye " << me.infiniteEagleEye << " cash " << me.cashCents << " super jump "
        << me.superJumpFrame << " models " << me.modelChanges << " wanted " << Number(me.wantedMultiplier) << ","
        << me.wantedScore << "," << me.bounty << "\n";
    // Fires, lightning, bullets and screen events go in by number only, while each explosion gets
    // a line of its own below.
    out << "world explosions " << world.explosions.size() << " fires " << world.fires.size() << " lightning "
        << world.lightning.size() << " bullets " << world.bullets.size() << " waypoint " << world.waypoint.has_value()
        << " weather " << world.weather << " frozen " << world.weatherFrozen << " wind " << Number(world.windSpeed)
        << " hidden hud " << world.hiddenHud.size() << " screen events " << world.screen.size() << "\n";
    for (const sim::Explosion& x : world.explosions)
        out << "explosion " << x.frame << " " << x.owner << " " << Point(x.at) << " " << x.type << "\n";
    return out.str();
}

// Binary mode returns the bytes as they were written, with no line ending translated. A file that
// cannot be opened gives an empty string, which the test takes to mean that the recording is
// missing.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The last two flags change together: both 0 for a press, both 1 for a release.
void Key(std::uint32_t key, bool up) { KeyboardHandler(key, 1, 0, 0, 0, up ? 1 : 0, up ? 1 : 0); }

TEST(WorldEquivalence, SixHundredBusyFramesLeaveTheWorldAsRecorded) {
    TempFolder game;
    game.Write("Dustveil.ini", EveryStoredSwitchOn());
    LoadSettings();
    // The settings file cannot turn these on, so they are set by hand once it is loaded.
    for (bool* on : kUnstoredSwitches) *on = true;
    sim::Host host;
    host.SetStrictNatives(true);
    host.SetRecording(false);
    sim::World world{host};
    std::vector<int> others;
    BuildWorld(world, others);
    // Starts at count 300, past the 267 places used above; the first newcomer therefore stands at
    // (18, -22).
    Mix newcomers{world, 300};
    scriptRegister(nullptr, ScriptMainLoop);

    // Every choice in the loop follows from the frame number and the length of `others`, with
    // nothing random, so each run makes the same picks. Moving one of these steps before another
    // changes later picks and so the dump.
    for (int f = 1; f <= kFrames; ++f) {
        if (f % 7 == 0) {  // someone dies at the player's hand, now and then lootable
            for (std::size_t i = 0; i < others.size(); ++i) {
                // Starts at a place that depends on the frame and goes on to the first one still
                // alive, so at most one dies. In frame 7 the search begins at 35 of 255.
                sim::Entity* e = world.Find(others[(f * 5 + i) % others.size()]);
                if (e == nullptr || e->dead) continue;
                Mix::Kill(*e);
                e->attributes["damaged by player"] = 1;
                e->attributes["loot state"] = f % 3 == 0 ? 1 : 0;
                break;
            }
        }
        // Frame 22 brings a living human, frame 11 a living damaged deer, frame 33 a dead one that
        // is also looted.
        if (f % 11 == 0)
            others.push_back(f % 22 == 0 ? newcomers.Human(false, false, false)
                                         : newcomers.Animal(sim::EntityKind::Ped, f % 33 == 0, true, f % 3 == 0));
        if (f % 13 == 0) {  // someone leaves the area
            // In frame 13 one newcomer has already made the list 256 long, so index 91 leaves. The
            // handle goes from the world and from the list, which keeps it out of later picks.
            const std::size_t at = (f * 7) % others.size();
            world.Remove(others[at]);
            others.erase(others.begin() + static_cast<long>(at));
        }
        if (f % 9 == 0) {  // the player fires at someone
            // The chosen handle may no longer have an entity; the shot is then fired without a
            // point to hit.
            const sim::Entity* target = world.Find(others[(f * 3) % others.size()]);
            world.Shoot(target != nullptr ? std::optional<sim::Vec3>(target->position) : std::nullopt);
        }
        world.me.gait = f % 50 < 25 ? sim::Gait::Running : sim::Gait::Walking;
        if (f == 150) world.Mount(world.playerPed, 0);
        if (f == 250) world.Mount(world.playerPed, world.playerHorse);
        if (f == 320) world.EnterVehicle(world.playerPed, world.All(sim::EntityKind::Vehicle).front()->handle, 0);
        // Ends the wagon ride by clearing the field directly on the player's ped.
        if (f == 380) world.Find(world.playerPed)->vehicle = 0;
        if (f == 450) world.waypoint = sim::Vec3{100, 200, 0};  // taken at once: the automatic teleport is on
        if (f == 520) {
            world.waypoint = sim::Vec3{-50, 80, 0};
            Key(kF12, false);
        }
        // Let go one frame after the press, so that the main loop runs one whole frame in between.
        if (f == 521) Key(kF12, true);
        // Runs after all the changes above, so the trainer meets them in the same frame in which
        // they were made.
        host.RunFrames(1);
    }
    // Taken before the clean-up, so that switching everything off cannot alter the text that is
    // compared.
    const std::string dump = Dump(world);

    scriptUnregister(nullptr);
    // The switches are globals that outlive this test. They go back here, ahead of the skip and
    // the asserts, because each of those can leave the function early.
    for (bool* on : kUnstoredSwitches) *on = false;
    game.Write("Dustveil.ini", "");
    LoadSettings();

    const std::string golden = std::string(DUSTVEIL_TEST_DATA) + "/world-equivalence/world.txt";
    if (const char* record = std::getenv("DUSTVEIL_RECORD_WORLD"); record != nullptr && std::string(record) == "1") {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the skip returns.
        std::ofstream(golden, std::ios::binary) << dump;
        GTEST_SKIP() << "recorded " << golden;
    }
    const std::string expected = Read(golden);
    ASSERT_FALSE(expected.empty()) << golden << " is missing";
    // Line by line, so a difference names the entity.
    std::istringstream got(dump), want(expected);
    std::string a, b;
    // Stops at the first line that differs. A dump that is too short fails inside the loop, one
    // that is too long only at the check after it.
    for (int line = 1; std::getline(want, b); ++line) {
        ASSERT_TRUE(std::getline(got, a)) << "the dump ends before line " << line;
        ASSERT_EQ(a, b) << "line " << line;
    }
    EXPECT_FALSE(std::getline(got, a)) << "the dump has more lines than recorded: " << a;
}

}  // namespace
