/*
 * Turns the ranks document into two staged assets, the rank table and the stars paid per position,
 * plus the settings of the result board. Values are checked as they are read, and a ContentFault
 * that names the field ends the reading. The board comes last because its row count is checked
 * against the stars table filled before it.
 */
#include "scenes/RanksContent.h"

#include <nlohmann/json.hpp>
#include <string>

#include "progression/LeaderboardStarsPrice.h"
#include "progression/RanksCollection.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {

// Rank numbers are only shown; these keep them to a few digits.
constexpr int kMaxRankNumber = 1000000;

void ReadRanks(const nlohmann::json& doc, RanksCollection& ranks) {
    const nlohmann::json& rows = ReadArray(doc, "", "ranks", 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string place = PlaceOf("ranks", i);
        Rank rank;
        rank.SetRankNumber(ReadInt(rows[i], place, "number", -kMaxRankNumber, kMaxRankNumber));
        rank.SetRankIcon(Sprite{ReadText(rows[i], place, "icon")});
        rank.SetStarsPrice(ReadInt(rows[i], place, "starsPrice", 0, kContentMaxInt));
        // The progress toward a rank divides by the step from the one before.
        if (i == 0 && rank.StarsPrice() != 0) {
            throw ContentFault{PlaceOf(place, "starsPrice"),
                               "the first rank begins at 0 stars, where every player starts"};
        }
        // Strictly rising: prices 0, 100, 100 are refused at the third rank, as its step would be
        // 0. back() is the rank pushed in the pass before, so it exists from i = 1 on.
        if (i > 0 && rank.StarsPrice() <= ranks._ranks.back().StarsPrice()) {
            throw ContentFault{PlaceOf(place, "starsPrice"),
                               "must be above the stars price of the rank before"};
        }
        ranks._ranks.push_back(rank);
    }
}

void ReadStarsPerPosition(const nlohmann::json& doc, LeaderboardStarsPrice& table) {
    const nlohmann::json& prices = ReadArray(doc, "", "starsPerPosition", 1);
    for (std::size_t i = 0; i < prices.size(); ++i) {
        LeaderboardStarsPrice::StarsPrice price;
        price._price = ReadInt(prices, "starsPerPosition", i, 0, kContentMaxInt);
        table._starsPrices.push_back(price);
    }
}

}  // namespace

RanksContent ReadRanksFile(const nlohmann::json& doc, ContentAssets& assets) {
    RanksContent content;
    content.ranks = &assets.staged.Create<RanksCollection>("ranks", assets.preferences, assets.log);
    ReadRanks(doc, *content.ranks);
    content.starsPrice = &assets.staged.Create<LeaderboardStarsPrice>("stars per position");
    ReadStarsPerPosition(doc, *content.starsPrice);
    content.resultBoard = ReadStandingsSettings(doc, "", "resultBoard");
    // Fewer rows would leave a listed position off the board: 3 rows with 5 prices are refused, 5
    // rows with 3 prices are accepted.
    if (static_cast<std::size_t>(content.resultBoard.rows) <
        content.starsPrice->StarsPrices().size()) {
        throw ContentFault{"resultBoard.rows", "needs a row for every entry of starsPerPosition"};
    }
    return content;
}

}  // namespace ma
