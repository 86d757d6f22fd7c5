/*
 * Holds the roster and player given to Init and passes them to the standings when the result is
 * loaded. Init has to come before LoadResult, because without a player the standings are neither
 * filled nor printed. The star rewards come from the price table alone and do not depend on the
 * roster. The win or loss is a separate step that asks the standings for the player's position.
 */
#include "progression/LevelResultBoard.h"

#include "match/GameConditionReporter.h"
#include "match/Leaderboard.h"
#include "monster/MonsterController.h"
#include "progression/LeaderboardStarsPrice.h"
#include "progression/ResultBoardCell.h"

namespace ma {

void LevelResultBoard::Init(const std::vector<MonsterController*>& monsters,
                            MonsterController& player) {
    _monsters.assign(monsters.begin(), monsters.end());
    _player = player;
}

void LevelResultBoard::ChooseChampion() {
    const LeaderboardSystem::Leaderboard* board = _leaderboard.get();
    GameConditionReporter* reporter = _conditionReporter.get();
    if (!board || !reporter) return;
    // Second place is reported as a loss just like last place.
    if (board->GetPlayerPosition() == 1) {
        reporter->PlayerWin();
    } else {
        reporter->PlayerLose();
    }
}

void LevelResultBoard::LoadResult() {
    UpdateStarsRewards();
    UpdateLeaderboardPositions();
}

void LevelResultBoard::UpdateStarsRewards() {
    if (!_starsPrice) return;
    const auto& prices = _starsPrice->StarsPrices();
    // Rows beyond the table keep their text.
    for (std::size_t i = 0; i < prices.size() && i < _boardCells.size(); ++i) {
        // Entry 0 goes to the top row, for position 1; a row without a cell is skipped and the
        // later rows keep their places.
        if (ResultBoardCell* cell = _boardCells[i].get())
            cell->SetPositionReward(prices[i].Price());
    }
}

void LevelResultBoard::UpdateLeaderboardPositions() {
    LeaderboardSystem::Leaderboard* board = _leaderboard.get();
    MonsterController* player = _player.get();
    if (!board || !player) return;
    std::vector<MonsterController*> monsters;
    // The standings take plain pointers, so the references are unpacked here, in roster order.
    for (const Ref<MonsterController>& monster : _monsters) monsters.push_back(monster.get());
    board->Init(monsters, *player);
    board->PrintResultBoard();
}

}  // namespace ma
