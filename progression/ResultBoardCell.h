#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace LeaderboardSystem {
class LeaderboardCell;
}

namespace ma {

class UITextPresenter;

// One row of the match result board: the standings row, which the board's standings print, and
// the stars the row's position pays.
class ResultBoardCell : public Component {
public:
    Ref<LeaderboardSystem::LeaderboardCell> _leaderboardCell;
    Ref<UITextPresenter> _starsReward;

    void SetPositionReward(int reward);
};

}  // namespace ma
