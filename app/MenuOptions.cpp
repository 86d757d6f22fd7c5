/*
 * Turns the menu options of the command line into the choices the menu visit works from.
 * AddMenuOptions binds each option to a field of MenuOptions, which must therefore outlive the
 * parse; Choices reads those fields afterwards.
 */
#include "app/MenuOptions.h"

#include <CLI/CLI.hpp>

namespace ma::cli {

MenuVisitChoices MenuOptions::Choices() const {
    MenuVisitChoices choices;
    choices.acceptPrivacy = !declinePrivacy;
    choices.purchases = purchases;
    if (rate == "no") {
        choices.rate.kind = RateAnswer::Kind::No;
    } else if (rate != "remind") {
        // The check of the option lets only 1 to 5 through besides these two.
        choices.rate.kind = RateAnswer::Kind::Stars;
        // The text is a single digit, so subtracting the character '0' gives its value: "4"
        // becomes 4.
        choices.rate.stars = rate[0] - '0';
    }
    return choices;
}

void AddMenuOptions(CLI::App& app, MenuOptions& options) {
    app.add_flag("--decline-privacy", options.declinePrivacy,
                 "with --play, leave the privacy policy unaccepted (the game then stays paused)");
    // The delimiter splits one argument into several entries: "A,B" is stored as two purchases.
    app.add_option("--buy", options.purchases,
                   "with --play, buy these upgrades with coins in the menu first (NAME[,NAME])")
        ->delimiter(',');
    app.add_option("--rate", options.rate,
                   "with --play, how the player answers the rating window when it shows: that "
                   "many stars (1 to 5), remind (the default) or no")
        ->check(CLI::IsMember({"1", "2", "3", "4", "5", "remind", "no"}));
}

}  // namespace ma::cli
