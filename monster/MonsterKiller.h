#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class MonsterController;
class MonsterPointsCounter;

// Decides on body contact between two monsters whether this one eats the other. Both monsters
// get the contact report; the rule lets at most one of them act.
class MonsterKiller : public Component {
public:
    float _pushPower = 1500.0f;

    // The monster that was just killed.
    CodeEvent<MonsterController&> Killed;

    void Init(MonsterPointsCounter& pointsCounter);

    int KilledAmount() const { return _killedAmount; }

    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<MonsterPointsCounter> _pointsCounter;
    int _killedAmount = 0;
};

}  // namespace ma
