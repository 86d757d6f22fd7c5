/*
 * Gathers the scene's repairs once, at creation, and switches them off through that list, which a
 * later DisableRepairs call walks again without a new search.
 */
#include "collectibles/RepairObjectDisabler.h"

#include "collectibles/DestroyableObjectRepair.h"
#include "platform/Engine.h"

namespace ma {

void RepairObjectDisabler::OnCreate() {
    _destroyableObjectRepairs.clear();
    for (DestroyableObjectRepair* repair : engine().FindComponents<DestroyableObjectRepair>()) {
        _destroyableObjectRepairs.emplace_back(repair);
    }
    DisableRepairs();
}

void RepairObjectDisabler::DisableRepairs() {
    for (const Ref<DestroyableObjectRepair>& repair : _destroyableObjectRepairs) {
        // An entry can be empty by a later call.
        if (repair) repair->Disable();
    }
}

}  // namespace ma
