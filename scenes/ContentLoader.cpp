#include "scenes/ContentLoader.h"

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "foundations/GameEvent.h"
#include "foundations/IntValue.h"
#include "monster/LevelSystem.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "progression/UpgradeSO.h"
#include "progression/WalletSO.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {

using nlohmann::json;

constexpr int kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr float kMaxFloat = 1.0e6f;
// A location bigger than this is a typo, not a city.
constexpr float kMaxCoordinate = 10000.0f;

struct KindData {
    std::string name;
    int minLevelToCollect = 0;
    float points = 0.0f;
    float timeToDestroy = 0.0f;
    int momentalDestroyAfterLevel = 0;
    float maxMultiply = 1.0f;
};

struct UpgradeData {
    std::string name;
    int priceN = 0;
    int priceM = 0;
    float upgradeN = 0.0f;
    float upgradeM = 0.0f;
    float levelUpgradeValue = 0.0f;
};

struct MatchData {
    int countdown = 0;
    int match = 0;
    int pause = 0;
    int resume = 0;
    int repair = 0;
    float goVisibleSeconds = 0.5f;
    std::vector<std::pair<GameEvent * MatchChannels::*, std::string>> channels;
    PlayerIdentity player;
    HudSettings hud;
};

// Everything read and checked, before anything is registered.
struct ContentData {
    std::vector<Level> levels;
    std::vector<KindData> kinds;
    std::string mutagenKind;
    UpgradeData power;
    UpgradeData moveSpeed;
    MatchData match;
    std::map<std::string, LocationLayout> locations;
};

// Channel members by their key in match.json.
const std::pair<const char*, GameEvent * MatchChannels::*> kChannelKeys[] = {
    {"levelStarted", &MatchChannels::levelStarted},
    {"countdownOver", &MatchChannels::countdownOver},
    {"gameplayStarted", &MatchChannels::gameplayStarted},
    {"playerWin", &MatchChannels::playerWin},
    {"playerLose", &MatchChannels::playerLose},
    {"levelEnd", &MatchChannels::levelEnd},
    {"paused", &MatchChannels::paused},
    {"resumed", &MatchChannels::resumed},
    {"playerDied", &MatchChannels::playerDied},
    {"balanceChanged", &MatchChannels::balanceChanged},
};

// Kept only when the whole table is sound, so later files are checked against good rows only.
void ReadLevels(const json& doc, ContentData& data) {
    const json& rows = ReadArray(doc, "", "levels", 2);
    std::vector<Level> levels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string place = PlaceOf("levels", i);
        const float price = ReadFloat(rows[i], place, "pointsPrice", 0.0f, kMaxFloat);
        const float scale = ReadFloat(rows[i], place, "scale", 0.01f, 1000.0f);
        if (i == 0 && price > kNewMonsterPoints) {
            throw ContentFault{PlaceOf(place, "pointsPrice"),
                               "the first level must cost no more than a new monster's points (1)"};
        }
        if (i > 0 && price <= levels.back().PointsPrice()) {
            throw ContentFault{PlaceOf(place, "pointsPrice"), "prices must rise"};
        }
        levels.emplace_back(price, scale);
    }
    data.levels = std::move(levels);
}

// Needs the levels for the last level a kind may ask for; without them that check is left out.
void ReadCollectibles(const json& doc, ContentData& data) {
    const json& kinds = ReadArray(doc, "", "kinds", 1);
    std::vector<KindData> read;
    std::set<std::string> names;
    const int lastLevel = static_cast<int>(data.levels.size()) - 1;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string place = PlaceOf("kinds", i);
        KindData kind;
        kind.name = ReadText(kinds[i], place, "name");
        if (!names.insert(kind.name).second) {
            throw ContentFault{PlaceOf(place, "name"), "\"" + kind.name + "\" is used twice"};
        }
        kind.minLevelToCollect = ReadInt(kinds[i], place, "minLevelToCollect", 0, kMaxInt);
        if (lastLevel >= 0 && kind.minLevelToCollect > lastLevel) {
            throw ContentFault{
                PlaceOf(place, "minLevelToCollect"),
                "no monster can reach it: the last level is " + std::to_string(lastLevel)};
        }
        kind.points = ReadFloat(kinds[i], place, "points", 0.0f, kMaxFloat);
        kind.timeToDestroy = ReadFloat(kinds[i], place, "timeToDestroy", 0.0f, 600.0f);
        kind.momentalDestroyAfterLevel =
            ReadInt(kinds[i], place, "momentalDestroyAfterLevel", 0, kMaxInt);
        kind.maxMultiply = ReadFloat(kinds[i], place, "maxMultiply", 1.0f, 1000.0f);
        read.push_back(std::move(kind));
    }
    std::string mutagen = ReadText(doc, "", "mutagenKind");
    if (!names.count(mutagen)) {
        throw ContentFault{"mutagenKind", "\"" + mutagen + "\" is not one of the kinds"};
    }
    data.kinds = std::move(read);
    data.mutagenKind = std::move(mutagen);
}

