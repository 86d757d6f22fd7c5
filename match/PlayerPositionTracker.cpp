/*
 * Checks the standings on each call, counting places from 1, and stays silent without a
 * leaderboard.
 */
#include "match/PlayerPositionTracker.h"

#include "match/Leaderboard.h"

namespace ma {

void PlayerPositionTracker::OnMonsterPointsAmountChanged() {
    const LeaderboardSystem::Leaderboard* board = _leaderboard.get();
    if (board && board->GetPlayerPosition() == 1) FirstPlaceGained.Invoke();
}

}  // namespace ma
