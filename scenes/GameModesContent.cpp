/*
 * Reads modes.json into two matching halves: GameMode objects in a staged collection, and plain
 * GameModeRules kept in the content. The halves are tied by position alone, so entry i of one
 * belongs to entry i of the other, and RulesOf relies on that. The tutorial stands outside both
 * lists and has its own slot in each half. Any fault is thrown and ends the reading of the file.
 */
#include "scenes/GameModesContent.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/Excerpt.h"
#include "progression/GameMode.h"
#include "progression/GameModesCollection.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {

// The match is exact, so "Kills" is a fault. A new record kind needs a branch here, a mention in
// the message and a case where the presenter is chosen.
ModeRecord ReadRecord(const nlohmann::json& mode, const std::string& place) {
    const std::string record = ReadText(mode, place, "record");
    if (record == "kills") return ModeRecord::Kills;
    if (record == "points") return ModeRecord::Points;
    if (record == "destroyed") return ModeRecord::Destroyed;
    throw ContentFault{PlaceOf(place, "record"),
                       Excerpt(record) + " is none of \"kills\", \"points\" and \"destroyed\""};
}

// Appends the mode's build indices in file order, each only after it has passed every check. At
// least one is required.
void ReadLocations(const nlohmann::json& mode, const std::string& place,
                   const std::vector<SceneEntry>& scenes, GameMode& read) {
    const nlohmann::json& list = ReadArray(mode, place, "locations", 1);
    const std::string listPlace = PlaceOf(place, "locations");
    std::set<int> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string here = PlaceOf(listPlace, i);
        const int buildIndex = CheckedInt(list[i], here, 0, kContentMaxInt);
        const SceneEntry* scene = nullptr;
        for (const SceneEntry& s : scenes) {
            if (s.buildIndex == buildIndex) scene = &s;
        }
        if (!scene) {
            throw ContentFault{
                here, "no scene of the scene list has build index " + std::to_string(buildIndex)};
        }
        if (scene->kind != "location") {
            throw ContentFault{here, "build index " + std::to_string(buildIndex) + " is the " +
                                         scene->kind + ", not a location"};
        }
        // insert reports false for an index already seen: [2, 2] in the first mode is a fault at
        // modes[0].locations[1].
        if (!seen.insert(buildIndex).second) {
            throw ContentFault{
                here, "build index " + std::to_string(buildIndex) + " is in the list twice"};
        }
        read._scenesBuildIndex.push_back(buildIndex);
    }
}

void ReadMode(const nlohmann::json& mode, const std::string& place, ContentAssets& assets,
              const std::vector<SceneEntry>& scenes, GameMode& read, GameModeRules& rules) {
    // The name has to be set before the keys below are asked for, since they are made from it. Two
    // modes with one name therefore fail at the second one's claim.
    read._name = ReadText(mode, place, "name");
    // The mode's progress and record are saved under its name.
    const std::string namePlace = PlaceOf(place, "name");
    for (const std::string& key :
         {read.LocationIdKey(), read.LastPlayedLocationIdKey(), read.RecordKey()}) {
        ClaimSavedKey(assets, key, namePlace, namePlace + " in modes.json");
    }
    read._description = ReadString(mode, place, "description");
    read._icon = Sprite{ReadText(mode, place, "icon")};
    read._normalButton = Sprite{ReadText(mode, place, "normalButton")};
    read._holdButton = Sprite{ReadText(mode, place, "holdButton")};
    ReadLocations(mode, place, scenes, read);
    rules.record = ReadRecord(mode, place);
    // destroyShare is required for this kind alone; for the others it is not looked at and the
    // rules keep their default.
    if (rules.record == ModeRecord::Destroyed) {
        // A goal of nothing would be won before the match begins.
        rules.destroyShare = ReadFloat(mode, place, "destroyShare", 0.01f, 1.0f);
    }
}

}  // namespace

// Finds the rules by the mode's position in the collection. A mode outside the list, such as the
// tutorial, gives -1 and so the tutorial's rules, as does a missing collection. The reference
// points into this content and lives no longer than it.
const GameModeRules& GameModesContent::RulesOf(const GameMode& mode) const {
    const std::int32_t index = collection ? collection->IndexOf(mode) : -1;
    return index >= 0 && static_cast<std::size_t>(index) < modes.size()
               ? modes[static_cast<std::size_t>(index)]
               : tutorial;
}

GameModesContent ReadGameModesFile(const nlohmann::json& doc, ContentAssets& assets,
                                   const std::vector<SceneEntry>& scenes) {
    GameModesContent content;
    auto& collection =
        assets.staged.Create<GameModesCollection>("game modes", assets.preferences, assets.log);
    // Read straight into the collection and before the list, so a listed mode that reuses the
    // tutorial's name is the one reported.
    ReadMode(ReadObject(doc, "", "tutorial"), "tutorial", assets, scenes, collection._tutorial,
             content.tutorial);
    const nlohmann::json& modes = ReadArray(doc, "", "modes", 2);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const std::string place = PlaceOf("modes", i);
        GameMode mode(assets.preferences, assets.log);
        // Fresh for every mode, so a destroyShare from one entry cannot carry over to the next.
        GameModeRules rules;
        ReadMode(modes[i], place, assets, scenes, mode, rules);
        // Both lists grow together, and only after ReadMode returned without a fault; adding to or
        // reordering just one would give modes the wrong rules.
        collection._gameModes.push_back(std::move(mode));
        content.modes.push_back(rules);
    }
    content.collection = &collection;
    return content;
}

}  // namespace ma
