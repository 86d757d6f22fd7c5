#pragma once

#include <utility>

#include "platform/render/Sprite.h"

namespace ma {

// One row of the rank table.
class Rank {
public:
    Rank() = default;
    Rank(Sprite rankIcon, int starsPrice, int rankNumber)
        : _rankNumber(rankNumber), _rankIcon(std::move(rankIcon)), _starsPrice(starsPrice) {}

    // Shown for the rank; it also picks the rank's stars pattern.
    int _rankNumber = 0;
    Sprite _rankIcon;
    // The stars total at which the rank begins.
    int _starsPrice = 0;

    int RankNumber() const { return _rankNumber; }
    void SetRankNumber(int number) { _rankNumber = number; }
    const Sprite& RankIcon() const { return _rankIcon; }
    void SetRankIcon(Sprite icon) { _rankIcon = std::move(icon); }
    int StarsPrice() const { return _starsPrice; }
    void SetStarsPrice(int price) { _starsPrice = price; }
};

}  // namespace ma
