#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace LeaderboardSystem {
class Leaderboard;
}

namespace ma {

class LeaderboardStarsPrice;
class RanksCollection;

// Pays the player the stars of its finishing position, once the match has ended and before the
// rank panel shows them.
class StarsSender : public Component {
public:
    const LeaderboardStarsPrice* _leaderboardStarsPrice = nullptr;
    RanksCollection* _ranksCollection = nullptr;
    Ref<LeaderboardSystem::Leaderboard> _leaderboard;

    void Send();
};

}  // namespace ma