UpgradeData ReadUpgrade(const json& doc, const char* key) {
    const json& upgrade = ReadObject(doc, "", key);
    UpgradeData data;
    data.name = ReadText(upgrade, key, "name");
    data.priceN = ReadInt(upgrade, key, "priceN", 0, kMaxInt);
    data.priceM = ReadInt(upgrade, key, "priceM", 0, kMaxInt);
    // Values never fall with the level, so a bought level is never worse than the one before.
    data.upgradeN = ReadFloat(upgrade, key, "upgradeN", 0.0f, kMaxFloat);
    data.upgradeM = ReadFloat(upgrade, key, "upgradeM", 0.0f, kMaxFloat);
    data.levelUpgradeValue = ReadFloat(upgrade, key, "levelUpgradeValue", 0.0f, kMaxFloat);
    return data;
}

void ReadUpgrades(const json& doc, ContentData& data) {
    data.power = ReadUpgrade(doc, "power");
    // The power upgrade's value is the player's starting points.
    if (data.power.upgradeN < kNewMonsterPoints) {
        throw ContentFault{"power.upgradeN",
                           "the player must start with at least a new monster's points (1)"};
    }
    data.moveSpeed = ReadUpgrade(doc, "moveSpeed");
}

PlayerIdentity ReadPlayer(const json& doc) {
    const json& player = ReadObject(doc, "", "player");
    PlayerIdentity identity;
    identity.nickname = ReadText(player, "player", "nickname");
    identity.color = ReadColor(player, "player", "color");
    return identity;
}

// Keys at rising places in 0..1, so every place of the ramp has one colour.
Gradient ReadGradient(const json& doc, const std::string& place) {
    const json& keys = ReadArray(doc, place, "gradient", 1);
    const std::string here = PlaceOf(place, "gradient");
    std::vector<Gradient::Key> read;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyPlace = PlaceOf(here, i);
        Gradient::Key key;
        key.time = ReadFloat(keys[i], keyPlace, "at", 0.0f, 1.0f);
        if (i > 0 && key.time <= read.back().time) {
            throw ContentFault{PlaceOf(keyPlace, "at"), "places must rise"};
        }
        key.color = ReadColor(keys[i], keyPlace, "color");
        read.push_back(key);
    }
    return Gradient(std::move(read));
}

BiteTextSettings ReadBites(const json& hud) {
    const json& doc = ReadObject(hud, "hud", "bites");
    const std::string place = "hud.bites";
    BiteTextSettings bites;
    bites.texts = ReadInt(doc, place, "texts", 1, 64);
    bites.prefix = ReadString(doc, place, "prefix");
    bites.postfix = ReadString(doc, place, "postfix");
    bites.from = ReadVector3(doc, place, "from");
    bites.to = ReadVector3(doc, place, "to");
    bites.minScale = ReadVector3(doc, place, "minScale");
    bites.maxScale = ReadVector3(doc, place, "maxScale");
    bites.endScale = ReadVector3(doc, place, "endScale");
    // A text that never finishes its flight would never be free for the next bite.
    bites.seconds = ReadFloat(doc, place, "seconds", 0.05f, 10.0f);
    // The share of the top amount divides by it.
    bites.maxPoints = ReadFloat(doc, place, "maxPoints", 0.001f, kMaxFloat);
    bites.tries = ReadInt(doc, place, "tries", 1, 64);
    bites.gradient = ReadGradient(doc, place);
    return bites;
}

HudSettings ReadHud(const json& doc) {
    const json& hud = ReadObject(doc, "", "hud");
    HudSettings settings;
    settings.pointsCountUpSeconds = ReadFloat(hud, "hud", "pointsCountUpSeconds", 0.01f, 10.0f);
    settings.bites = ReadBites(hud);
    return settings;
}

