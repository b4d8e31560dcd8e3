// WEAPON: the weapon in hand and its object with its wear, ammunition by type,
// the ammunition and damage cheats, shots and their impact point, and aim.
#include <cstring>
#include <string>

#include "sim_host.h"
#include "world.h"

namespace sim {

namespace {
// Keeps track of the weapon a ped holds, the object that stands for it, and the state of shots and
// aim. Carried weapons are attributes on the ped under the key built here, while the object,
// ammunition by type and ammunition cheats sit in a record per ped. HoldWeapon is where the hand,
// the carried mark and the object change together, so giving to the hand and taking away both go
// through it. Shoot sets the state that the shooting and impact natives later report.
std::string CarriedKey(std::uint32_t weapon) { return "weapon " + std::to_string(weapon); }
constexpr const char* kWear[] = {"degradation", "dirt", "soot", "damage"};
constexpr std::uint32_t kUnarmed = 0xA2719263;  // WEAPON_UNARMED: bare hands, no object
}  // namespace

// Presence of the key is what counts, not its value, so a weapon is taken away by erasing the key.
// GIVE_WEAPON_TO_PED writes the same "weapon N" form and is seen here too.
bool World::Carries(int ped, std::uint32_t weapon) const {
    const Entity* e = Find(ped);
    return e != nullptr && e->attributes.count(CarriedKey(weapon)) != 0;
}

// Returns 0 for an unknown ped or one with no weapon recorded. Bare hands chosen on purpose give
// kUnarmed instead, which is not 0.
std::uint32_t World::WeaponInHand(int ped) const {
    if (ped == playerPed) return me.weaponInHand;
    const Entity* e = Find(ped);
    if (e == nullptr) return 0;
    const auto it = e->attributes.find("weapon in hand");
    return it != e->attributes.end() ? static_cast<std::uint32_t>(it->second) : 0;
}

// Puts a weapon in the hand and returns the handle of its new object, or 0 when there is none. The
// old object is removed first, so switching weapons does not leave it behind. Hash 0 and bare
// hands stop before the carried mark and the object are made.
int World::HoldWeapon(int ped, std::uint32_t weapon, float wear) {
    PedWeapons& w = WeaponsOf(ped);
    if (w.object != 0) Remove(w.object);
    w.object = 0;
    if (ped == playerPed) me.weaponInHand = weapon;
    Entity* p = Find(ped);
    if (p == nullptr) return 0;
    p->attributes["weapon in hand"] = weapon;
    if (weapon == 0 || weapon == kUnarmed) return 0;
    p->attributes[CarriedKey(weapon)] = 1;
    // The position is copied and p is not used after Spawn; the new object is then looked up by
    // its handle.
    const Vec3 at = p->position;
    w.object = Spawn(EntityKind::Object, weapon, at);
    for (const char* name : kWear) Find(w.object)->attributes[name] = wear;
    return w.object;
}

// The shot belongs to the next frame: called in frame 10, it makes Shooting true in frame 11 and
// false again in frame 12. Passing no impact also clears the point of the previous shot.
void World::Shoot(std::optional<Vec3> impact) {
    shotFrame_ = host_.Frame() + 1;
    lastImpact = impact;
}

// A shotFrame_ of 0 means no shot yet, so the test keeps frame 0 from counting as one.
bool World::Shooting(int ped) const { return ped == playerPed && shotFrame_ != 0 && host_.Frame() == shotFrame_; }

void World::RegisterWeaponUseNatives() {
    host_.OnNative(0xB282DC6EBD803C75, [this](NativeCall& c) {  // GIVE_DELAYED_WEAPON_TO_PED
        Entity* e = Find(c.Int(0));
        if (e == nullptr) return;
        e->attributes[CarriedKey(c.U32(1))] = 1;
        // The fourth argument set: the weapon goes into the hand at once.
        if (c.Bool(3)) HoldWeapon(c.Int(0), c.U32(1));
    });
    host_.OnNative(0x5FD1E1F011E76D7E, [this](NativeCall& c) {  // SET_PED_AMMO_BY_TYPE
        // Existence is tested first, so an unknown handle never reaches WeaponsOf.
        if (Exists(c.Int(0))) WeaponsOf(c.Int(0)).ammoByType[c.U32(1)] = c.Int(2);
    });
    host_.OnNative(0x3A87E44BB9A01D54, [this](NativeCall& c) {  // GET_CURRENT_PED_WEAPON
        // Bare hands count as a weapon here: kUnarmed is written out and the answer is true.
        const std::uint32_t weapon = Exists(c.Int(0)) ? WeaponInHand(c.Int(0)) : 0;
        if (weapon == 0) return;  // nothing reported; the address is left alone
        if (auto* out = c.Pointer<std::uint32_t>(1)) *out = weapon;
        c.ReturnBool(true);
    });
    host_.OnNative(0x937C71165CF334B3, [](NativeCall& c) { c.ReturnBool(c.U32(0) != 0); });  // IS_WEAPON_VALID
    // Dropping leaves the weapon on the ground as a pickup; removing takes it away.
    const auto takeAway = [this](int ped, std::uint32_t weapon, bool drop) {
        Entity* p = Find(ped);
        // Erasing both tests and removes: a result of 0 means the ped did not carry the weapon,
        // and then nothing is dropped and the hand stays as it was.
        if (p == nullptr || p->attributes.erase(CarriedKey(weapon)) == 0) return;
        if (drop) Spawn(EntityKind::Pickup, weapon, Find(ped)->position);
        // Switching to bare hands also removes the held object. It does not mark the weapon as
        // carried again, because HoldWeapon returns early for kUnarmed.
        if (WeaponInHand(ped) == weapon) HoldWeapon(ped, kUnarmed);
    };
    host_.OnNative(0x208A1888007FC0E6, [takeAway](NativeCall& c) {  // SET_PED_DROPS_INVENTORY_WEAPON
        takeAway(c.Int(0), c.U32(1), true);
    });
    host_.OnNative(0x4899CB088EDF59B8, [takeAway](NativeCall& c) {  // REMOVE_WEAPON_FROM_PED
        takeAway(c.Int(0), c.U32(1), false);
    });
    host_.OnNative(0x3B390A939AF0B5FC, [this](NativeCall& c) {  // GET_CURRENT_PED_WEAPON_ENTITY_INDEX
        c.ReturnInt(Exists(c.Int(0)) ? WeaponsOf(c.Int(0)).object : 0);
    });
    const auto wear = [this](std::uint64_t hash, const char* name) {
        host_.OnNative(hash, [this, name](NativeCall& c) {
            // The kind test keeps wear off peds and vehicles, so the handle must be the weapon
            // object's, as GET_CURRENT_PED_WEAPON_ENTITY_INDEX returns it.
            if (Entity* o = Find(c.Int(0)); o != nullptr && o->kind == EntityKind::Object) o->attributes[name] = c.Float(1);
        });
    };
    wear(0xA7A57E89E965D839, kWear[0]);  // _SET_WEAPON_DEGRADATION
    wear(0x812CE61DEBCAB948, kWear[1]);  // _SET_WEAPON_DIRT
    wear(0xA9EF4AD10BDDDB57, kWear[2]);  // _SET_WEAPON_SOOT
    wear(0xE22060121602493B, kWear[3]);  // _SET_WEAPON_DAMAGE

    host_.OnNative(0x94D529F7B73D7A85, [this](NativeCall& c) {  // SET_PLAYER_WEAPON_DAMAGE_MODIFIER
        if (c.Int(0) == player) weaponDamageModifier = c.Float(1);
    });
    host_.OnNative(0xE4CB5A3F18170381, [this](NativeCall& c) {  // SET_PLAYER_MELEE_WEAPON_DAMAGE_MODIFIER
        if (c.Int(0) == player) meleeDamageModifier = c.Float(1);
    });
    host_.OnNative(0x3EDCB0505123623B, [this](NativeCall& c) {  // SET_PED_INFINITE_AMMO
        if (Exists(c.Int(0))) WeaponsOf(c.Int(0)).infiniteAmmo = c.Bool(1);
    });
    host_.OnNative(0xFBAA1E06B6BCA741, [this](NativeCall& c) {  // _SET_PED_INFINITE_AMMO_CLIP
        if (Exists(c.Int(0))) WeaponsOf(c.Int(0)).noReload = c.Bool(1);
    });
    host_.OnNative(0x1B7C5ADA8A6910A0, [this](NativeCall& c) { unlocks[c.U32(0)] = c.Bool(1); });  // UNLOCK_SET_UNLOCKED

    host_.OnNative(0x34616828CD07F1A1, [this](NativeCall& c) { c.ReturnBool(Shooting(c.Int(0))); });  // IS_PED_SHOOTING
    host_.OnNative(0x6C4D0409BA1A2BC2, [this](NativeCall& c) {  // GET_PED_LAST_WEAPON_IMPACT_COORD
        if (c.Int(0) != playerPed || !lastImpact) return;
        // The game writes a whole 24-byte vector, padding included.
        std::uint64_t slots[3] = {};
        // Each float fills the first four bytes of its eight-byte slot, putting x, y and z at
        // offsets 0, 8 and 16. The other bytes stay zero from the initializer.
        std::memcpy(&slots[0], &lastImpact->x, sizeof(float));
        std::memcpy(&slots[1], &lastImpact->y, sizeof(float));
        std::memcpy(&slots[2], &lastImpact->z, sizeof(float));
        if (void* out = c.Pointer<void>(1)) std::memcpy(out, slots, sizeof slots);
        c.ReturnBool(true);
    });
    host_.OnNative(0xA6817C110B830EAD, [this](NativeCall& c) {  // GET_ENTITY_PLAYER_IS_FREE_AIMING_AT
        if (c.Int(0) != player || !Exists(aimedEntity)) return;
        if (auto* out = c.Pointer<std::int32_t>(1)) *out = aimedEntity;
        c.ReturnBool(true);
    });
    host_.OnNative(0x2970929FD5F9FC89, [this](NativeCall& c) {  // DISABLE_PLAYER_FIRING
        // Stores the frame of the call, not a lasting switch. A call with false leaves the stored
        // frame unchanged.
        if (c.Int(0) == player && c.Bool(1)) firingDisabledFrame = host_.Frame();
    });
    host_.OnNative(0x17C07FC640E86B4E, [this](NativeCall& c) {  // GET_PED_BONE_COORDS: bones sit at the ped's position
        const Entity* e = Find(c.Int(0));
        const Vec3 p = e != nullptr ? e->position : Vec3{};
        // The offset is added along the world axes, without turning it by the ped's heading: a ped
        // at (10, 20, 30) with offset (0, 0, 0.5) gives (10, 20, 30.5). The bone in argument 1
        // plays no part.
        c.ReturnVector(p.x + c.Float(2), p.y + c.Float(3), p.z + c.Float(4));
    });
}

}  // namespace sim
