/*
 * Restricts --rate to seven words while the command line is read, then turns the accepted word
 * into a RateAnswer.
 */
#include "app/RateOption.h"

#include <CLI/CLI.hpp>

namespace ma::cli {

void AddRateOption(CLI::App& command, std::string& rate) {
    command
        .add_option("--rate", rate,
                    "how the player answers the rating window when it shows, after a win: tap "
                    "that many stars and rate, be reminded after the next win (default), or "
                    "refuse for good")
        ->type_name("1..5|remind|no")
        ->check(CLI::IsMember({"1", "2", "3", "4", "5", "remind", "no"}).description(""));
}

// "4" gives Stars with '4' - '0' = 4. "remind" matches neither branch and so leaves the answer as
// RateAnswer's own defaults make it.
RateAnswer RateAnswerOf(const std::string& rate) {
    RateAnswer answer;
    if (rate == "no") {
        answer.kind = RateAnswer::Kind::No;
    } else if (rate.size() == 1 && rate[0] >= '1' && rate[0] <= '5') {
        answer.kind = RateAnswer::Kind::Stars;
        answer.stars = rate[0] - '0';
    }
    return answer;
}

}  // namespace ma::cli
