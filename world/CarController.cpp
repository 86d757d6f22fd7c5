/*
 * Caches both components at creation, as CarSpawner asks for the cart straight after instantiating
 * the car.
 */
#include "world/CarController.h"

#include "platform/SceneObject.h"
#include "platform/camera/DollyCart.h"
#include "world/MaterialsUpdater.h"

namespace ma {

void CarController::OnCreate() {
    _materialsUpdater = object().GetComponent<ma::MaterialsUpdater>();
    _dollyCart = object().GetComponent<ma::DollyCart>();
}

}  // namespace ma
