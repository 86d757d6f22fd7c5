/*
 * Turns the player's board position into stars and adds them to the saved total. No payment is
 * remembered here, so Send must run once per match.
 */
#include "progression/StarsSender.h"

#include <string>

#include "match/Leaderboard.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "progression/LeaderboardStarsPrice.h"
#include "progression/RanksCollection.h"

namespace ma {

void StarsSender::Send() {
    const LeaderboardSystem::Leaderboard* board = _leaderboard.get();
    if (!board || !_leaderboardStarsPrice || !_ranksCollection) return;
    const int stars = _leaderboardStarsPrice->GetPriceOfPosition(board->GetPlayerPosition());
    engine().log().Info("Sending " + std::to_string(stars) + " stars");
    // A price below 1 changes nothing.
    _ranksCollection->AddStars(stars);
}

}  // namespace ma