void ReadMatch(const json& doc, ContentData& data) {
    const json& timers = ReadObject(doc, "", "timers");
    MatchData& match = data.match;
    match.countdown = ReadInt(timers, "timers", "countdown", 0, 60);
    match.match = ReadInt(timers, "timers", "match", 1, 3600);
    match.pause = ReadInt(timers, "timers", "pause", 0, 3600);
    if (match.pause >= match.match) {
        throw ContentFault{"timers.pause", "the pause must come before the match ends"};
    }
    match.resume = ReadInt(timers, "timers", "resume", 0, 60);
    match.repair = ReadInt(timers, "timers", "repair", 1, 3600);
    match.goVisibleSeconds = ReadFloat(doc, "", "goVisibleSeconds", 0.0f, 10.0f);
    const json& channels = ReadObject(doc, "", "channels");
    std::set<std::string> names;
    for (const auto& [key, member] : kChannelKeys) {
        std::string name = ReadText(channels, "channels", key);
        if (!names.insert(name).second) {
            throw ContentFault{PlaceOf("channels", key), "\"" + name + "\" is used twice"};
        }
        match.channels.emplace_back(member, std::move(name));
    }
    match.player = ReadPlayer(doc);
    match.hud = ReadHud(doc);
}

// Needs the kinds for the props' kind names; without them that check is left out.
LocationLayout ReadLocation(const json& doc, const ContentData& data) {
    LocationLayout layout;
    const json& map = ReadObject(doc, "", "map");
    layout.map.minX = ReadFloat(map, "map", "minX", -kMaxCoordinate, kMaxCoordinate);
    layout.map.maxX = ReadFloat(map, "map", "maxX", -kMaxCoordinate, kMaxCoordinate);
    layout.map.minZ = ReadFloat(map, "map", "minZ", -kMaxCoordinate, kMaxCoordinate);
    layout.map.maxZ = ReadFloat(map, "map", "maxZ", -kMaxCoordinate, kMaxCoordinate);
    if (layout.map.maxX <= layout.map.minX) throw ContentFault{"map.maxX", "must be above minX"};
    if (layout.map.maxZ <= layout.map.minZ) throw ContentFault{"map.maxZ", "must be above minZ"};
    layout.playerSpawn = ReadVector3(doc, "", "playerSpawn");
    if (!layout.map.Contains(layout.playerSpawn)) {
        throw ContentFault{"playerSpawn", "lies outside the map"};
    }
    std::set<std::string> kinds;
    for (const KindData& kind : data.kinds) kinds.insert(kind.name);
    const json& props = ReadArray(doc, "", "props", 1);
    for (std::size_t i = 0; i < props.size(); ++i) {
        const std::string place = PlaceOf("props", i);
        PropPlacement prop;
        prop.kind = ReadText(props[i], place, "kind");
        if (!data.kinds.empty() && !kinds.count(prop.kind)) {
            throw ContentFault{PlaceOf(place, "kind"),
                               "\"" + prop.kind + "\" is not a kind of collectibles.json"};
        }
        prop.position = ReadVector3(props[i], place, "position");
        if (!layout.map.Contains(prop.position)) {
            throw ContentFault{PlaceOf(place, "position"), "lies outside the map"};
        }
        prop.size = ReadVector3(props[i], place, "size");
        if (prop.size.x <= 0.0f || prop.size.y <= 0.0f || prop.size.z <= 0.0f) {
            throw ContentFault{PlaceOf(place, "size"), "every side must be above 0"};
        }
        const std::string style = ReadText(props[i], place, "destroy");
        if (style == "shrink") {
            prop.destroyStyle = DestroyStyle::Shrink;
        } else if (style == "parts") {
            prop.destroyStyle = DestroyStyle::Parts;
        } else {
            throw ContentFault{PlaceOf(place, "destroy"),
                               "\"" + style + "\" is neither \"shrink\" nor \"parts\""};
        }
        layout.props.push_back(std::move(prop));
    }
    return layout;
}

// Runs one file's reader; a fault is logged and makes the whole load fail.
bool ReadFile(const std::filesystem::path& file, Log& log,
              const std::function<void(const json&)>& read) {
    try {
        read(ReadContentFile(file));
        return true;
    } catch (const ContentFault& fault) {
        log.Error("content: " + FaultLine(file, fault));
        return false;
    }
}

