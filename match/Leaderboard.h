#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {
class MonsterController;
}

namespace LeaderboardSystem {

class LeaderboardCell;

// The standings: ranks the roster by points into a fixed column of rows. The live board puts
// the dead below the living and keeps its last row for the player when the player is not among
// the ranked rows; the final board ranks by points alone. Equal points keep roster order (bots
// in configured order, the player last), so the player ranks below every bot it ties with.
class Leaderboard : public ma::Component {
public:
    // Top row first.
    std::vector<ma::Ref<LeaderboardCell>> _leaderboardCells;
    ma::Color _botBGColor;
    ma::Color _playerBGColor;

    // The roster, bots first and the player last.
    void Init(const std::vector<ma::MonsterController*>& monsters, ma::MonsterController& player);
    void OnGameplayStarted();
    // The live board.
    void Print();
    // The final board, for the match result.
    void PrintResultBoard();
    // 1-based, by points only (the dead ranked like the living); 0 without a player in the
    // roster.
    int GetPlayerPosition() const;
    // The roster ranked by points, top first; the dead below the living unless `deadLikeAlive`.
    std::vector<ma::MonsterController*> GetSortedMonstersPositions(bool deadLikeAlive) const;

private:
    ma::Color BackgroundOf(const ma::MonsterController& monster) const;

    std::vector<ma::Ref<ma::MonsterController>> _monsters;
    ma::Ref<ma::MonsterController> _player;
};

}  // namespace LeaderboardSystem
