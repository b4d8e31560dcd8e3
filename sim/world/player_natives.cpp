// PLAYER: who the player is, and what the trainer sets on him.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterPlayerNatives() {
    host_.OnNative(0x096275889B8E0EE0, [this](NativeCall& c) { c.ReturnInt(playerPed); });  // PLAYER_PED_ID
    host_.OnNative(0x217E9DC48139933D, [this](NativeCall& c) { c.ReturnInt(player); });     // PLAYER_ID
    host_.OnNative(0x275F255ED201B937, [this](NativeCall& c) {                              // GET_PLAYER_PED
        c.ReturnInt(c.Int(0) == player ? playerPed : 0);
    });
    host_.OnNative(0xB48050D326E9A2F3, [this](NativeCall& c) {  // _GET_SADDLE_HORSE_FOR_PLAYER
        c.ReturnInt(c.Int(0) == player ? playerHorse : 0);
    });
    // Setters on the player: each lands in the player's state when aimed at him.
    const auto onPlayer = [this](std::uint64_t hash, void (*apply)(PlayerState&, const NativeCall&)) {
        host_.OnNative(hash, [this, apply](NativeCall& c) {
            if (c.Int(0) == player) apply(me, c);
        });
    };
    onPlayer(0xFEBEEBC9CBDF4B12, [](PlayerState& s, const NativeCall& c) { s.invincible = c.Bool(1); });  // SET_PLAYER_INVINCIBLE
    onPlayer(0xC41F4B6E23FE6A4A, [](PlayerState& s, const NativeCall& c) { s.stamina = c.Float(1); });  // RESTORE_PLAYER_STAMINA
    onPlayer(0x1D77B47AFA584E90, [](PlayerState& s, const NativeCall&) { s.deadEye = 100.0f; });  // _SPECIAL_ABILITY_START_RESTORE
    onPlayer(0xB5EC6BDAEBCA454C, [](PlayerState& s, const NativeCall& c) { s.noise = c.Float(1); });  // SET_PLAYER_NOISE_MULTIPLIER
    onPlayer(0x4DE44FA389DCA565, [](PlayerState& s, const NativeCall& c) { s.sneakingNoise = c.Float(1); });
    onPlayer(0x34630A768925B852, [](PlayerState& s, const NativeCall& c) { s.everyoneIgnores = c.Bool(1); });
    onPlayer(0x28A13BF6B05C3D83, [](PlayerState& s, const NativeCall& c) { s.infiniteEagleEye = c.Bool(1); });
    onPlayer(0x8899C244EBCF70DE, [](PlayerState& s, const NativeCall& c) { s.healthRecharge = c.Float(1); });
    onPlayer(0x2797B8D66DD0EBB8, [](PlayerState& s, const NativeCall& c) { s.deadEyeAbilityLevel = c.Int(1); });
    onPlayer(0xF0FE8E790BFEB5BB, [](PlayerState& s, const NativeCall& c) { s.deadEyeAbilityLevel = c.Int(1); });
    host_.OnNative(0xB3E9BE963F10C445, [this](NativeCall& c) {  // SET_SUPER_JUMP_THIS_FRAME
        if (c.Int(0) == player) me.superJumpFrame = host_.Frame();
    });
    // _ENABLE_CUSTOM_DEADEYE_ABILITY and _ENABLE_EAGLEEYE
    onPlayer(0x95EE1DEE1DCD9070, [](PlayerState& s, const NativeCall& c) { s.customDeadEye = c.Bool(1); });
    onPlayer(0xA63FCAD3A6FEC6D2, [](PlayerState& s, const NativeCall& c) { s.eagleEye = c.Bool(1); });
    // SET_PLAYER_MODEL: with the model loaded, the player gets a new ped of it
    // where the old one stood, riding or driving what it did; the old handle is gone.
    host_.OnNative(0xED40380076A31506, [this](NativeCall& c) {
        const Entity* old = Find(playerPed);
        if (c.Int(0) != player || old == nullptr || !ModelLoaded(c.U32(1))) return;
        const Entity before = *old;
        const int ped = Spawn(EntityKind::Ped, c.U32(1), before.position, before.heading);
        Find(ped)->mount = before.mount;
        Find(ped)->vehicle = before.vehicle;
        if (before.mount != 0 || before.vehicle != 0) riders_.insert(ped);
        Remove(before.handle);
        playerPed = ped;
        me.modelChanges += 1;
    });
    host_.OnNative(0x01B21B81865E2A1F, [this](NativeCall& c) {  // _SET_PED_SCENT: the player index or his ped
        if (c.Int(0) == player || c.Int(0) == playerPed) me.scent = c.Float(1);
    });
}

}  // namespace sim
