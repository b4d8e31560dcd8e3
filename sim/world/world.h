#pragma once
// A small game world for the trainer to act on: entities with handles, the
// player with ped and horse, models that load over frames, the camera, the map
// waypoint and screen transitions. Natives are answered, by game area, from the
// files beside this one; feature areas add theirs as they need them.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "records.h"

namespace sim {

class Host;

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

enum class EntityKind { Ped, Horse, Vehicle, Object, Pickup };

enum class Gait { Still, Walking, Running, Sprinting };

struct Entity {
    int handle = 0;
    EntityKind kind = EntityKind::Ped;
    std::uint32_t model = 0;
    Vec3 position;
    float heading = 0;
    bool dead = false;
    int seats = 0;  // a vehicle's seats, the driver's included
    int seat = 0;   // the seat a ped has in its vehicle: -1 the driver's, then 0 up
    float scale = 1.0f;
    // Set through World::Mount and World::EnterVehicle, which keep the
    // world's list of riders: a removal clears only the riders' references.
    int mount = 0;    // the horse a ped rides
    int vehicle = 0;  // the vehicle a ped uses
    // Released by a "no longer needed" native: the game may clean it up, but
    // it stays until something deletes it.
    bool noLongerNeeded = false;
    std::uint32_t relationshipGroup = 0;  // a hash; 0 for none
    int group = 0;                        // the group it is a member of; 0 for none
    std::string task;                     // the task given last ("wander", "combat 256", ...); empty for none
    // Anything a feature area sets on an entity and a test reads back.
    std::map<std::string, double> attributes;
    // The same for values given as text ("stance", "movement style").
    std::map<std::string, std::string> texts;
    // How a ped other than the player moves (the player's own is in PlayerState).
    Gait gait = Gait::Still;
    bool jumping = false;
    bool falling = false;
};

// The two model tests answer separately, so that each can reject on its own.
struct Model {
    bool valid = true;    // in the game's image (IS_MODEL_IN_CDIMAGE); one that is not never loads
    bool vehicle = true;  // passes the vehicle page's second model test (0x392C8D8E07B70EFC)
    int loadFrames = 0;   // frames from the first request until loaded; -1: never
    std::optional<std::uint64_t> requestedAt;
};

struct AnimDict {
    std::optional<int> loadFrames;  // unset: the world's animDictLoadFrames; -1: never
    std::optional<std::uint64_t> requestedAt;
};

// One APPLY_FORCE_TO_ENTITY call, as the trainer gave it.
struct Force {
    std::uint64_t frame;
    int flags;  // the force type
    Vec3 force, offset;
    int bone;
    bool directionRelative, ignoreUpVector, forceRelative, p12, p13;
    bool operator==(const Force&) const = default;
};

// What the player's own natives set and report.
struct PlayerState {
    Gait gait = Gait::Still;
    bool jumping = false;
    std::uint32_t weaponInHand = 0xA2719263;  // WEAPON_UNARMED
    bool invincible = false;
    float stamina = 50.0f;
    float deadEye = 50.0f;
    int cores[3] = {50, 50, 50};
    float overpowerSeconds[3] = {0, 0, 0};
    int attributeRanks[3] = {0, 0, 0};
    int deadEyeAbilityLevel = 1;
    std::int64_t cashCents = 0;
    float noise = 1.0f, sneakingNoise = 1.0f, scent = 1.0f, healthRecharge = 1.0f;
    bool everyoneIgnores = false;
    bool infiniteEagleEye = false;
    bool customDeadEye = false;  // what the model change switches on
    bool eagleEye = false;
    int modelChanges = 0;        // each one gives the player a new ped
    std::uint64_t superJumpFrame = 0;  // the last frame super jump was set for
    std::map<std::uint32_t, bool> gearWorn;  // by category hash; the satchel and holster start worn
    // The law
    float wantedMultiplier = 1.0f;
    int wantedScore = 0;
    int bounty = 0;
};

// The ground under (x, y) as a probe from height z finds it: its height, or
// nothing when the probe finds no ground (the area is not loaded).
using GroundFn = std::function<std::optional<float>(float x, float y, float z)>;
// Ground at `height` everywhere, found by a probe from any height at or above `fromZ`.
GroundFn GroundBelow(float fromZ, float height);
// Ground at `height` that only a probe from exactly `fromZ` finds.
GroundFn GroundFoundOnlyFrom(float fromZ, float height);
// No probe ever finds the ground.
GroundFn NoGround();

// What a ped's weapons carry beyond the weapon attributes ("weapon HASH",
// "weapon in hand"). The object in hand keeps its wear in the attributes
// "degradation", "dirt", "soot" and "damage".
struct PedWeapons {
    std::map<std::uint32_t, int> ammoByType;  // ammunition hash -> count
    int object = 0;                           // the weapon object in hand, 0 for none
    bool infiniteAmmo = false;
    bool noReload = false;
};

// What shots and special guns left in the world, in the order they happened.
struct Explosion {
    std::uint64_t frame;
    int owner;
    Vec3 at;
    int type;
};
struct Fire {
    std::uint64_t frame;
    Vec3 at;
    int entity;  // the entity set alight; 0 for a fire started at a point
};
struct Lightning {
    std::uint64_t frame;
    Vec3 at;
};
struct Bullet {
    std::uint64_t frame;
    Vec3 from, to;
    std::uint32_t weapon;
    int owner;
};

// What a ped is doing, as the task natives set it. A new task replaces the
// one before; clearing the ped's tasks ends it.
struct PedActivity {
    std::uint32_t scenario = 0;    // hash of the scenario playing; 0 for none
    std::string dictionary, clip;  // the clip playing; empty for none
    std::uint32_t emote = 0;       // hash of the emote playing; 0 for none
    bool Idle() const { return scenario == 0 && clip.empty() && emote == 0; }
};

// A place in the world where a scenario can be played.
struct ScenarioPoint {
    Vec3 at;
    std::uint32_t scenario = 0;
};

struct ScreenEvent {
    std::uint64_t frame;
    std::string what;  // "fade out 200", "loading screen TEXT", "fade in 2000", ...
};

class World {
public:
    explicit World(Host& host);

