#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/OfferPlayer.h"

namespace ma {

class Engine;
class GameMode;
struct GameContent;

// One bot of a played match: its nickname, its points (as it died, if it is dead), how many
// monsters it killed and how often it died.
struct BotSummary {
    std::string nickname;
    float points = 0.0f;
    int kills = 0;
    int deaths = 0;
};

// One row of the result board as it shows: the finishing position, "<points> - <nickname>", and
// the stars the position pays; and the monster of the row.
struct ResultRow {
    int position = 0;
    std::string standing;
    std::string stars;
    std::string nickname;
    float points = 0.0f;
    bool player = false;
};

// Why a match ended.
enum class MatchEnd { NotEnded, Time, PlayerDied, AllBotsDied, DestructionGoal };

// "time", "death", "bots" or "destruction"; "" while not ended.
const char* ToString(MatchEnd end);

// What happened in a headless play of a scene.
struct PlaySummary {
    // The scene played.
    int buildIndex = -1;
    std::string location;
    bool hasPlayer = false;
    float points = 0.0f;
    int level = 0;
    int kills = 0;
    int eaten = 0;
    bool matchEnded = false;
    MatchEnd end = MatchEnd::NotEnded;
    // Why the match ended, in words, when it did.
    std::string endReason;
    // Game seconds from the scene's start to the match's end (or to the stop).
    float gameSeconds = 0.0f;
    // Back in the menu after the match, as the player leaves it.
    bool backInMenu = false;
    // The result board as it showed when the match ended, top row first; and the player's
    // position among all monsters, and the stars the match paid.
    std::vector<ResultRow> resultBoard;
    int playerPosition = 0;
    int starsPaid = 0;
    // When no result board showed: the standings as they stood when the play stopped, ranked by
    // points ("57 - Gnasher").
    std::vector<std::string> standings;
    // The player's rank (its number) and stars when the play stopped, as saved.
    bool hasRanks = false;
    int rankNumber = 0;
    int starsAmount = 0;
    // In roster order.
    std::vector<BotSummary> bots;
    // The rewarded offers met and what the player did with them.
    OfferPlayer::Counts offers;
    // The game mode picked as the scene was built, and its record after the play.
    std::string gameMode;
    float record = 0.0f;
    // The wallet before and after the play.
    int coinsBefore = 0;
    int coins = 0;
};

// The state of a running match, once a frame.
struct MatchProgress {
    // Whole seconds left on the match timer (the countdown's length before it starts).
    int secondsLeft = 0;
    float points = 0.0f;
    int level = 0;
    // The player's place in the live standings, of `monsters`.
    int position = 0;
    int monsters = 0;
    int kills = 0;
};

// How a headless play runs its frames: their length, a call before each (pacing to real time,
// say) and a report of the match after each frame while it runs.
struct PlayPacing {
    float frameSeconds = 0.02f;
    std::function<void()> beforeFrame;
    std::function<void(const MatchProgress&)> progress;
};

// Builds the registered scene `buildIndex` and runs it for `seconds` of real time in frames of
// `frameSeconds`, with the autopilot on the pointer and the player's choice on rewarded offers.
PlaySummary PlayScene(Engine& engine, const GameContent& content, int buildIndex, float seconds,
                      float frameSeconds = 0.02f, OfferChoice offers = OfferChoice::Skip);

// What one match played to its end reads: where it starts, how long it may run, what the
// player does with offers, and the frames.
struct MatchPlay {
    // The location built directly; -1: the menu's start button loads the picked mode's next one.
    int location = -1;
    // Game seconds the match may run before the player leaves it for the menu.
    float maximumSeconds = 3600.0f;
    OfferChoice offers = OfferChoice::Skip;
    PlayPacing pacing;
};

// Plays one whole match: from the menu through its start button (the picked mode's next
// location) or the location built directly, with the autopilot and the offer player, until the
// player is back in the menu after the match's screens. A match still running after
// `maximumSeconds` of game time is left for the menu, as the pause menu's exit would.
PlaySummary PlayMatch(Engine& engine, const GameContent& content, const MatchPlay& play);

// The player's time in the menu before pressing play: `seconds` of real time with the autopilot
// and the offer player, who leaves the screens that show meanwhile (the passive income's window,
// whose button collects the coins).
void StayInMenu(Engine& engine, float seconds, const PlayPacing& pacing);

// The menu's pick of a game mode, as its list of modes does it: the choice is stored and the
// menu opens again. Runs frames until it has; false when it did not.
bool PickGameModeInMenu(Engine& engine, const GameContent& content, const GameMode& mode,
                        const PlayPacing& pacing);

}  // namespace ma
