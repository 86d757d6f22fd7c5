/*
 * Turns the content folder into one GameContent, or into nothing if a single file is faulty.
 * LoadGameContent hands each parsed document to its reader through ReadFile, which changes a
 * thrown ContentFault into a log line and a false. The readers share one staging store and one
 * table of saved keys, and some also take parts that earlier readers filled. The engine's asset
 * store is changed only at the end, once every result was true.
 */
#include "scenes/ContentLoader.h"

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>

#include "foundations/GameEvent.h"
#include "platform/Engine.h"
#include "platform/Excerpt.h"
#include "platform/Log.h"
#include "progression/WalletSO.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {

using nlohmann::json;

// Runs one file's reader; a fault is logged and makes the whole load fail.
bool ReadFile(const std::filesystem::path& file, Log& log,
              const std::function<void(const json&)>& read) {
    // Parsing and reading share this try, so a missing file and a bad value end the same way. Only
    // ContentFault is caught; any other exception leaves the loader.
    try {
        read(ReadContentFile(file));
        return true;
    } catch (const ContentFault& fault) {
        log.Error("content: " + FaultLine(file, fault));
        return false;
    }
}

}  // namespace

// Checks and lowers the name one character at a time: "Old-Town_2" gives old-town_2.json, while
// "../x" fails at its first dot. Names that differ only in case lead to the same file.
std::optional<std::filesystem::path> LocationFile(const std::filesystem::path& contentDir,
                                                  const std::string& locationName) {
    if (locationName.empty() || locationName.size() > kMaxLocationName) return std::nullopt;
    std::string file;
    for (const char c : locationName) {
        // isalnum and tolower are undefined for negative values other than EOF, which a plain char
        // can hold for a byte outside ASCII.
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '-' && c != '_') return std::nullopt;
        file += static_cast<char>(std::tolower(u));
    }
    return contentDir / (file + ".json");
}

std::optional<GameContent> LoadGameContent(Engine& engine, const std::filesystem::path& contentDir,
                                           const std::vector<SceneEntry>& scenes) {
    Log& log = engine.log();
    ContentAssets assets{{}, engine.preferences(), log};
    GameContent read;
    // In this order: a later file is checked against what the earlier ones hold, and a part is
    // set only when its whole file is sound.
    bool ok = ReadFile(contentDir / "levels.json", log, [&](const json& doc) {
        read.monster.levels = &ReadLevelsFile(doc, assets);
    });
    // Unlike &&, &= still evaluates its right side when ok is already false, so one run logs the
    // first fault of each broken file.
    ok &= ReadFile(contentDir / "monster.json", log,
                   [&](const json& doc) { read.monster.tuning = ReadMonsterFile(doc); });
    ok &= ReadFile(contentDir / "collectibles.json", log, [&](const json& doc) {
        read.collectibles = ReadCollectiblesFile(doc, assets, read.monster.levels);
    });
    ok &= ReadFile(contentDir / "upgrades.json", log,
                   [&](const json& doc) { read.progression = ReadUpgradesFile(doc, assets); });
    ok &= ReadFile(contentDir / "modes.json", log,
                   [&](const json& doc) { read.modes = ReadGameModesFile(doc, assets, scenes); });
    ok &= ReadFile(contentDir / "match.json", log, [&](const json& doc) {
        // Held in a local until the HUD section of the same document is read too: if that throws,
        // neither part is set.
        MatchContent match = ReadMatchFile(doc, assets);
        read.hud = ReadHudSection(doc);
        read.match = std::move(match);
    });
    ok &= ReadFile(contentDir / "services.json", log,
                   [&](const json& doc) { read.services = ReadServicesFile(doc, assets); });
    ok &= ReadFile(contentDir / "skins.json", log,
                   [&](const json& doc) { read.skins = ReadSkinsFile(doc, assets); });
    ok &= ReadFile(contentDir / "rewards.json", log,
                   [&](const json& doc) { read.rewards = ReadRewardsFile(doc, assets); });
    ok &= ReadFile(contentDir / "bots.json", log,
                   [&](const json& doc) { read.bots = ReadBotsFile(doc, assets); });
    ok &= ReadFile(contentDir / "menu.json", log, [&](const json& doc) {
        read.menu = ReadMenuFile(doc, assets, read.progression);
    });
    ok &= ReadFile(contentDir / "roster.json", log,
                   [&](const json& doc) { read.roster = ReadRosterFile(doc, assets); });
    ok &= ReadFile(contentDir / "ranks.json", log,
                   [&](const json& doc) { read.ranks = ReadRanksFile(doc, assets); });
    ok &= ReadFile(contentDir / "tutorial.json", log,
                   [&](const json& doc) { read.tutorial = ReadTutorialFile(doc, assets); });
    ok &= ReadFile(contentDir / "world.json", log, [&](const json& doc) {
        read.world = ReadWorldFile(doc, assets, read.collectibles);
    });
    ok &= ReadFile(contentDir / "looks.json", log,
                   [&](const json& doc) { read.looks = ReadLooksFile(doc, assets); });
    for (const SceneEntry& scene : scenes) {
        if (scene.kind != "location") continue;
        const std::string& name = scene.name;
        const auto file = LocationFile(contentDir, name);
        if (!file) {
            // A refused name has no file to read, so the fault is logged here and the loop goes on
            // to the remaining scenes.
            log.Error("content: location " + Excerpt(name) +
                      ": a location name may hold only letters, digits, '-' and '_', at most " +
                      std::to_string(kMaxLocationName) + " of them");
            ok = false;
            continue;
        }
        // The reader gets all of `read`, so locations come after every other part. The right side
        // of the assignment runs first, so a fault adds no empty entry to the map.
        ok &= ReadFile(*file, log, [&](const json& doc) {
            read.locations[name] = ReadLocationFile(doc, name, assets, read);
        });
    }
    if (!ok) return std::nullopt;

    // The wallet is made after the files because its event comes from match.json, and reading
    // upgrades.json replaces the whole progression part that holds its pointer.
    read.progression.wallet =
        &assets.staged.Create<WalletSO>("wallet", engine.preferences(), engine.log());
    read.progression.wallet->_balanceChangedEvent = read.match.channels.balanceChanged;
    // Adopt takes the staged assets that `read` points to, so whatever else the content needs must
    // be staged before this.
    engine.assets().Adopt(std::move(assets.staged));
    return read;
}

}  // namespace ma