    Host& host() { return host_; }

    // Entities. Handles count up and are never handed out twice, unless
    // ReuseHandles is on (then the lowest free handle comes back). Creating or
    // removing one costs the same however many there are (a long session with
    // Cash Drop on makes a pickup a frame), and the host's ped and vehicle
    // lists stay in handle order.
    int Spawn(EntityKind kind, std::uint32_t model, Vec3 position, float heading = 0);
    Entity* Find(int handle);
    const Entity* Find(int handle) const;
    bool Exists(int handle) const { return Find(handle) != nullptr; }
    void Remove(int handle);
    void ReuseHandles(bool on);
    std::vector<const Entity*> All(EntityKind kind) const;

    // The player.
    int player = 0;     // the player index
    int playerPed = 0;  // handle of the player's ped
    int playerHorse = 0;  // the saddle horse; 0 for none, and 0 again once it is removed
    // Gives the player a saddle horse standing at `position`; returns its handle.
    int GiveSaddleHorse(Vec3 position);
    void Mount(int ped, int horse);
    // Puts the ped in the vehicle's seat (-1 the driver's, then 0 up), out of
    // any saddle; whoever sat there gets out. False, and nothing done, for a
    // handle that is no vehicle or a seat it does not have.
    bool EnterVehicle(int ped, int vehicle, int seat = -1);
    // Who sits in the vehicle's seat; 0 for nobody.
    int Occupant(int vehicle, int seat) const;
    // Seats of each vehicle created from now on.
    int vehicleSeats = 4;
    // Moves an entity as the game's placement natives do: the peds riding or
    // driving it go with it, and placing the player at the waypoint may clear it.
    void Place(int handle, Vec3 position);
    // Turns an entity as SET_ENTITY_HEADING does: its riders and drivers face the same way.
    void Turn(int handle, float heading);
    PlayerState me;
    // The group the player's ped leads, and each group's formation as last set.
    int playerGroup = 7;
    std::map<int, int> formations;
    // Creation natives (peds, pickups) answer handle 0 while this is on.
    bool failCreations = false;
    // Removes the entity but leaves its handle in the host's ped list until the
    // next spawn or removal: a ped that vanished after the list was taken.
    void Vanish(int handle);

    // Models: unknown models are valid and load at once.
    void SetModel(std::uint32_t hash, bool valid, int loadFrames);
    void SetModel(const std::string& name, bool valid, int loadFrames);
    Model& ModelOf(std::uint32_t hash);
    bool ModelLoaded(std::uint32_t hash);

    // Animation dictionaries, by name in any letter case (the game hashes it):
    // loaded animDictLoadFrames frames after the first request, unless a
    // dictionary is given frames of its own (-1: it never loads).
    int animDictLoadFrames = 3;
    void SetAnimDict(const std::string& name, int loadFrames);
    bool AnimDictRequested(const std::string& name) const;
    bool AnimDictLoaded(const std::string& name) const;

    // Forces and pushes applied, by entity handle (whether it exists or not), in
    // call order. As with the shots and screen events below, each list keeps the
    // newest HostOptions::recordsKept entries at least, not the whole session.
    std::map<int, std::vector<Force>> forces;

    // Camera, in world coordinates and degrees.
    Vec3 cameraPosition{0, 0, 0};
    Vec3 cameraRotation{0, 0, 0};

    // Camera, relative to the player's ped as the game reports it: heading is
    // cameraRotation.z less the ped's heading (-180 to 180), pitch cameraRotation.x.
    float CameraRelativeHeading() const;

    std::optional<Vec3> waypoint;
    // The game drops the waypoint once the player is placed within this
    // horizontal distance of it; left unset, it stays.
    std::optional<float> waypointClearedWithin;
    GroundFn ground = GroundBelow(-1000.0f, 0.0f);
    std::vector<ScreenEvent> screen;

