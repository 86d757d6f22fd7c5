#pragma once

#include <vector>

#include "platform/AssetStore.h"

namespace ma {

// The stars paid for each finishing position of a match: entry i for position i + 1. One entry
// per position that can occur.
class LeaderboardStarsPrice : public DataAsset {
public:
    class StarsPrice {
    public:
        int _price = 0;

        int Price() const { return _price; }
    };

    std::vector<StarsPrice> _starsPrices;

    const std::vector<StarsPrice>& StarsPrices() const { return _starsPrices; }
    // For a 1-based position; a position without an entry pays nothing.
    int GetPriceOfPosition(int position) const;
};

}  // namespace ma
