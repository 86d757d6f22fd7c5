#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class DollyCart;
class MaterialsUpdater;

// The car of a track: its colours and the cart that moves it along the track, both on its own
// object.
class CarController : public Component {
public:
    ma::MaterialsUpdater* MaterialsUpdater() const { return _materialsUpdater.get(); }
    ma::DollyCart* DollyCart() const { return _dollyCart.get(); }

    void OnCreate() override;

private:
    Ref<ma::MaterialsUpdater> _materialsUpdater;
    Ref<ma::DollyCart> _dollyCart;
};

}  // namespace ma
