#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/AssetStore.h"
#include "progression/Rank.h"

namespace ma {

class Log;
class Preferences;

// The rank table and the player's stars. Adding stars moves only the stars totals; the rank
// index rises only while the rank panel shows the progress, so the saved total may be ahead of
// the saved rank until then. Nothing is cached: the three values live only in the preferences
// store. A stored value that cannot be (a negative total, a rank index outside the table) is
// reported with its key and replaced by the nearest sound one. The store and the log are handed
// over at creation: assets().Create<RanksCollection>(name, engine.preferences(), engine.log()).
class RanksCollection : public DataAsset {
public:
    static constexpr std::string_view CURRENT_RANK_KEY = "player_current_rank_id";
    static constexpr std::string_view PLAYER_STARS_KEY = "player_stars_amount";
    static constexpr std::string_view PLAYER_PREVIOUS_STARS_KEY = "player_previous_stars_amount";

    RanksCollection(Preferences& preferences, Log& log) : preferences_(preferences), log_(log) {}

    // In rising order of stars price, each above the one before; index 0 is the first rank.
    std::vector<Rank> _ranks;

    const std::vector<Rank>& Ranks() const { return _ranks; }
    // -1 when the rank is not one of the table's.
    int IndexOf(const Rank& rank) const;
    // None outside the table.
    const Rank* RankAt(int index) const;

    // A missing key is created with 0. The setter ignores indexes outside the table.
    std::int32_t CurrentRankIndex() const;
    void SetCurrentRankIndex(std::int32_t index);
    // None only for an empty table.
    const Rank* CurrentRank() const;
    // The next index, or the last one at the last rank.
    std::int32_t NextRankIndex() const;
    const Rank* NextRank() const;
    std::int32_t LastRankIndex() const;

    // A missing key is created with 0. The setters ignore negative values.
    std::int32_t StarsAmount() const;
    void SetStarsAmount(std::int64_t value);
    // The total before the last payment the rank panel has not shown yet.
    std::int32_t PreviousStarsAmount() const;
    void SetPreviousStarsAmount(std::int64_t value);

    // Below 1: nothing happens. Otherwise the previous total becomes the total, and the total
    // grows (up to the largest the store holds); the rank is not touched.
    void AddStars(int addValue);

private:
    std::int32_t ReadStars(std::string_view key) const;

    Preferences& preferences_;
    Log& log_;
};

}  // namespace ma
