#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class DestroyableObjectRepair;

// In a scene that has one, nothing destroyed comes back: at creation it switches off every
// active repair of the loaded scenes.
class RepairObjectDisabler : public Component {
public:
    void DisableRepairs();

    void OnCreate() override;

private:
    std::vector<Ref<DestroyableObjectRepair>> _destroyableObjectRepairs;
};

}  // namespace ma
