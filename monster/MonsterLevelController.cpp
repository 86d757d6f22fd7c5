/*
 * Keeps a level index in step with a points counter by searching the price table on each points
 * change. Init subscribes to the counter, whose PointsAmountChanged then drives the search. The
 * index is stored before LevelChanged goes out, so listeners read the new row.
 */
#include "monster/MonsterLevelController.h"

#include <cstddef>

#include "monster/LevelSystem.h"
#include "monster/MonsterPointsCounter.h"

namespace ma {

void MonsterLevelController::OnCreate() {
    _currentLevelIndex = 0;
    LevelChanged.Invoke();
}

void MonsterLevelController::Init(MonsterPointsCounter& pointsCounter) {
    _pointsCounter = &pointsCounter;
    pointsCounter.PointsAmountChanged.AddListener<&MonsterLevelController::OnPointsAmountChanged>(
        *this);
}

int MonsterLevelController::LastLevelIndex() const {
    // A missing table and an empty one both give -1, which GetLevelByIndex turns into an empty
    // row.
    return _levelSystem ? static_cast<int>(_levelSystem->Levels().size()) - 1 : -1;
}

Level MonsterLevelController::GetLevelByIndex(int index) const {
    if (!_levelSystem || index < 0 || index > LastLevelIndex()) return Level();
    return _levelSystem->Levels()[static_cast<std::size_t>(index)];
}

float MonsterLevelController::LevelProgress() const {
    if (_currentLevelIndex == LastLevelIndex()) return 1.0f;
    const MonsterPointsCounter* counter = _pointsCounter.get();
    const float points = counter ? counter->PointsAmount() : 0.0f;
    const float price = CurrentLevel().PointsPrice();
    // With prices 10 and 30, 15 points give (15 - 10) / (30 - 10) = 0.25.
    return (points - price) / (GetLevelByIndex(_currentLevelIndex + 1).PointsPrice() - price);
}

void MonsterLevelController::OnPointsAmountChanged() {
    const MonsterPointsCounter* counter = _pointsCounter.get();
    if (!counter || !_levelSystem || _levelSystem->Levels().empty()) return;
    if (_currentLevelIndex == LastLevelIndex()) return;
    const auto& levels = _levelSystem->Levels();
    const float points = counter->PointsAmount();
    // Points below the first price keep the first level.
    int candidate = 0;
    // The scan stops at the first price not reached, so prices must ascend: with 0, 10 and 30, 12
    // points give index 1. One change can skip several rows or go back down.
    while (candidate + 1 < static_cast<int>(levels.size()) &&
           levels[static_cast<std::size_t>(candidate + 1)].PointsPrice() <= points) {
        ++candidate;
    }
    if (candidate == _currentLevelIndex) return;
    _currentLevelIndex = candidate;
    LevelChanged.Invoke();
}

}  // namespace ma