UpgradeSO& RegisterUpgrade(Engine& engine, const std::string& asset, const UpgradeData& data) {
    UpgradeSO& upgrade =
        engine.assets().Create<UpgradeSO>(asset, engine.preferences(), engine.log());
    upgrade._upgradeName = data.name;
    upgrade._priceN = data.priceN;
    upgrade._priceM = data.priceM;
    upgrade._upgradeN = data.upgradeN;
    upgrade._upgradeM = data.upgradeM;
    upgrade._levelUpgradeValue = data.levelUpgradeValue;
    return upgrade;
}

IntValue& RegisterSeconds(Engine& engine, const std::string& asset, int seconds) {
    IntValue& value = engine.assets().Create<IntValue>(asset);
    value.SetValue(seconds);
    return value;
}

GameContent Register(Engine& engine, ContentData&& data) {
    GameContent content;
    content.levels = &engine.assets().Create<LevelSystem>("levels");
    content.levels->_levels = std::move(data.levels);
    for (const KindData& kind : data.kinds) {
        auto& info = engine.assets().Create<PointsCollectibleInfo>(kind.name);
        info.Init(kind.minLevelToCollect, kind.points, kind.timeToDestroy,
                  kind.momentalDestroyAfterLevel, kind.maxMultiply);
        content.kinds[kind.name] = &info;
    }
    content.mutagenKind = content.kinds.at(data.mutagenKind);
    content.powerUpgrade = &RegisterUpgrade(engine, "power upgrade", data.power);
    content.moveSpeedUpgrade = &RegisterUpgrade(engine, "move speed upgrade", data.moveSpeed);
    for (const auto& [member, name] : data.match.channels) {
        content.channels.*member = &engine.assets().Create<GameEvent>(name);
    }
    content.wallet =
        &engine.assets().Create<WalletSO>("wallet", engine.preferences(), engine.log());
    content.wallet->_balanceChangedEvent = content.channels.balanceChanged;
    content.countdownSeconds = &RegisterSeconds(engine, "countdown seconds", data.match.countdown);
    content.matchSeconds = &RegisterSeconds(engine, "match seconds", data.match.match);
    content.pauseSeconds = &RegisterSeconds(engine, "pause seconds", data.match.pause);
    content.resumeSeconds = &RegisterSeconds(engine, "resume seconds", data.match.resume);
    content.repairSeconds = &RegisterSeconds(engine, "repair seconds", data.match.repair);
    content.goVisibleSeconds = data.match.goVisibleSeconds;
    content.player = std::move(data.match.player);
    content.hud = std::move(data.match.hud);
    content.locations = std::move(data.locations);
    return content;
}

}  // namespace

std::optional<std::filesystem::path> LocationFile(const std::filesystem::path& contentDir,
                                                  const std::string& locationName) {
    if (locationName.empty()) return std::nullopt;
    std::string file;
    for (const char c : locationName) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '-' && c != '_') return std::nullopt;
        file += static_cast<char>(std::tolower(u));
    }
    return contentDir / (file + ".json");
}

std::optional<GameContent> LoadGameContent(Engine& engine, const std::filesystem::path& contentDir,
                                           const std::vector<std::string>& locationNames) {
    Log& log = engine.log();
    ContentData data;
    bool ok =
        ReadFile(contentDir / "levels.json", log, [&](const json& doc) { ReadLevels(doc, data); });
    ok &= ReadFile(contentDir / "collectibles.json", log,
                   [&](const json& doc) { ReadCollectibles(doc, data); });
    ok &= ReadFile(contentDir / "upgrades.json", log,
                   [&](const json& doc) { ReadUpgrades(doc, data); });
    ok &= ReadFile(contentDir / "match.json", log, [&](const json& doc) { ReadMatch(doc, data); });
    for (const std::string& name : locationNames) {
        const auto file = LocationFile(contentDir, name);
        if (!file) {
            log.Error("content: location \"" + name +
                      "\": a location name may hold only letters, digits, '-' and '_'");
            ok = false;
            continue;
        }
        ok &= ReadFile(*file, log,
                       [&](const json& doc) { data.locations[name] = ReadLocation(doc, data); });
    }
    if (!ok) return std::nullopt;
    return Register(engine, std::move(data));
}

}  // namespace ma
