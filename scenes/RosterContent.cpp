/*
 * Turns the parsed roster document into a RosterContent: the respawn numbers come first, then two
 * identity presets, which are created among the staged assets and handed on by pointer. One reader
 * serves both presets, and only the bots' call has it refuse repeats. A repeat is thrown as a
 * ContentFault that carries the entry's place, so the caller gets either complete content or the
 * exception.
 */
#include "scenes/RosterContent.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "match/MonsterUIPreset.h"
#include "platform/Excerpt.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {

constexpr float kMaxRespawnSeconds = 3600.0f;

// `unique`: no entry listed twice, so no two bots are dealt the same nickname or colour.
MonsterUIPreset& ReadPreset(const nlohmann::json& identities, std::string_view key,
                            const std::string& asset, bool unique, ContentAssets& assets) {
    const nlohmann::json& doc = ReadObject(identities, "identities", key);
    const std::string place = PlaceOf("identities", key);
    const nlohmann::json& names = ReadArray(doc, place, "nickNames", 1);
    const nlohmann::json& colors = ReadArray(doc, place, "colors", 1);
    auto& preset = assets.staged.Create<MonsterUIPreset>(asset);
    const std::string namesPlace = PlaceOf(place, "nickNames");
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string nick = ReadText(names, namesPlace, i);
        // The search covers the names kept so far, so the fault points at the later occurrence:
        // for Rex, Bo, Rex it is thrown at index 2.
        if (unique && std::count(preset._nickNames.begin(), preset._nickNames.end(), nick)) {
            throw ContentFault{PlaceOf(namesPlace, i), Excerpt(nick) + " is used twice"};
        }
        preset._nickNames.push_back(std::move(nick));
    }
    const std::string colorsPlace = PlaceOf(place, "colors");
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Color color = ReadColor(colors, colorsPlace, i);
        if (unique && std::count(preset._colors.begin(), preset._colors.end(), color)) {
            throw ContentFault{PlaceOf(colorsPlace, i), "is listed twice"};
        }
        preset._colors.push_back(color);
    }
    return preset;
}

}  // namespace

RosterContent ReadRosterFile(const nlohmann::json& doc, ContentAssets& assets) {
    RosterContent content;
    const nlohmann::json& respawn = ReadObject(doc, "", "respawn");
    content.respawnSeconds = ReadFloat(respawn, "respawn", "seconds", 0.0f, kMaxRespawnSeconds);
    // A fraction and not a percentage: 0.7 stands for seventy per cent.
    content.respawnPointsShare = ReadFloat(respawn, "respawn", "pointsShare", 0.0f, 1.0f);
    const nlohmann::json& identities = ReadObject(doc, "", "identities");
    content.botIdentities = &ReadPreset(identities, "bots", "bot identities", true, assets);
    // Repeats are let through because the player wears just the first entry of each list.
    content.playerIdentity = &ReadPreset(identities, "player", "player identity", false, assets);
    return content;
}

}  // namespace ma
