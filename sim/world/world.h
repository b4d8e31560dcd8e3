#pragma once
// A small game world for the trainer to act on: entities with handles, the
// player with ped and horse, models that load over frames, the camera, the map
// waypoint and screen transitions. Natives are answered, by game area, from the
// files beside this one; feature areas add theirs as they need them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class Host;

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

enum class EntityKind { Ped, Horse, Vehicle, Object, Pickup };

struct Entity {
    int handle = 0;
    EntityKind kind = EntityKind::Ped;
    std::uint32_t model = 0;
    Vec3 position;
    float heading = 0;
    bool dead = false;
    float scale = 1.0f;
    int mount = 0;    // the horse a ped rides
    int vehicle = 0;  // the vehicle a ped uses
    // Anything a feature area sets on an entity and a test reads back.
    std::map<std::string, double> attributes;
};

struct Model {
    bool valid = true;
    int loadFrames = 0;  // frames from the first request until loaded; -1: never
    std::optional<std::uint64_t> requestedAt;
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
    // ReuseHandles is on (then the lowest free handle comes back).
    int Spawn(EntityKind kind, std::uint32_t model, Vec3 position, float heading = 0);
    Entity* Find(int handle);
    const Entity* Find(int handle) const;
    bool Exists(int handle) const { return Find(handle) != nullptr; }
    void Remove(int handle);
    void ReuseHandles(bool on) { reuseHandles_ = on; }
    std::vector<const Entity*> All(EntityKind kind) const;

    // The player.
    int player = 0;     // the player index
    int playerPed = 0;  // handle of the player's ped
    int playerHorse = 0;
    void Mount(int ped, int horse);
    void EnterVehicle(int ped, int vehicle);

    // Models: unknown models are valid and load at once.
    void SetModel(std::uint32_t hash, bool valid, int loadFrames);
    void SetModel(const std::string& name, bool valid, int loadFrames);
    Model& ModelOf(std::uint32_t hash);
    bool ModelLoaded(std::uint32_t hash);

    // Camera, in world coordinates and degrees.
    Vec3 cameraPosition{0, 0, 0};
    Vec3 cameraRotation{0, 0, 0};

    std::optional<Vec3> waypoint;
    std::vector<ScreenEvent> screen;

    // Milliseconds of game time (the game timer), from the host's clock.
    std::int32_t GameTimer() const;

private:
    void SyncLists();
    void RegisterPlayerNatives();
    void RegisterPedNatives();
    void RegisterEntityNatives();
    void RegisterStreamingNatives();
    void RegisterCameraNatives();
    void RegisterMapNatives();
    void RegisterMiscNatives();

    Host& host_;
    std::map<int, Entity> entities_;
    int nextHandle_ = 0x100;
    bool reuseHandles_ = false;
    std::map<std::uint32_t, Model> models_;
    std::uint64_t timerOriginMs_;
};

}  // namespace sim