    // Weapons by ped (created empty on first use).
    PedWeapons& WeaponsOf(int ped) { return weapons_[ped]; }
    bool Carries(int ped, std::uint32_t weapon) const;
    // The weapon the ped holds; 0 for empty hands (the player's starts unarmed).
    std::uint32_t WeaponInHand(int ped) const;
    // Puts the weapon in the ped's hand, carried from now on, with a weapon
    // object worn to the given level; returns the object's handle. Weapon 0
    // leaves the hands reporting nothing, WEAPON_UNARMED bare; neither has an object.
    int HoldWeapon(int ped, std::uint32_t weapon, float wear = 0.5f);
    // The player's ped fires in the next frame to run; the game then reports
    // `impact` as its last bullet impact (nullopt: no impact point).
    void Shoot(std::optional<Vec3> impact);
    bool Shooting(int ped) const;
    std::optional<Vec3> lastImpact;
    int aimedEntity = 0;  // what the player free-aims at; 0 for nothing
    float weaponDamageModifier = 1.0f;
    float meleeDamageModifier = 1.0f;
    std::map<std::uint32_t, bool> unlocks;
    std::uint64_t firingDisabledFrame = 0;  // the last frame the player's firing was held back
    std::vector<Explosion> explosions;
    std::vector<Fire> fires;
    std::vector<Lightning> lightning;
    std::vector<Bullet> bullets;
    // An explosion kills the peds and horses within this distance of it (not
    // an invincible one, nor the player while his God Mode is on).
    static constexpr float kExplosionKillRadius = 5.0f;
    void KillPedsNear(Vec3 at, float radius);

    // What peds do (created idle on first use), and the scenario points the
    // nearest-scenario task chooses from: the nearest within its radius.
    PedActivity& ActivityOf(int ped) { return activities_[ped]; }
    std::vector<ScenarioPoint> scenarioPoints;

    // Milliseconds of game time (the game timer), from the host's clock.
    std::int32_t GameTimer() const;

    // The time of day. It runs with the host's clock: a game minute every
    // msPerGameMinute real milliseconds, times the game speed (a value of 0 or
    // below stands the clock still). Change the rate through SetClockRate, so
    // the time already run keeps its old rate.
    int ClockHours();
    int ClockMinutes();
    int ClockSeconds();
    void SetClock(int hour, int minute, int second);
    void SetClockRate(int msPerMinute, float speed);
    int MsPerGameMinute() const { return msPerGameMinute_; }
    float TimeScale() const { return timeScale_; }

    // The weather: the type set last, whether it is frozen, and how often a random one was asked for.
    std::uint32_t weather = 0x614A1F91;  // Sunny
    std::uint32_t nextWeather = 0x614A1F91;
    bool weatherFrozen = false;
    int randomWeatherRequests = 0;
    float windSpeed = 0.0f;
    float windDirection = 0.0f;
    int snowCoverage = 0;
    // Display parts hidden by hash, the map's fog, and the screen effects playing.
    std::set<std::uint32_t> hiddenHud;
    bool mapFogHidden = false;
    bool mapRevealed = false;
    std::set<std::string> screenEffects;

private:
    // Appends a record, dropping the oldest once the list holds too many.
    template <typename T>
    void Note(std::vector<T>& records, T entry) {
        records.push_back(std::move(entry));
        KeepNewest(records, Kept());
    }
    std::size_t Kept() const;
    // The host's lists follow each creation and removal, without walking the
    // world; a vanished entity's handle leaves them at the next of either.
    void Listed(const Entity& e);
    void Unlisted(int handle, EntityKind kind);
    void DropVanished();
    void Freed(int handle);
    void RegisterPlayerNatives();
    void RegisterPedNatives();
    void RegisterEntityNatives();
    void RegisterStreamingNatives();
    void RegisterCameraNatives();
    void RegisterMapNatives();
    void RegisterMiscNatives();
    void RegisterWeaponUseNatives();
    void RegisterFireNatives();
    void RegisterLawNatives();
    void RegisterMoneyNatives();
    void RegisterWeaponNatives();
    void RegisterClockNatives();
    void RegisterWeatherNatives();
    void RegisterDisplayNatives();
    // Runs the time of day up to the host's clock.
    void RunClock();
    void RegisterVehicleNatives();
    void RegisterTaskNatives();
    void RegisterPedTaskNatives();

    Host& host_;
    std::map<int, Entity> entities_;
    int nextHandle_ = 0x100;
    bool reuseHandles_ = false;
    std::set<int> freeHandles_;  // below nextHandle_ and unused; kept while ReuseHandles is on
    std::set<int> riders_;       // entities that were given a mount or a vehicle
    std::vector<std::pair<int, EntityKind>> vanished_;  // still in the host's lists
    std::map<std::uint32_t, Model> models_;
    std::map<std::uint32_t, AnimDict> animDicts_;
    std::uint64_t timerOriginMs_;
    std::map<int, PedWeapons> weapons_;
    std::map<int, PedActivity> activities_;
    std::uint64_t shotFrame_ = 0;
    std::int32_t firesStarted_ = 0;  // the last script fire's handle
    double clockSeconds_ = 12 * 3600.0;  // seconds since midnight, noon at the start
    std::uint64_t clockRunTo_;           // the host's milliseconds the time of day has run to
    int msPerGameMinute_ = 2000;
    float timeScale_ = 1.0f;
};

}  // namespace sim
