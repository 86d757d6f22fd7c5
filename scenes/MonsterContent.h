#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/Vector3.h"

namespace ma {

class LevelSystem;
struct ContentAssets;

// The points every new monster starts with; the first row of the level table may cost no more.
inline constexpr float kNewMonsterPoints = 1.0f;

// How every monster moves and how far it reaches, from monster.json (the numbers live there,
// not here). Radii are at the scale of level 0; they grow with the monster.
struct MonsterTuning {
    float baseMoveSpeed = 0.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    // Share of the remaining turn made per second.
    float rotationSpeed = 0.0f;
    float bodyRadius = 0.0f;
    float mouthRadius = 0.0f;
    float mutagenRadius = 0.0f;
    float jumpPunchRadius = 0.0f;
    float explosionForce = 0.0f;
    // Ground marks of jump punches, used in turn.
    int punchMarks = 0;
    // The player's pose when it wins, as Euler angles.
    Vector3 winRotation;
};

// What the monster subsystem takes from the content folder.
struct MonsterContent {
    // From levels.json.
    LevelSystem* levels = nullptr;
    MonsterTuning tuning;
};

// levels.json: at least two rows, rising prices, the first no higher than a new monster's points.
LevelSystem& ReadLevelsFile(const nlohmann::json& doc, ContentAssets& assets);

// monster.json.
MonsterTuning ReadMonsterFile(const nlohmann::json& doc);

}  // namespace ma
