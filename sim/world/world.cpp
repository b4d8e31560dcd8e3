/*
 * Keeps the simulated entities in a map by handle and mirrors peds, horses and vehicles into the
 * host's sorted handle lists. Spawn and Remove change the map and the lists together, while Vanish
 * leaves the list change to whichever of them runs next. Place, Turn, Occupant and Remove walk
 * riders_ instead of the whole world, and they look its handles up with at(), which throws, so a
 * handle must leave riders_ when its entity goes. Whether a model or dictionary has loaded is
 * worked out from the host's frame number at each query.
 */
#include "world.h"

#include <algorithm>
#include <cmath>

#include "game_hash.h"
#include "sim_host.h"

namespace sim {

// Both clocks start from the host's present time, so GameTimer counts from 0 here. The player's
// ped is the first spawn and gets handle 0x100.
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
    // Must come before a handle is picked: a vanished entity's handle may be reused below, and its
    // old list entry would then stand beside the new one.
    DropVanished();
    int handle = nextHandle_;
    if (reuseHandles_ && !freeHandles_.empty()) {
        handle = *freeHandles_.begin();
        freeHandles_.erase(freeHandles_.begin());
    }
    if (handle >= nextHandle_) nextHandle_ = handle + 1;
    Entity e;
    e.handle = handle;
    e.kind = kind;
    e.model = model;
    e.position = position;
    e.heading = heading;
    if (kind == EntityKind::Vehicle) e.seats = vehicleSeats;
    Listed(entities_.emplace(handle, e).first->second);
    return handle;
}

void World::ReuseHandles(bool on) {
    reuseHandles_ = on;
    freeHandles_.clear();
    if (!on) return;
    // Handles freed while reuse was off were not recorded, so the gaps are found by a scan.
    for (int h = 0x100; h < nextHandle_; ++h)
        if (entities_.count(h) == 0) freeHandles_.insert(h);
}

void World::Freed(int handle) {
    if (reuseHandles_ && handle >= 0x100 && handle < nextHandle_) freeHandles_.insert(handle);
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
    const auto it = entities_.find(handle);
    if (it == entities_.end()) return;
    // Copied now because the erase below ends the entity, and Unlisted still needs its kind.
    const EntityKind kind = it->second.kind;
    entities_.erase(it);
    Freed(handle);
    // What the entity carried and did goes with it.
    weapons_.erase(handle);
    activities_.erase(handle);
    // Has to precede the loop, where at() would throw for the entity just erased.
    riders_.erase(handle);
    for (auto r = riders_.begin(); r != riders_.end();) {
        Entity& e = entities_.at(*r);
        if (e.mount == handle) e.mount = 0;
        if (e.vehicle == handle) e.vehicle = 0;
        // A rider leaves the set once it has neither mount nor vehicle, including one that
        // dismounted earlier through Mount(ped, 0).
        r = e.mount == 0 && e.vehicle == 0 ? riders_.erase(r) : std::next(r);
    }
    if (playerHorse == handle) playerHorse = 0;
    DropVanished();
    Unlisted(handle, kind);
}

// The pointers lead into entities_, in handle order, and each holds until its entity is erased.
std::vector<const Entity*> World::All(EntityKind kind) const {
    std::vector<const Entity*> out;
    for (const auto& [h, e] : entities_)
        if (e.kind == kind) out.push_back(&e);
    return out;
}

void World::Vanish(int handle) {
    const auto it = entities_.find(handle);
    if (it == entities_.end()) return;
    vanished_.emplace_back(handle, it->second.kind);
    entities_.erase(it);
    Freed(handle);
    weapons_.erase(handle);
    activities_.erase(handle);
    riders_.erase(handle);
}

// An earlier saddle horse stays in the world, and the player is not put on the new one.
int World::GiveSaddleHorse(Vec3 position) {
    playerHorse = Spawn(EntityKind::Horse, GameHash("A_C_Horse_Arabian_White"), position);
    return playerHorse;
}

void World::Mount(int ped, int horse) {
    Entity* p = Find(ped);
    if (p == nullptr) return;
    p->mount = horse;
    if (horse != 0) riders_.insert(ped);
}

bool World::EnterVehicle(int ped, int vehicle, int seat) {
    Entity* p = Find(ped);
    const Entity* v = Find(vehicle);
    // With 4 seats the valid numbers are -1, 0, 1 and 2, hence the upper bound of seats - 2.
    if (p == nullptr || v == nullptr || v->kind != EntityKind::Vehicle || seat < -1 || seat > v->seats - 2)
        return false;
    // Occupant gives 0 for a free seat, which Find turns into null because handles start at 0x100.
    // A ped already in this seat is not put out of it.
    if (Entity* before = Find(Occupant(vehicle, seat)); before != nullptr && before != p) before->vehicle = 0;
    p->vehicle = vehicle;
    p->seat = seat;
    p->mount = 0;
    p->position = v->position;
    riders_.insert(ped);
    return true;
}

