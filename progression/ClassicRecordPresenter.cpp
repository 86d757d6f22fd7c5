/*
 * Reads the points at the moment of the call; a missing player or counter gives no result, which
 * differs from a score of 0.
 */
#include "progression/ClassicRecordPresenter.h"

#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"

namespace ma {

std::optional<float> ClassicRecordPresenter::MatchResult() const {
    const MonsterController* player = _player.get();
    const MonsterPointsCounter* counter = player ? player->PointsCounter() : nullptr;
    if (!counter) return std::nullopt;
    return counter->PointsAmount();
}

}  // namespace ma
