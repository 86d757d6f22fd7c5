/*
 * Plays a run of matches without a window and reports each one. RunPlay opens the session, checks
 * the location and mode against the content, builds the publisher services, visits the menu,
 * settles the game mode and then loops over the matches. A run starts either from the menu, where
 * each match must lead back to it, or directly at a given location. Each match is framed by two
 * readings of the saved profile, which the report receives with the summary. The same pacing is
 * handed to the mode pick, the menu stay and the match.
 */
#include "app/PlayCommand.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "app/ExitStatus.h"
#include "app/GameSession.h"
#include "app/MenuBeforePlay.h"
#include "app/OptionChecks.h"
#include "app/ProgressLine.h"
#include "app/Reports.h"
#include "app/RunOptions.h"
#include "platform/Engine.h"
#include "platform/Excerpt.h"
#include "platform/device/LoggedToast.h"
#include "progression/GameModesCollection.h"
#include "progression/WalletSO.h"
#include "scenes/GameContent.h"
#include "scenes/MenuVisit.h"
#include "scenes/PlaySession.h"
#include "scenes/PublisherServicesBuilder.h"
#include "scenes/SavedProfile.h"

namespace ma::cli {

namespace {

constexpr int kMenuBuildIndex = 0;
// At full speed a terminal line for every frame would cost more than the frames.
constexpr int kFramesPerProgressLine = 10;
// The passive income's window shows half a second after the menu opens; the player reads it for
// a second before collecting.
constexpr float kMenuSeconds = 2.0f;

// Text other than "watch" and "fail" counts as skip; the option's check lets only the three words
// through.
OfferChoice ChoiceOf(const std::string& ads) {
    return ads == "watch"  ? OfferChoice::Watch
           : ads == "fail" ? OfferChoice::Fail
                           : OfferChoice::Skip;
}

std::string SelectableModes(const GameModesCollection& modes) {
    std::string list;
    for (const GameMode& mode : modes.GameModes()) list += (list.empty() ? "" : ", ") + mode.Name();
    return list;
}

// The match is exact, case included. The pointer refers to the mode inside the collection, so it
// can be compared with the address of the picked mode.
GameMode* SelectableMode(GameModesCollection& modes, const std::string& name) {
    for (GameMode& mode : modes.GameModes()) {
        if (mode.Name() == name) return &mode;
    }
    return nullptr;
}

}  // namespace

void AddPlayOptions(CLI::App& play, PlayOptions& options) {
    play.add_option("--mode", options.mode,
                    "the game mode to pick in the menu (default: the saved choice); a new "
                    "profile plays the tutorial first")
        ->type_name("NAME");
    AddNumberOption(play, "--matches", {"a number of matches", true, 1.0, 100000.0},
                    options.matches,
                    "how many whole matches to play, one after the other "
                    "(default 1)");
    // The lowest accepted index is 0, so the field's default of -1 stays distinguishable as
    // "option not given".
    AddNumberOption(play, "--location", {"a build index", true, 0.0, 2147483647.0},
                    options.location,
                    "play the location with this build index directly, not the mode's next one");
    AddNumberOption(play, "--seconds", {"a number of seconds", false, 0.0, 3600.0}, options.seconds,
                    "the most game seconds one match may run; a match still running then is "
                    "left for the menu (default 3600)");
    play.add_flag("--realtime", options.realtime,
                  "pace the frames to real time (default: as fast as the machine runs)");
    play.add_flag("--no-save", options.noSave,
                  "keep the profile and the analytics in memory: nothing is read or written");
    play.add_option("--ads", options.ads,
                    "what the player does with rewarded offers: watch the advertisement, skip "
                    "the offer, or find no advertisement loaded (default skip)")
        ->type_name("watch|skip|fail")
        ->check(CLI::IsMember({"watch", "skip", "fail"}).description(""));
    play.add_flag("--decline-privacy", options.declinePrivacy,
                  "leave the privacy policy unaccepted in the menu (the game then stays paused "
                  "and no match is played)");
    play.add_option("--buy", options.purchases,
                    "buy these upgrades with coins in the menu's shop first, in order")
        ->type_name("NAME[,NAME]")
        ->delimiter(',');
}

int RunPlay(const RunOptions& run, const PlayOptions& play, std::ostream& out, std::ostream& err) {
    const auto session =
        GameSession::Open(run, play.noSave ? SavedState::InMemory : SavedState::Play, err);
    if (!session) return kExitFailed;
    Engine& engine = session->engine();
    const GameContent& content = session->content();
    const SceneRegistry& scenes = engine.sceneRegistry();
    // Decides the whole course of the run: the menu checks, the way the mode is picked, the income
    // stay and the test for coming back all depend on it.
    const bool fromMenu = play.location < 0;
    // The scene lookup needs the engine's registry, so this part of the command line can be
    // checked only after the session is open. It still ends with the usage status.
    if (!fromMenu && (play.location == kMenuBuildIndex || !scenes.Find(play.location))) {
        err << "play: --location: " << play.location
            << (play.location == kMenuBuildIndex ? " is the menu, not a location"
                                                 : " is no scene of the scene list")
            << "; `monster-arena scenes` lists them\n";
        return kExitUsage;
    }
    if (fromMenu && !scenes.Find(kMenuBuildIndex)) {
        err << "play: the scene list has no menu (build index 0) to start from; play a "
               "location directly with --location INDEX\n";
        return kExitFailed;
    }
    GameModesCollection& modes = *content.modes.collection;
    GameMode* wanted = nullptr;
    if (!play.mode.empty()) {
        // Looked up before the services are built and the menu is visited, so a wrong name ends
        // the run before any purchase is made.
        wanted = SelectableMode(modes, play.mode);
        if (!wanted) {
            err << "play: --mode: no game mode " << Excerpt(play.mode)
                << " to pick (the modes: " << SelectableModes(modes)
                << "; the tutorial comes first by itself)\n";
            return kExitUsage;
        }
    }

    LocalServicesOptions services;
    services.failAdLoads = play.ads == "fail";
    // With --no-save this is empty, since the session sets an analytics file only for
    // SavedState::Play.
    services.analyticsFile = session->analyticsFile();
    // Once for the run, before the first scene; it survives every scene load.
    BuildLocalPublisherServices(engine, content.services, services);

    PlayPacing pacing;
    auto nextFrame = std::chrono::steady_clock::now();
    if (play.realtime) {
        pacing.beforeFrame = [&nextFrame, frame = pacing.frameSeconds] {
            // Each deadline is counted from the previous one, not from the current time, so small
            // oversleeps do not add up. If a frame takes so long that its deadline has passed,
            // sleep_until returns at once and the following frames catch up. The deadline is
            // captured by reference, so copies of the pacing share one clock; the frame length is
            // captured by value.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(frame));
            std::this_thread::sleep_until(nextFrame);
        };
    }
    // Headless, links are noted rather than opened and toasts are log lines.
    engine.device().SetToast(std::make_unique<LoggedToast>(engine.log()));
    MenuVisitChoices visit;
    visit.acceptPrivacy = !play.declinePrivacy;
    visit.purchases = play.purchases;
    // The visit is told to leave the menu only when a location is played directly; otherwise the
    // matches start from there.
    visit.leave = !fromMenu;
    // JSON output holds the matches only; what the menu visit says goes to the error stream.
    if (!VisitMenuBeforePlay(engine, content, visit, run.json ? err : out, err)) {
        return kExitFailed;
    }
    if (fromMenu) {
        // The menu is used for picking only when the wanted mode is not already the picked one.
        if (wanted && &modes.PickedGameMode() != wanted &&
            !PickGameModeInMenu(engine, content, *wanted, pacing)) {
            err << "play: the menu did not open again after picking " << wanted->Name() << "\n";
            return kExitFailed;
        }
    } else if (wanted) {
        // Without the menu the mode is set on the collection itself.
        modes.SetPickedGameMode(wanted);
    }
    if (!modes.IsTutorialCompleted() && !run.json) {
        const GameMode& tutorial = modes.Tutorial();
        out << "the tutorial comes first: a new profile plays the " << tutorial.Name()
            << "'s locations (" << tutorial.CompletedLocations() << " of "
            << tutorial.ScenesBuildIndex().size() << " won) before "
            << (wanted ? wanted->Name() : std::string("the picked mode")) << "\n";
    }

    // The progress line needs a terminal on standard output, so text sent to a file or a pipe
    // holds results only. JSON output goes without it too.
    ProgressLine line(out, !run.json && ::isatty(STDOUT_FILENO) == 1);
    int status = kExitDone;
    for (int number = 1; number <= play.matches; ++number) {
        MatchRecord match;
        match.number = number;
        if (fromMenu) {
            // A look at the menu first: the passive income's window shows there and is collected.
            const int coins = content.progression.wallet->Balance();
            StayInMenu(engine, kMenuSeconds, pacing);
            // The income is the change in the balance over the stay: 120 coins before and 150
            // after give 30.
            match.income = content.progression.wallet->Balance() - coins;
        }
        // Read after the menu stay, so collected income is already in the "before" profile and is
        // not counted as the match's gain.
        match.before = ReadSavedProfile(content, engine.preferences());
        const std::string label = "match " + std::to_string(number) + " of " +
                                  std::to_string(play.matches) + ", " +
                                  modes.PickedGameMode().Name();
        int frames = 0;
        MatchPlay one;
        one.location = play.location;
        one.maximumSeconds = static_cast<float>(play.seconds);
        one.offers = ChoiceOf(play.ads);
        one.pacing = pacing;
        // Set on this match's copy of the pacing, because the callback refers to the label and
        // counter of this pass of the loop. The counter is tested before it grows, so lines appear
        // at calls 0, 10, 20 and so on.
        one.pacing.progress = [&](const MatchProgress& progress) {
            if (frames++ % kFramesPerProgressLine == 0) line.Show(label, progress);
        };
        match.summary = PlayMatch(engine, content, one);
        // Cleared before anything else is printed, so that neither a result nor an error lands on
        // the progress line.
        line.Clear();
        match.after = ReadSavedProfile(content, engine.preferences());
        // A negative index means no location was played, so the loop ends before a record is
        // printed.
        if (match.summary.buildIndex < 0) {
            err << "play: the menu's start button loaded no location\n";
            status = kExitFailed;
            break;
        }
        if (run.json) {
            out << MatchJson(match, scenes).dump() << "\n";
        } else {
            PrintMatch(out, match, scenes);
        }
        // Flushed per match, so a reader on a pipe gets each result before the next match starts.
        out.flush();
        // Tested after printing: the match itself was played and its result counts, but the next
        // one would have no menu to start from.
        if (fromMenu && !match.summary.backInMenu) {
            err << "play: match " << number << " did not come back to the menu\n";
            status = kExitFailed;
            break;
        }
    }
    // Leaving records the moment, from which the passive income counts.
    engine.ApplicationQuit();
    // The failures inside the loop break rather than return, so the engine's quit step runs for
    // them as well.
    return status;
}

}  // namespace ma::cli
