/*
 * Follows the chain from player to monster to points counter anew on each call, so the wallet
 * receives the amount as it stands at the moment of payment; a break in the chain makes the amount
 * 0.
 */
#include "progression/BalanceReplanisher.h"

#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "platform/Numbers.h"
#include "progression/WalletSO.h"

namespace ma {

std::int32_t BalanceReplanisher::ReplenishAmount() const {
    const PlayerController* player = _player.get();
    const MonsterController* monster = player ? player->MonsterController() : nullptr;
    const MonsterPointsCounter* counter = monster ? monster->PointsCounter() : nullptr;
    if (!counter) return 0;
    // 7.9 points truncate to 7, and integer division by 2 leaves 3 coins.
    return TruncateToInt(counter->PointsAmount()) / 2;
}

void BalanceReplanisher::Init(PlayerController& playerController) {
    _player = &playerController;
}

void BalanceReplanisher::Replenish() {
    if (_wallet) _wallet->Replenish(ReplenishAmount());
}

}  // namespace ma
