/*
 * Turns the parsed level and monster documents into a level table and a tuning struct, checking
 * the values on the way. The level table is created among the staged assets and returned by
 * reference, while the tuning is returned by value. A rule that spans two fields or two rows is
 * enforced here by throwing a ContentFault that names the place of the offending value.
 */
#include "scenes/MonsterContent.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "monster/LevelSystem.h"
#include "scenes/ContentFields.h"

namespace ma {

LevelSystem& ReadLevelsFile(const nlohmann::json& doc, ContentAssets& assets) {
    const nlohmann::json& rows = ReadArray(doc, "", "levels", 2);
    std::vector<Level> levels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string place = PlaceOf("levels", i);
        const float price = ReadFloat(rows[i], place, "pointsPrice", 0.0f, kContentMaxFloat);
        const float scale = ReadFloat(rows[i], place, "scale", 0.01f, 1000.0f);
        // A first price of exactly 1 passes and 1.5 throws.
        if (i == 0 && price > kNewMonsterPoints) {
            throw ContentFault{PlaceOf(place, "pointsPrice"),
                               "the first level must cost no more than a new monster's points (1)"};
        }
        // Equal prices are refused as well: 0, 10, 10 throws at the third row. With i above 0 one
        // row is already stored, so back() has something to return.
        if (i > 0 && price <= levels.back().PointsPrice()) {
            throw ContentFault{PlaceOf(place, "pointsPrice"), "prices must rise"};
        }
        levels.emplace_back(price, scale);
    }
    // Created after the loop, so a row that throws leaves no half-filled table among the staged
    // assets.
    LevelSystem& table = assets.staged.Create<LevelSystem>("levels");
    table._levels = std::move(levels);
    return table;
}

MonsterTuning ReadMonsterFile(const nlohmann::json& doc) {
    MonsterTuning tuning;
    const nlohmann::json& move = ReadObject(doc, "", "move");
    tuning.baseMoveSpeed = ReadFloat(move, "move", "baseMoveSpeed", 0.0f, 1000.0f);
    tuning.minSpeed = ReadFloat(move, "move", "minSpeed", 0.0f, 1000.0f);
    tuning.maxSpeed = ReadFloat(move, "move", "maxSpeed", 0.0f, 1000.0f);
    // Equal limits pass, which pins the speed range to one value.
    if (tuning.maxSpeed < tuning.minSpeed) {
        throw ContentFault{"move.maxSpeed", "must not be below minSpeed"};
    }
    tuning.rotationSpeed = ReadFloat(move, "move", "rotationSpeed", 0.0f, 1000.0f);
    // A collider needs a size; a monster bigger than this would not fit a city.
    tuning.bodyRadius = ReadFloat(doc, "", "bodyRadius", 0.01f, 100.0f);
    tuning.mouthRadius = ReadFloat(doc, "", "mouthRadius", 0.01f, 100.0f);
    tuning.mutagenRadius = ReadFloat(doc, "", "mutagenRadius", 0.01f, 100.0f);
    const nlohmann::json& punch = ReadObject(doc, "", "jumpPunch");
    tuning.jumpPunchRadius = ReadFloat(punch, "jumpPunch", "radius", 0.0f, 1000.0f);
    tuning.explosionForce = ReadFloat(punch, "jumpPunch", "explosionForce", 0.0f, kContentMaxFloat);
    tuning.punchMarks = ReadInt(punch, "jumpPunch", "marks", 1, 64);
    tuning.winRotation = ReadVector3(doc, "", "winRotation", -kContentMaxAngle, kContentMaxAngle);
    return tuning;
}

}  // namespace ma
