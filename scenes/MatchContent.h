#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ma {

class GameEvent;
class IntValue;
struct ContentAssets;

// The channels of a match, by what they mean.
struct MatchChannels {
    GameEvent* levelStarted = nullptr;
    // Raised by the countdown when it is over.
    GameEvent* countdownOver = nullptr;
    GameEvent* gameplayStarted = nullptr;
    GameEvent* playerWin = nullptr;
    GameEvent* playerLose = nullptr;
    GameEvent* levelEnd = nullptr;
    GameEvent* paused = nullptr;
    GameEvent* resumed = nullptr;
    GameEvent* playerDied = nullptr;
    GameEvent* balanceChanged = nullptr;
    // No bot of the match is alive.
    GameEvent* allBotsDied = nullptr;
    // A destruction match's goal is met.
    GameEvent* destructionGoal = nullptr;
};

// The timer lengths of a match in whole seconds, as the shared values the timers read.
struct MatchTimers {
    IntValue* countdown = nullptr;
    IntValue* match = nullptr;
    // Match seconds left when the match pauses once.
    IntValue* pause = nullptr;
    // The real-time countdown after the pause.
    IntValue* resume = nullptr;
    // How long an eaten prop stays away.
    IntValue* repair = nullptr;
};

// The match's own part of match.json.
struct MatchContent {
    MatchTimers timers;
    // How long "GO!" stays up.
    float goVisibleSeconds = 0.5f;
    MatchChannels channels;
};

// A "timers" object at `place`: every timer (match.json's), or only those it holds (a location's
// own), each a shared value named `assetPrefix` + "match seconds" and so on.
MatchTimers ReadTimers(const nlohmann::json& timers, const std::string& place,
                       ContentAssets& assets, const std::string& assetPrefix, bool every);

// The single pause must fall inside the match; a fault is reported at `place`.
void CheckPauseBeforeEnd(const MatchTimers& timers, const std::string& place);

// match.json, but for its "hud" (see HudContent).
MatchContent ReadMatchFile(const nlohmann::json& doc, ContentAssets& assets);

}  // namespace ma
