/*
 * Parses the command line and hands it to the chosen command. RunProgram declares the commands,
 * binds their options to local structures, parses, and then answers --version and help before it
 * dispatches. The play and window commands live elsewhere, while status and scenes are short
 * enough to run from here. Results go to one stream and problems to the other, and each path ends
 * in one of the exit statuses that the footer explains.
 */
#include "app/Program.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/ExitStatus.h"
#include "app/GameSession.h"
#include "app/PlayCommand.h"
#include "app/Reports.h"
#include "app/RunOptions.h"
#include "app/WindowCommand.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/SavedProfile.h"
#include "scenes/SceneList.h"

namespace ma::cli {

namespace {

// Opens the session as SavedState::Look, so the preferences are read-only and showing the profile
// cannot change it.
int RunStatus(const RunOptions& run, std::ostream& out, std::ostream& err) {
    const auto session = GameSession::Open(run, SavedState::Look, err);
    if (!session) return kExitFailed;
    const SavedProfile profile =
        ReadSavedProfile(session->content(), session->engine().preferences());
    const SceneRegistry& scenes = session->engine().sceneRegistry();
    if (run.json) {
        out << StatusJson(profile, session->where(), scenes).dump() << "\n";
    } else {
        PrintStatus(out, profile, session->where(), scenes);
    }
    return kExitDone;
}

// Needs no engine and no profile, only the list file, so it works even when the saved profile is
// damaged.
int RunScenes(const RunOptions& run, std::ostream& out, std::ostream& err) {
    Log log;
    log.SetConsole(false);
    CapturingLogSink problems;
    log.AddSink(&problems);
    const auto list = LoadSceneList(
        run.scenes.empty() ? DefaultSceneListFile() : std::filesystem::path(run.scenes), log);
    // Printed before the result is tested, so messages logged for a list that did load are shown
    // too.
    for (const CapturingLogSink::Entry& entry : problems.entries()) {
        err << '[' << ToString(entry.level) << "] " << entry.message << '\n';
    }
    if (!list) return kExitFailed;
    if (run.json) {
        nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
        for (const SceneEntry& s : *list) {
            // The ordered JSON type keeps the keys as written here: buildIndex, name, kind.
            scenes.push_back({{"buildIndex", s.buildIndex}, {"name", s.name}, {"kind", s.kind}});
        }
        out << nlohmann::ordered_json{{"scenes", scenes}}.dump() << "\n";
        return kExitDone;
    }
    out << "scenes:\n";
    for (const SceneEntry& s : *list) {
        out << "  " << s.buildIndex << "  " << s.name << " (" << s.kind << ")\n";
    }
    return kExitDone;
}

constexpr const char* kFooter =
    "Exit status: 0 done; 1 the content, the scene list or the saved profile cannot be used, or "
    "play could not go on; 2 the command line is wrong.";

}  // namespace

int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{
        "Monster Arena, the game logic, run headless: the autopilot plays whole "
        "matches, and the profile is saved between runs."};
    app.name("monster-arena");
    app.footer(kFooter);
    // Zero commands are allowed by the parser so that --version works alone; a call with neither
    // is answered at the end of this function.
    app.require_subcommand(0, 1);
    bool version = false;
    app.add_flag("--version", version, "print the version and exit");

    RunOptions run;
    PlayOptions playOptions;
    CLI::App* play =
        app.add_subcommand("play",
                           "from the menu, pick the game mode and play its next locations with the "
                           "autopilot, reporting each match's result and what it changed");
    AddPlayOptions(*play, playOptions);
    CLI::App* status = app.add_subcommand(
        "status", "show the saved profile: rank and stars, coins, upgrades, skins, modes");
    CLI::App* scenes = app.add_subcommand("scenes", "list the scenes of the build");
    WindowCommandOptions windowOptions;
    CLI::App* window = app.add_subcommand(
        "window", "play in a window from the menu, the mouse as the finger (or --screenshot)");
    AddWindowOptions(*window, windowOptions);
    // The shared options go to each of these commands but fill one structure. That is unambiguous,
    // as at most one command is accepted per call.
    for (CLI::App* command : {play, status, scenes, window}) {
        AddRunOptions(*command, run);
        command->footer(kFooter);
    }
    std::string topic;
    CLI::App* help = app.add_subcommand("help", "show the commands, or a command's options");
    help->add_option("command", topic, "the command to explain");

    // Once a command is parsed, the program's help is that command's.
    const std::string programHelp = app.help();
    // The two help exceptions derive from ParseError in CLI11, so they have to be caught first;
    // otherwise a request for help would end as a usage error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        // Names the command reached before the error, so "play --matches 0" points to
        // 'monster-arena play --help'. With no command the hint names the program alone.
        const auto chosen = app.get_subcommands();
        const std::string where = chosen.empty() ? "" : chosen.front()->get_name() + " ";
        err << e.what() << "\n"
            << "Run 'monster-arena " << where << "--help' for the options.\n";
        return kExitUsage;
    }

    // Comes before the dispatch, so --version followed by a command prints the version and does
    // not run the command.
    if (version) {
        out << "monster-arena " << MA_VERSION << "\n";
        return kExitDone;
    }
    if (*help) {
        if (topic.empty()) {
            out << programHelp;
            return kExitDone;
        }
        // The topic must equal a command's name. The help command is not in this list, so "help
        // help" is refused as an unknown topic.
        for (CLI::App* command : {play, status, scenes, window}) {
            if (command->get_name() == topic) {
                out << command->help();
                return kExitDone;
            }
        }
        err << "help: no command \"" << topic
            << "\" (the commands: play, status, scenes, window)\n";
        return kExitUsage;
    }
    // An App converts to true when it was parsed, so at most one of these tests succeeds.
    if (*play) return RunPlay(run, playOptions, out, err);
    if (*status) return RunStatus(run, out, err);
    if (*scenes) return RunScenes(run, out, err);
    if (*window) return RunWindowCommand(run, windowOptions, out, err);
    err << programHelp << "A command is needed.\n";
    return kExitUsage;
}

}  // namespace ma::cli
