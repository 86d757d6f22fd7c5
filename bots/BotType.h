#pragma once

#include "platform/AssetStore.h"

namespace BalanceSystem {

// A kind of bot for the balance: the range of multiples of the player's points its bots are
// topped up to, and how much both multiples lose at each reduction step.
class BotType : public ma::DataAsset {
public:
    float _minPower = 0.0f;
    float _maxPower = 0.0f;
    float _reducePowerValue = 0.0f;

    float MinPower() const { return _minPower; }
    float MaxPower() const { return _maxPower; }
    float ReducePowerValue() const { return _reducePowerValue; }
};

}  // namespace BalanceSystem
