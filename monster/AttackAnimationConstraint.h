#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterLevelController;
class PointsCollectibleInfo;

// Decides whether an eating or a kill deserves the attack animation: only prey close enough to
// the monster's own level does, so a giant does not bite at crumbs.
class AttackAnimationConstraint : public Component {
public:
    int _maxCollectibleLevelDifference = 0;
    int _maxMonsterLevelDifference = 0;
    // Kinds (data assets) that always earn the attack animation.
    std::vector<const PointsCollectibleInfo*> _ignoreObjects;

    void Init(MonsterLevelController& levelController);

    bool CheckForAttackAbility(const PointsCollectibleInfo& collectibleInfo) const;
    // A missing enemy controller earns nothing.
    bool CheckForAttackAbility(const MonsterLevelController* enemyLevelController) const;

private:
    Ref<MonsterLevelController> _levelController;
};

}  // namespace ma
