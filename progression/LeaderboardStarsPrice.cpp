/*
 * Positions count from 1 and entries from 0, so position 1 reads entry 0.
 */
#include "progression/LeaderboardStarsPrice.h"

namespace ma {

int LeaderboardStarsPrice::GetPriceOfPosition(int position) const {
    if (position < 1 || position > static_cast<int>(_starsPrices.size())) return 0;
    return _starsPrices[static_cast<std::size_t>(position - 1)].Price();
}

}  // namespace ma
