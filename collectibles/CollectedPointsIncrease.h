#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class PointsCollectible;

// Scene-wide tuning: multiplies the points of every collectible of the loaded scenes. Each
// collectible gets a copy of its kind with the new points; the shared kind stays as configured.
class CollectedPointsIncrease : public Component {
public:
    float _multiplier = 5.0f;

    // Runs once before the first frame; every further call multiplies again.
    void Increase();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    // Active or not, gathered at creation.
    std::vector<Ref<PointsCollectible>> _pointsCollectibles;
};

}  // namespace ma
