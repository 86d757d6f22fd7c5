#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class PlayerController;
class WalletSO;

// Pays the player coins worth half the points its monster holds.
class BalanceReplanisher : public Component {
public:
    Ref<PlayerController> _player;
    WalletSO* _wallet = nullptr;

    // 0 without a player; else the points truncated toward zero, halved by integer division.
    std::int32_t ReplenishAmount() const;
    void Init(PlayerController& playerController);
    // One deposit of ReplenishAmount (an amount below 1 adds nothing).
    void Replenish();
};

}  // namespace ma
