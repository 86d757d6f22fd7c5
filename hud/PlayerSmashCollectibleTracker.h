#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Collider;
class PointsCollectible;
class PointsCollectiblePicker;
class TutorialPanelPresenter;

// Notices the player's long bites, into kinds that take at least _minTimeToDestroy seconds to
// eat, and has the tutorial tell the player to grow or keep smashing while one lasts. After one
// that ends with the object eaten, it is off for the rest of the scene.
//
// It sits with the player's eating trigger and hears the same contacts. Switching off is done on
// the component: its object is the player's monster.
class PlayerSmashCollectibleTracker : public Component {
public:
    Ref<TutorialPanelPresenter> _tutorialPanelPresenter;
    // The player's eater; not used.
    Ref<PointsCollectiblePicker> _playerCollectiblePicker;
    std::int32_t _minTimeToDestroy = 4;

    const PointsCollectible* CurrentCollectible() const { return _currentCollectible.get(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnPointsCollected();
    void Forget();

    Ref<PointsCollectible> _currentCollectible;
};

}  // namespace ma
