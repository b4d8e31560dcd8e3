// PED: what a ped rides or drives.
#include "sim_host.h"
#include "world.h"

namespace sim {

void World::RegisterPedNatives() {
    const auto ped = [this](const NativeCall& c) { return Find(c.Int(0)); };
    host_.OnNative(0x01FEE67DB37F59B2, [this, ped](NativeCall& c) {  // IS_PED_ON_FOOT
        const Entity* p = ped(c);
        c.ReturnBool(p != nullptr && p->mount == 0 && p->vehicle == 0);
    });
    host_.OnNative(0x460BC76A0E10655E, [ped](NativeCall& c) {  // IS_PED_ON_MOUNT
        const Entity* p = ped(c);
        c.ReturnBool(p != nullptr && p->mount != 0);
    });
    host_.OnNative(0xE7E11B8DCBED1058, [ped](NativeCall& c) {  // GET_MOUNT
        const Entity* p = ped(c);
        c.ReturnInt(p != nullptr ? p->mount : 0);
    });
    host_.OnNative(0x997ABD671D25CA0B, [ped](NativeCall& c) {  // IS_PED_IN_ANY_VEHICLE
        const Entity* p = ped(c);
        c.ReturnBool(p != nullptr && p->vehicle != 0);
    });
    host_.OnNative(0x6094AD011A2EA87D, [ped](NativeCall& c) {  // GET_VEHICLE_PED_IS_USING
        const Entity* p = ped(c);
        c.ReturnInt(p != nullptr ? p->vehicle : 0);
    });
}

}  // namespace sim
