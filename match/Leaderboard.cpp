/*
 * Ranks the roster anew for each request and writes the result into the row cells from the top
 * down. Init supplies the monsters and the player, whose identity decides the row colour and the
 * extra row. The live and final boards share the sorting but differ in how they treat the dead and
 * whether they reserve a row.
 */
#include "match/Leaderboard.h"

#include <algorithm>

#include "match/LeaderboardCell.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/SceneObject.h"

namespace LeaderboardSystem {

namespace {

// A monster without a counter ranks as having 0 points instead of being dropped.
float PointsOf(const ma::MonsterController& monster) {
    const ma::MonsterPointsCounter* counter = monster.PointsCounter();
    return counter ? counter->PointsAmount() : 0.0f;
}

// Death is read from the scene: a monster whose object or a parent of it is inactive counts as
// dead.
bool IsDead(const ma::MonsterController& monster) {
    return !monster.object().activeInHierarchy();
}

}  // namespace

void Leaderboard::Init(const std::vector<ma::MonsterController*>& monsters,
                       ma::MonsterController& player) {
    _monsters.assign(monsters.begin(), monsters.end());
    _player = player;
}

void Leaderboard::OnGameplayStarted() {
    for (const ma::Ref<LeaderboardCell>& cell : _leaderboardCells) {
        if (LeaderboardCell* c = cell.get()) c->Show();
    }
}

std::vector<ma::MonsterController*> Leaderboard::GetSortedMonstersPositions(
    bool deadLikeAlive) const {
    std::vector<ma::MonsterController*> ranked;
    for (const ma::Ref<ma::MonsterController>& monster : _monsters) {
        // Monsters that no longer resolve are left out, so the result holds no null pointers and
        // may be shorter than the roster.
        if (ma::MonsterController* m = monster.get()) ranked.push_back(m);
    }
    // Stable: equal keys keep roster order.
    if (deadLikeAlive) {
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const ma::MonsterController* a, const ma::MonsterController* b) {
                             return PointsOf(*a) > PointsOf(*b);
                         });
    } else {
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const ma::MonsterController* a, const ma::MonsterController* b) {
                             // Life is compared before points: a living monster with 10 ranks
                             // above a dead one with 50. Equal keys must return false both ways,
                             // as the sort requires a strict order.
                             if (IsDead(*a) != IsDead(*b)) return IsDead(*b);
                             return PointsOf(*a) > PointsOf(*b);
                         });
    }
    return ranked;
}

ma::Color Leaderboard::BackgroundOf(const ma::MonsterController& monster) const {
    return &monster == _player.get() ? _playerBGColor : _botBGColor;
}

void Leaderboard::Print() {
    if (_leaderboardCells.empty()) return;
    const std::vector<ma::MonsterController*> ranked = GetSortedMonstersPositions(false);
    const std::size_t rows = _leaderboardCells.size();
    // With as many monsters as rows, the last row is the player's.
    std::size_t n = ranked.size();
    // With 5 rows and 8 monsters n is 4, so rows 0 to 3 are ranked and row 4 is kept back. The cap
    // also keeps the index n valid below.
    if (n >= rows) n = rows - 1;
    bool playerPrinted = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (LeaderboardCell* cell = _leaderboardCells[i].get()) {
            cell->Print(*ranked[i], BackgroundOf(*ranked[i]));
        }
        playerPrinted = playerPrinted || ranked[i] == _player.get();
    }
    LeaderboardCell* below = _leaderboardCells[n].get();
    if (!below) return;
    // The player already has a ranked row, so the row beneath would only repeat them.
    if (playerPrinted) {
        if (below->IsVisible) below->Hide();
        return;
    }
    if (ma::MonsterController* player = _player.get()) below->Print(*player, _playerBGColor);
    if (!below->IsVisible) below->Show();
}

void Leaderboard::PrintResultBoard() {
    const std::vector<ma::MonsterController*> ranked = GetSortedMonstersPositions(true);
    // No row is held back here: 5 rows and 8 monsters show the top 5, even if the player is not
    // among them.
    const std::size_t count = std::min(ranked.size(), _leaderboardCells.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (LeaderboardCell* cell = _leaderboardCells[i].get()) {
            cell->Print(*ranked[i], BackgroundOf(*ranked[i]));
        }
    }
}

int Leaderboard::GetPlayerPosition() const {
    const std::vector<ma::MonsterController*> ranked = GetSortedMonstersPositions(true);
    const auto it = std::find(ranked.begin(), ranked.end(), _player.get());
    // The iterator offset is 0-based, so the top monster gives 0 + 1 = 1.
    return it == ranked.end() ? 0 : static_cast<int>(it - ranked.begin()) + 1;
}

}  // namespace LeaderboardSystem
