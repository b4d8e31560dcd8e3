// MONEY and OBJECT: the player's cash and the money pickups placed in the world.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterMoneyNatives() {
    host_.OnNative(0xBC3422DC91667621, [this](NativeCall& c) { me.cashCents += c.Int(0); });  // _MONEY_INCREMENT_CASH_BALANCE
    host_.OnNative(0x466BC8769CF26A7A, [this](NativeCall& c) { me.cashCents -= c.Int(0); });  // _MONEY_DECREMENT_CASH_BALANCE
    host_.OnNative(0x673966A0C0FD7171, [this](NativeCall& c) {  // CREATE_AMBIENT_PICKUP
        const std::uint32_t model = c.U32(6);
        if (failCreations || !ModelLoaded(model)) return;  // handle 0
        const int handle = Spawn(EntityKind::Pickup, model, {c.Float(1), c.Float(2), c.Float(3)});
        Find(handle)->attributes["kind"] = c.U32(0);
        Find(handle)->attributes["amount"] = c.Int(5);
        c.ReturnInt(handle);
    });
    host_.OnNative(0x78015C9B4B3ECC9D, [this](NativeCall& c) {  // SET_PICKUP_REGENERATION_TIME
        if (Entity* e = Find(c.Int(0))) e->attributes["regeneration"] = c.Int(1);
    });
}

}  // namespace sim
