/*
 * Looks up rows of the rank table and keeps the current rank, the stars and the previous stars in
 * the preferences, which are read again on each call. Adding stars does not raise the rank here; a
 * caller does that through SetCurrentRankIndex.
 */
#include "progression/RanksCollection.h"

#include <string>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "progression/StoredCount.h"

namespace ma {

int RanksCollection::IndexOf(const Rank& rank) const {
    for (std::size_t i = 0; i < _ranks.size(); ++i) {
        // Compares addresses, so only an element of this table is found; a copy with equal values
        // gives -1.
        if (&_ranks[i] == &rank) return static_cast<int>(i);
    }
    return -1;
}

const Rank* RanksCollection::RankAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_ranks.size())) return nullptr;
    return &_ranks[static_cast<std::size_t>(index)];
}

std::int32_t RanksCollection::CurrentRankIndex() const {
    if (!preferences_.HasKey(CURRENT_RANK_KEY)) preferences_.SetInt(CURRENT_RANK_KEY, 0);
    const std::int32_t index = preferences_.GetInt(CURRENT_RANK_KEY, 0);
    // An empty table has a last index of -1 and no valid position, so the stored value is returned
    // untouched and RankAt turns it into nullptr.
    if (_ranks.empty() || (index >= 0 && index <= LastRankIndex())) return index;
    // The setter never stores one: the file was edited, or the table has fewer ranks now.
    const std::int32_t sound = index < 0 ? 0 : LastRankIndex();
    log_.Warning("ranks: the stored \"" + std::string(CURRENT_RANK_KEY) + "\" is " +
                 std::to_string(index) + ", outside the " + std::to_string(_ranks.size()) +
                 " ranks; it is set to " + std::to_string(sound));
    // Written back so that the next read passes the range test and does not warn again.
    preferences_.SetInt(CURRENT_RANK_KEY, sound);
    return sound;
}

void RanksCollection::SetCurrentRankIndex(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(_ranks.size())) return;
    preferences_.SetInt(CURRENT_RANK_KEY, index);
}

const Rank* RanksCollection::CurrentRank() const {
    return RankAt(CurrentRankIndex());
}

std::int32_t RanksCollection::NextRankIndex() const {
    const std::int32_t current = CurrentRankIndex();
    // At the last rank this is the current rank itself, so the price difference is 0 and must not
    // be used as a divisor.
    return current >= LastRankIndex() ? LastRankIndex() : current + 1;
}

const Rank* RanksCollection::NextRank() const {
    return RankAt(NextRankIndex());
}

std::int32_t RanksCollection::LastRankIndex() const {
    return static_cast<std::int32_t>(_ranks.size()) - 1;
}

std::int32_t RanksCollection::ReadStars(std::string_view key) const {
    return ReadStoredCount(preferences_, log_, "ranks", key);
}

std::int32_t RanksCollection::StarsAmount() const {
    return ReadStars(PLAYER_STARS_KEY);
}

void RanksCollection::SetStarsAmount(std::int64_t value) {
    WriteStoredCount(preferences_, PLAYER_STARS_KEY, value);
}

std::int32_t RanksCollection::PreviousStarsAmount() const {
    return ReadStars(PLAYER_PREVIOUS_STARS_KEY);
}

void RanksCollection::SetPreviousStarsAmount(std::int64_t value) {
    WriteStoredCount(preferences_, PLAYER_PREVIOUS_STARS_KEY, value);
}

void RanksCollection::AddStars(int addValue) {
    if (addValue < 1) return;
    log_.Info("Adding " + std::to_string(addValue) + " stars");
    // The old total is copied before it grows: 10 stars plus 3 leave 10 as previous and 13 as
    // present. In the other order both would be 13.
    SetPreviousStarsAmount(StarsAmount());
    // Widened to 64 bits so that the sum cannot overflow before it is stored.
    SetStarsAmount(std::int64_t{StarsAmount()} + addValue);
}

}  // namespace ma
