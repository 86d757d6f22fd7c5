#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Vector3.h"

namespace BalanceSystem {
class BotType;
}

namespace ma {

struct ContentAssets;

// How the balance tops bots up, shrinks their multiples and removes bots out of sight.
struct BalanceTuning {
    // The largest top-up per change of the player's points.
    float maxPointsAddValue = 10.0f;
    // Seconds of game time after the match starts, then between the reduction steps.
    float startReduceDelay = 60.0f;
    float reduseEverySeconds = 2.0f;
    // The bot killer's wait between attempts, and how many bots it leaves alive.
    float minKillAfterSeconds = 15.0f;
    float maxKillAfterSeconds = 25.0f;
    int disableOnMonsterAliveAmount = 2;
};

// bots.json: the kinds of bot and how every bot is tuned.
struct BotsContent {
    // By name; the assets are the engine's.
    std::map<std::string, BalanceSystem::BotType*> types;
    BalanceTuning balance;
    // Per second: how fast a chasing and a fleeing bot turn to their goal.
    float moveTowardReactionSpeed = 3.0f;
    float runAwayReactionSpeed = 5.0f;
    // World units at the bot's first level; the volume grows with the bot.
    float detectionRadius = 1.0f;
};

enum class PatrolStrategy {
    // Random points of a disc around a centre, picked at a spread interval.
    RandomPatrolAroundMap,
    // Random points of a disc around the world origin, picked at a fixed interval.
    RandomPointsPatrol,
};

struct PatrolSettings {
    PatrolStrategy strategy = PatrolStrategy::RandomPatrolAroundMap;
    float radius = 0.0f;
    // Seconds between new points.
    float updatePointRate = 1.0f;
    // RandomPatrolAroundMap only.
    Vector3 mapCenter;
};

// One bot of a location; the roster gives it its identity and its spawn point.
struct BotPlacement {
    const BalanceSystem::BotType* type = nullptr;
    PatrolSettings patrol;
    // With a detection volume the bot chases smaller monsters and flees bigger ones that come
    // near; without one it only patrols.
    bool detection = false;
};

// The "bots" of a location's file.
struct LocationBots {
    // In roster order.
    std::vector<BotPlacement> bots;
    // Whether the bot killer runs in this location.
    bool killer = false;
};

BotsContent ReadBotsFile(const nlohmann::json& doc, ContentAssets& assets);

// The "bots" object of a location's file. Every bot's type must be one of `content`; without
// types (bots.json was at fault) that check is left out.
LocationBots ReadLocationBots(const nlohmann::json& locationDoc, const BotsContent& content);

}  // namespace ma
