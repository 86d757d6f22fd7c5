#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace LeaderboardSystem {
class Leaderboard;
}

namespace ma {

// Tells whenever the player is first in the standings: every call while the player leads
// raises the event again.
class PlayerPositionTracker : public Component {
public:
    Ref<LeaderboardSystem::Leaderboard> _leaderboard;

    ConfiguredEvent<> FirstPlaceGained;

    void OnMonsterPointsAmountChanged();
};

}  // namespace ma
