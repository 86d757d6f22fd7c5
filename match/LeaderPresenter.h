#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class CrownPresenter;
class MonsterController;
class MonsterPointsCounter;

// Puts the crown over the monster with the most points, the dead included. Among monsters tied
// at the top the one latest in roster order leads, so the player takes the crown from a bot it
// ties with. The crown stays on a leader until another one leads; this never hides it.
class LeaderPresenter : public Component {
public:
    Ref<CrownPresenter> _currentLeaderCrownPresenter;

    void Init(const std::vector<MonsterController*>& monsters);
    void Present();

    // The points counter of the monster that wears the crown, or none.
    MonsterPointsCounter* CurrentLeader() const { return _currentLeader.get(); }

private:
    std::vector<Ref<MonsterController>> _monsters;
    Ref<MonsterPointsCounter> _currentLeader;
};

}  // namespace ma
