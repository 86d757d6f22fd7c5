#pragma once

#include <string>

#include "scenes/MenuVisit.h"

namespace CLI {
class App;
}  // namespace CLI

namespace ma::cli {

// Adds --rate to a command: how the player answers the rating window, "1" to "5" (that many
// stars, then rate), "remind" (the default) or "no"; stored as given into `rate`.
void AddRateOption(CLI::App& command, std::string& rate);

// The answer an accepted --rate text stands for.
RateAnswer RateAnswerOf(const std::string& rate);

}  // namespace ma::cli
