/*
 * Gives the player's kill count as the match result, or no result, as distinct from 0, when the
 * player or its killer is missing.
 */
#include "progression/ArenaRecordPresenter.h"

#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"

namespace ma {

std::optional<float> ArenaRecordPresenter::MatchResult() const {
    const MonsterController* player = _player.get();
    const MonsterKiller* killer = player ? player->MonsterKiller() : nullptr;
    if (!killer) return std::nullopt;
    return static_cast<float>(killer->KilledAmount());
}

}  // namespace ma