int World::Occupant(int vehicle, int seat) const {
    // Only a rider can sit in a vehicle; riders_ is in handle order, as the world is.
    for (const int h : riders_) {
        const Entity& e = entities_.at(h);
        // A ped on horseback has vehicle 0 and, by default, seat 0, so without the zero test it
        // would count as sitting in vehicle 0.
        if (vehicle != 0 && e.vehicle == vehicle && e.seat == seat) return h;
    }
    return 0;
}

void World::Place(int handle, Vec3 position) {
    Entity* moved = Find(handle);
    if (moved == nullptr) return;
    moved->position = position;
    bool carriesPlayer = handle == playerPed;
    for (const int h : riders_) {
        Entity& e = entities_.at(h);
        if (h == handle || (e.mount != handle && e.vehicle != handle)) continue;
        e.position = position;
        carriesPlayer = carriesPlayer || h == playerPed;
    }
    // Height is ignored. With the waypoint at (100, 200) and a limit of 5, placing the player at
    // (103, 204) gives a distance of exactly 5 and clears it.
    if (carriesPlayer && waypoint && waypointClearedWithin &&
        std::hypot(position.x - waypoint->x, position.y - waypoint->y) <= *waypointClearedWithin)
        waypoint.reset();
}

void World::Turn(int handle, float heading) {
    Entity* turned = Find(handle);
    if (turned == nullptr) return;
    turned->heading = heading;
    for (const int h : riders_) {
        Entity& e = entities_.at(h);
        if (h != handle && (e.mount == handle || e.vehicle == handle)) e.heading = heading;
    }
}

void World::SetModel(std::uint32_t hash, bool valid, int loadFrames) {
    // requestedAt is kept, so a model already requested is judged by the new frame count from its
    // old request.
    Model& m = models_[hash];
    m.valid = valid;
    m.loadFrames = loadFrames;
}

void World::SetModel(const std::string& name, bool valid, int loadFrames) { SetModel(GameHash(name), valid, loadFrames); }

Model& World::ModelOf(std::uint32_t hash) { return models_[hash]; }

bool World::ModelLoaded(std::uint32_t hash) {
    const Model& m = ModelOf(hash);
    // The negative case must be caught before the cast: -1 would wrap round to one frame before
    // the request and count as loaded. Requested at frame 10 with 3 load frames, a model is loaded
    // from frame 13.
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

namespace {
std::vector<int>* ListOf(Host& host, EntityKind kind) {
    if (kind == EntityKind::Ped || kind == EntityKind::Horse) return &host.peds;
    if (kind == EntityKind::Vehicle) return &host.vehicles;
    return nullptr;
}
}  // namespace

void World::Listed(const Entity& e) {
    std::vector<int>* list = ListOf(host_, e.kind);
    if (list == nullptr) return;
    // New handles count up, so this is an append unless a handle came back.
    list->insert(std::lower_bound(list->begin(), list->end(), e.handle), e.handle);
}

void World::Unlisted(int handle, EntityKind kind) {
    std::vector<int>* list = ListOf(host_, kind);
    if (list == nullptr) return;
    const auto at = std::lower_bound(list->begin(), list->end(), handle);
    if (at != list->end() && *at == handle) list->erase(at);
}

void World::DropVanished() {
    for (const auto& [handle, kind] : vanished_) Unlisted(handle, kind);
    vanished_.clear();
}

float World::CameraRelativeHeading() const {
    const Entity* ped = Find(playerPed);
    // fmod leaves a value between -360 and 360, so one correction is enough. Camera 350 and ped 90
    // give 260, then -100; exactly 180 becomes -180.
    float relative = std::fmod(cameraRotation.z - (ped != nullptr ? ped->heading : 0.0f), 360.0f);
    if (relative >= 180.0f) relative -= 360.0f;
    if (relative < -180.0f) relative += 360.0f;
    return relative;
}

GroundFn GroundBelow(float fromZ, float height) {
    return [fromZ, height](float, float, float z) { return z >= fromZ ? std::optional<float>(height) : std::nullopt; };
}

GroundFn GroundFoundOnlyFrom(float fromZ, float height) {
    // The comparison is exact, so a probe that is off by a rounding error finds nothing.
    return [fromZ, height](float, float, float z) { return z == fromZ ? std::optional<float>(height) : std::nullopt; };
}

GroundFn NoGround() {
    return [](float, float, float) { return std::optional<float>(); };
}

}  // namespace sim
