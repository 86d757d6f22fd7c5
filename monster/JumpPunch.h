#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Collider;
class ExplosionImpulse;
class MonsterPointsCounter;

// The area attack: eats every collectible in reach that the monster may eat, then throws the
// bodies around. The reach grows with the monster's scale against its scale at creation.
class JumpPunch : public Component {
public:
    Ref<ExplosionImpulse> _explosion;
    // Reach at the scale the monster was created with, before _scaleModify.
    float _radius = 0.0f;
    float _scaleModify = 0.2f;

    void Init(MonsterPointsCounter& monsterPointsCounter);
    void Punch();

    // The colliders the last punch found.
    const std::vector<Ref<Collider>>& hitsInfo() const { return _hitsInfo; }
    // The reach a punch has now.
    float Radius() const;

    void OnCreate() override;

private:
    float ScaleModifier() const;

    Ref<MonsterPointsCounter> _monsterPointsCounter;
    std::vector<Ref<Collider>> _hitsInfo;
    float _startScale = 1.0f;
};

}  // namespace ma
