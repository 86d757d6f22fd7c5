#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class CollectibleInfoPresenter;
class Collider;
class MonsterPointsCounter;
class PointsCollectible;

// The eating trigger around a monster's mouth. A collectible whose collider enters the trigger is
// taken into the eating list when the monster's level is high enough, and refused with feedback
// otherwise; every physics step in which the trigger reports a collider inside, the whole list is
// worn down once. Only colliders whose own object carries the PointsCollectible count.
class PointsCollectiblePicker : public Component {
public:
    // The destroy bars and level labels of the heads-up display; absent on bots.
    Ref<CollectibleInfoPresenter> _collectibleInfoPresenter;

    // Raised on a refusal and after every eating step; the monster plays its attack on it.
    CodeEvent<> CollectingFailed;

    // Names are qualified inside the class: the property below takes the type's name.
    const std::vector<Ref<ma::PointsCollectible>>& Collectibles() const { return _collectibles; }
    ma::MonsterPointsCounter* MonsterPointsCounter() const { return _pointsCounter.get(); }

    void OnCreate() override;
    void OnTriggerEnter(ma::Collider& other) override;
    // One eating pass per collider reported inside, whatever that collider carries.
    void OnTriggerStay(ma::Collider& other) override;
    void OnTriggerExit(ma::Collider& other) override;

private:
    friend class ma::PointsCollectible;

    int CurrentLevelIndex() const;
    bool Holds(const ma::PointsCollectible& collectible) const;
    // Drops every entry of a taken collectible.
    void Forget(const ma::PointsCollectible& collectible);

    Ref<ma::MonsterPointsCounter> _pointsCounter;
    std::vector<Ref<ma::PointsCollectible>> _collectibles;
    // The storage of the last pass over the collectibles, kept for the next one.
    std::vector<Ref<ma::PointsCollectible>> passStorage_;
};

}  // namespace ma
