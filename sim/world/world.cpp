#include "world.h"

#include <cmath>

#include "game_hash.h"
#include "sim_host.h"

namespace sim {

World::World(Host& host) : host_(host), timerOriginMs_(host.GameMs()), clockRunTo_(host.GameMs()) {
    playerPed = Spawn(EntityKind::Ped, GameHash("player_zero"), {-297.0f, 791.0f, 118.0f}, 90.0f);
    RegisterPlayerNatives();
    RegisterPedNatives();
    RegisterEntityNatives();
    RegisterStreamingNatives();
    RegisterCameraNatives();
    RegisterMapNatives();
    RegisterMiscNatives();
    RegisterLawNatives();
    RegisterMoneyNatives();
    RegisterWeaponNatives();
    RegisterPedTaskNatives();
    RegisterWeaponUseNatives();
    RegisterFireNatives();
    RegisterClockNatives();
    RegisterWeatherNatives();
    RegisterDisplayNatives();
    RegisterVehicleNatives();
    RegisterTaskNatives();
    me.gearWorn[0x94504D26] = true;  // satchel
    me.gearWorn[0xB6B6122D] = true;  // off-hand holster
}

int World::Spawn(EntityKind kind, std::uint32_t model, Vec3 position, float heading) {
    int handle = nextHandle_;
    if (reuseHandles_) {
        handle = 0x100;
        while (entities_.count(handle) != 0) ++handle;
    }
    if (handle >= nextHandle_) nextHandle_ = handle + 1;
    Entity e;
    e.handle = handle;
    e.kind = kind;
    e.model = model;
    e.position = position;
    e.heading = heading;
    if (kind == EntityKind::Vehicle) e.seats = vehicleSeats;
    entities_.emplace(handle, e);
    SyncLists();
    return handle;
}

Entity* World::Find(int handle) {
    const auto it = entities_.find(handle);
    return it == entities_.end() ? nullptr : &it->second;
}

const Entity* World::Find(int handle) const {
    const auto it = entities_.find(handle);
    return it == entities_.end() ? nullptr : &it->second;
}

std::size_t World::Kept() const { return host_.Options().recordsKept; }

void World::Remove(int handle) {
    if (entities_.erase(handle) == 0) return;
    // What the entity carried and did goes with it.
    weapons_.erase(handle);
    activities_.erase(handle);
    for (auto& [h, e] : entities_) {
        if (e.mount == handle) e.mount = 0;
        if (e.vehicle == handle) e.vehicle = 0;
    }
    if (playerHorse == handle) playerHorse = 0;
    SyncLists();
}

std::vector<const Entity*> World::All(EntityKind kind) const {
    std::vector<const Entity*> out;
    for (const auto& [h, e] : entities_)
        if (e.kind == kind) out.push_back(&e);
    return out;
}

void World::Vanish(int handle) {
    entities_.erase(handle);
    weapons_.erase(handle);
    activities_.erase(handle);
}

int World::GiveSaddleHorse(Vec3 position) {
    playerHorse = Spawn(EntityKind::Horse, GameHash("A_C_Horse_Arabian_White"), position);
    return playerHorse;
}

void World::Mount(int ped, int horse) {
    if (Entity* p = Find(ped)) p->mount = horse;
}

bool World::EnterVehicle(int ped, int vehicle, int seat) {
    Entity* p = Find(ped);
    const Entity* v = Find(vehicle);
    if (p == nullptr || v == nullptr || v->kind != EntityKind::Vehicle || seat < -1 || seat > v->seats - 2)
        return false;
    if (Entity* before = Find(Occupant(vehicle, seat)); before != nullptr && before != p) before->vehicle = 0;
    p->vehicle = vehicle;
    p->seat = seat;
    p->mount = 0;
    p->position = v->position;
    return true;
}

int World::Occupant(int vehicle, int seat) const {
    for (const auto& [h, e] : entities_)
        if (vehicle != 0 && e.vehicle == vehicle && e.seat == seat) return h;
    return 0;
}

void World::Place(int handle, Vec3 position) {
    Entity* moved = Find(handle);
    if (moved == nullptr) return;
    moved->position = position;
    bool carriesPlayer = handle == playerPed;
    for (auto& [h, e] : entities_) {
        if (h == handle || (e.mount != handle && e.vehicle != handle)) continue;
        e.position = position;
        carriesPlayer = carriesPlayer || h == playerPed;
    }
    if (carriesPlayer && waypoint && waypointClearedWithin &&
        std::hypot(position.x - waypoint->x, position.y - waypoint->y) <= *waypointClearedWithin)
        waypoint.reset();
}

void World::SetModel(std::uint32_t hash, bool valid, int loadFrames) {
    Model& m = models_[hash];
    m.valid = valid;
    m.loadFrames = loadFrames;
}

void World::SetModel(const std::string& name, bool valid, int loadFrames) { SetModel(GameHash(name), valid, loadFrames); }

Model& World::ModelOf(std::uint32_t hash) { return models_[hash]; }

bool World::ModelLoaded(std::uint32_t hash) {
    const Model& m = ModelOf(hash);
    if (!m.valid || !m.requestedAt || m.loadFrames < 0) return false;
    return host_.Frame() >= *m.requestedAt + static_cast<std::uint64_t>(m.loadFrames);
}

void World::SetAnimDict(const std::string& name, int loadFrames) { animDicts_[GameHash(name)].loadFrames = loadFrames; }

bool World::AnimDictRequested(const std::string& name) const {
    const auto it = animDicts_.find(GameHash(name));
    return it != animDicts_.end() && it->second.requestedAt.has_value();
}

bool World::AnimDictLoaded(const std::string& name) const {
    const auto it = animDicts_.find(GameHash(name));
    if (it == animDicts_.end() || !it->second.requestedAt) return false;
    const int frames = it->second.loadFrames.value_or(animDictLoadFrames);
    return frames >= 0 && host_.Frame() >= *it->second.requestedAt + static_cast<std::uint64_t>(frames);
}

std::int32_t World::GameTimer() const { return static_cast<std::int32_t>(host_.GameMs() - timerOriginMs_); }

void World::SyncLists() {
    host_.peds.clear();
    host_.vehicles.clear();
    for (const auto& [h, e] : entities_) {
        if (e.kind == EntityKind::Ped || e.kind == EntityKind::Horse) host_.peds.push_back(h);
        if (e.kind == EntityKind::Vehicle) host_.vehicles.push_back(h);
    }
}

float World::CameraRelativeHeading() const {
    const Entity* ped = Find(playerPed);
    float relative = std::fmod(cameraRotation.z - (ped != nullptr ? ped->heading : 0.0f), 360.0f);
    if (relative >= 180.0f) relative -= 360.0f;
    if (relative < -180.0f) relative += 360.0f;
    return relative;
}

GroundFn GroundBelow(float fromZ, float height) {
    return [fromZ, height](float, float, float z) { return z >= fromZ ? std::optional<float>(height) : std::nullopt; };
}

GroundFn GroundFoundOnlyFrom(float fromZ, float height) {
    return [fromZ, height](float, float, float z) { return z == fromZ ? std::optional<float>(height) : std::nullopt; };
}

GroundFn NoGround() {
    return [](float, float, float) { return std::optional<float>(); };
}

}  // namespace sim
