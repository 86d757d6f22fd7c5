#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace LeaderboardSystem {
class Leaderboard;
}

namespace ma {

class GameConditionReporter;
class LeaderboardStarsPrice;
class MonsterController;
class ResultBoardCell;

// The board at the end of a match: the monsters ranked by points, one row per position with
// the stars the position pays, and the decision whether the player won.
class LevelResultBoard : public Component {
public:
    Ref<GameConditionReporter> _conditionReporter;
    // One per position, top row first; at least as many as the stars table has entries.
    std::vector<Ref<ResultBoardCell>> _boardCells;
    const LeaderboardStarsPrice* _starsPrice = nullptr;
    // The standings that print the board's rows.
    Ref<LeaderboardSystem::Leaderboard> _leaderboard;

    // The match's roster and its player, from the roster's owner.
    void Init(const std::vector<MonsterController*>& monsters, MonsterController& player);
    // Won only from the first position.
    void ChooseChampion();
    // The stars of every row, then the rows themselves.
    void LoadResult();

private:
    void UpdateStarsRewards();
    void UpdateLeaderboardPositions();

    std::vector<Ref<MonsterController>> _monsters;
    Ref<MonsterController> _player;
};

}  // namespace ma
