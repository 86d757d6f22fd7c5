/*
 * Reads the bot types and tuning from bots.json and the list of bots from a location's file,
 * checking values as they are read. A value that is missing, of the wrong kind or out of bounds
 * ends the reading with a ContentFault that names its place, so a caller gets a complete result or
 * none. ReadBotsFile comes first: its map of types is what ReadLocationBots looks the bots' type
 * names up in.
 */
#include "scenes/BotsContent.h"

#include <nlohmann/json.hpp>

#include "bots/BotType.h"
#include "platform/Excerpt.h"
#include "scenes/ContentFields.h"
#include "scenes/LocationLayout.h"

namespace ma {

namespace {

// A multiple of the player's points no bot type needs to exceed.
constexpr float kMaxPower = 100.0f;
// One hour, the upper bound for the delays, intervals and patrol rates read below.
constexpr float kMaxSeconds = 3600.0f;
// A repeating step needs time to pass between its calls.
constexpr float kMinStepSeconds = 0.1f;
constexpr float kMaxReactionSpeed = 1000.0f;
// Across the largest map.
constexpr float kMaxRadius = 2.0f * kContentMaxCoordinate;
// Bounds the length of a location's list and also the number of monsters at which the bot killer
// stops, which could not usefully be larger.
constexpr int kMaxBots = 64;

// Creates the asset only after its fields have passed, so an entry with a bad field stages
// nothing. The name is handed back through the parameter because the caller files the type under
// it.
BalanceSystem::BotType& ReadType(const nlohmann::json& doc, const std::string& place,
                                 ContentAssets& assets, std::string& name) {
    name = ReadText(doc, place, "name");
    const float minPower = ReadFloat(doc, place, "minPower", 0.0f, kMaxPower);
    const float maxPower = ReadFloat(doc, place, "maxPower", 0.0f, kMaxPower);
    // Equal bounds are allowed and give a fixed power: 1.5 and 1.5 pass, while a minimum of 1.5
    // with a maximum of 1.2 is a fault at the entry's maxPower.
    if (maxPower < minPower) {
        throw ContentFault{PlaceOf(place, "maxPower"), "must not be below minPower"};
    }
    const float reduce = ReadFloat(doc, place, "reducePowerValue", 0.0f, kMaxPower);
    auto& type = assets.staged.Create<BalanceSystem::BotType>(name);
    type._minPower = minPower;
    type._maxPower = maxPower;
    type._reducePowerValue = reduce;
    return type;
}

BalanceTuning ReadBalance(const nlohmann::json& doc) {
    const nlohmann::json& data = ReadObject(doc, "", "balance");
    const std::string place = "balance";
    BalanceTuning balance;
    balance.maxPointsAddValue = ReadFloat(data, place, "maxPointsAddValue", 0.0f, kContentMaxFloat);
    balance.startReduceDelay = ReadFloat(data, place, "startReduceDelay", 0.0f, kMaxSeconds);
    balance.reduseEverySeconds =
        ReadFloat(data, place, "reduseEverySeconds", kMinStepSeconds, kMaxSeconds);
    balance.minKillAfterSeconds =
        ReadFloat(data, place, "minKillAfterSeconds", kMinStepSeconds, kMaxSeconds);
    balance.maxKillAfterSeconds =
        ReadFloat(data, place, "maxKillAfterSeconds", kMinStepSeconds, kMaxSeconds);
    // Both waits are within bounds by themselves at this point; this keeps the range from being
    // inverted. Equal values pass.
    if (balance.maxKillAfterSeconds < balance.minKillAfterSeconds) {
        throw ContentFault{"balance.maxKillAfterSeconds", "must not be below minKillAfterSeconds"};
    }
    balance.disableOnMonsterAliveAmount =
        ReadInt(data, place, "disableOnMonsterAliveAmount", 0, kMaxBots);
    return balance;
}

// The strategy is settled first, since it decides whether a centre is required. The names are
// compared exactly, including case.
PatrolSettings ReadPatrol(const nlohmann::json& bot, const std::string& botPlace) {
    const nlohmann::json& doc = ReadObject(bot, botPlace, "patrol");
    const std::string place = PlaceOf(botPlace, "patrol");
    PatrolSettings patrol;
    const std::string strategy = ReadText(doc, place, "strategy");
    if (strategy == "RandomPatrolAroundMap") {
        patrol.strategy = PatrolStrategy::RandomPatrolAroundMap;
    } else if (strategy == "RandomPointsPatrol") {
        patrol.strategy = PatrolStrategy::RandomPointsPatrol;
    } else {
        throw ContentFault{
            PlaceOf(place, "strategy"),
            Excerpt(strategy) + " is neither \"RandomPatrolAroundMap\" nor \"RandomPointsPatrol\""};
    }
    patrol.radius = ReadFloat(doc, place, "radius", 0.0f, kMaxRadius);
    patrol.updatePointRate = ReadFloat(doc, place, "updatePointRate", 0.0f, kMaxSeconds);
    // For the other strategy a mapCenter in the file is not looked at, and the setting keeps its
    // default.
    if (patrol.strategy == PatrolStrategy::RandomPatrolAroundMap) {
        patrol.mapCenter =
            ReadVector3(doc, place, "mapCenter", -kContentMaxCoordinate, kContentMaxCoordinate);
    }
    return patrol;
}

BotPlacement ReadBot(const nlohmann::json& doc, const std::string& place,
                     const BotsContent& content) {
    BotPlacement bot;
    const std::string type = ReadText(doc, place, "type");
    // ReadBotsFile demands at least one type, so an empty map means that bots.json gave no result.
    // The type name must still be a non-empty text, but it is not looked up, and the bot's type
    // stays null.
    if (!content.types.empty()) {
        const auto found = content.types.find(type);
        if (found == content.types.end()) {
            throw ContentFault{PlaceOf(place, "type"),
                               Excerpt(type) + " is not a type of bots.json"};
        }
        bot.type = found->second;
    }
    bot.patrol = ReadPatrol(doc, place);
    bot.detection = ReadBool(doc, place, "detection");
    return bot;
}

}  // namespace

BotsContent ReadBotsFile(const nlohmann::json& doc, ContentAssets& assets) {
    BotsContent content;
    const nlohmann::json& types = ReadArray(doc, "", "types", 1);
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string place = PlaceOf("types", i);
        std::string name;
        BalanceSystem::BotType& type = ReadType(types[i], place, assets, name);
        // A name already present leaves the map as it was and makes second false, so a repeated
        // name is reported at the later of the two entries.
        if (!content.types.emplace(name, &type).second) {
            throw ContentFault{PlaceOf(place, "name"), Excerpt(name) + " is used twice"};
        }
    }
    content.balance = ReadBalance(doc);
    content.moveTowardReactionSpeed =
        ReadFloat(doc, "", "moveTowardReactionSpeed", 0.0f, kMaxReactionSpeed);
    content.runAwayReactionSpeed =
        ReadFloat(doc, "", "runAwayReactionSpeed", 0.0f, kMaxReactionSpeed);
    content.detectionRadius = ReadFloat(doc, "", "detectionRadius", 0.01f, 1000.0f);
    return content;
}

LocationBots ReadLocationBots(const nlohmann::json& locationDoc, const BotsContent& content) {
    const nlohmann::json& doc = ReadObject(locationDoc, "", "bots");
    LocationBots read;
    read.killer = ReadBool(doc, "bots", "killer");
    const nlohmann::json& list = ReadArray(doc, "bots", "list", 0);
    // Checked before any bot is read, so an overlong list is reported as such and not by a fault
    // in one of its entries. 64 bots pass, 65 do not.
    if (list.size() > static_cast<std::size_t>(kMaxBots)) {
        throw ContentFault{"bots.list", "may hold at most " + std::to_string(kMaxBots) + " bots"};
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        read.bots.push_back(ReadBot(list[i], PlaceOf("bots.list", i), content));
    }
    return read;
}

}  // namespace ma
