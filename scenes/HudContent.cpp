/*
 * Reads the "hud" object of the match document into plain settings structs, one reader for each
 * part. Every number is read with the range the displays can work with, so the builders need not
 * check it again. Each reader also passes along the place of its object, such as "hud.bites", so
 * that a fault can name the field. Faults travel as exceptions: a ContentFault ends the reading,
 * and no partly filled HudContent is returned.
 */
#include "scenes/HudContent.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "scenes/ContentFields.h"

namespace ma {

namespace {

// Keys at rising places in 0..1, so every place of the ramp has one colour.
Gradient ReadGradient(const nlohmann::json& doc, const std::string& place) {
    const nlohmann::json& keys = ReadArray(doc, place, "gradient", 1);
    const std::string here = PlaceOf(place, "gradient");
    std::vector<Gradient::Key> read;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyPlace = PlaceOf(here, i);
        Gradient::Key key;
        key.time = ReadFloat(keys[i], keyPlace, "at", 0.0f, 1.0f);
        // The comparison is strict, so equal places fail too: 0, 0.5, 0.5 is refused at index 2.
        // The test on `i` comes first because `read` is still empty at the first key and has no
        // back().
        if (i > 0 && key.time <= read.back().time) {
            throw ContentFault{PlaceOf(keyPlace, "at"), "places must rise"};
        }
        key.color = ReadColor(keys[i], keyPlace, "color");
        read.push_back(key);
    }
    return Gradient(std::move(read));
}

BiteTextSettings ReadBites(const nlohmann::json& hud) {
    const nlohmann::json& doc = ReadObject(hud, "hud", "bites");
    const std::string place = "hud.bites";
    BiteTextSettings bites;
    bites.texts = ReadInt(doc, place, "texts", 1, 64);
    bites.prefix = ReadString(doc, place, "prefix");
    bites.postfix = ReadString(doc, place, "postfix");
    // Positions may be negative on each axis, as they are offsets from the monster. The scales
    // below start at 0, which allows a text to shrink to nothing but not to be mirrored.
    bites.from = ReadVector3(doc, place, "from", -kContentMaxCoordinate, kContentMaxCoordinate);
    bites.to = ReadVector3(doc, place, "to", -kContentMaxCoordinate, kContentMaxCoordinate);
    bites.minScale = ReadVector3(doc, place, "minScale", 0.0f, kContentMaxScale);
    bites.maxScale = ReadVector3(doc, place, "maxScale", 0.0f, kContentMaxScale);
    bites.endScale = ReadVector3(doc, place, "endScale", 0.0f, kContentMaxScale);
    // A text that never finishes its flight would never be free for the next bite.
    bites.seconds = ReadFloat(doc, place, "seconds", 0.05f, 10.0f);
    // The share of the top amount divides by it.
    bites.maxPoints = ReadFloat(doc, place, "maxPoints", 0.001f, kContentMaxFloat);
    bites.tries = ReadInt(doc, place, "tries", 1, 64);
    bites.gradient = ReadGradient(doc, place);
    return bites;
}

// The two positions are read independently, so the alert may come in from any side and may even
// start where it ends.
PauseAlertMotion ReadPauseAlert(const nlohmann::json& hud) {
    const nlohmann::json& doc = ReadObject(hud, "hud", "pauseAlert");
    const std::string place = "hud.pauseAlert";
    PauseAlertMotion motion;
    motion.startScale = ReadVector3(doc, place, "startScale", 0.0f, kContentMaxScale);
    motion.angleScale = ReadVector3(doc, place, "angleScale", 0.0f, kContentMaxScale);
    motion.startPosition =
        ReadVector3(doc, place, "startPosition", -kContentMaxCoordinate, kContentMaxCoordinate);
    motion.endPosition =
        ReadVector3(doc, place, "endPosition", -kContentMaxCoordinate, kContentMaxCoordinate);
    return motion;
}

CrownSettings ReadCrown(const nlohmann::json& hud) {
    const nlohmann::json& doc = ReadObject(hud, "hud", "crown");
    const std::string place = "hud.crown";
    CrownSettings crown;
    crown.weight = ReadFloat(doc, place, "weight", 0.0f, 1.0f);
    // The start height may lie below zero, whereas the offset over the leader may not, so the
    // crown is never set to rest beneath it.
    crown.startHeight = ReadFloat(doc, place, "startHeight", -1000.0f, 1000.0f);
    crown.upOffset = ReadFloat(doc, place, "upOffset", 0.0f, 1000.0f);
    return crown;
}

MarkerSettings ReadMarkers(const nlohmann::json& hud) {
    const nlohmann::json& doc = ReadObject(hud, "hud", "markers");
    const nlohmann::json& padding = ReadObject(doc, "hud.markers", "padding");
    const std::string place = "hud.markers.padding";
    // Canvas units; a margin beyond this leaves no screen to show a marker on.
    constexpr float kMaxMargin = 10000.0f;
    MarkerSettings markers;
    // The order is that of the vector's components: left, bottom, right, top. Swapping two lines
    // would compile and silently exchange the margins. Braces also fix the order of evaluation, so
    // with several bad margins the first in this order is the one reported.
    markers.padding = {ReadFloat(padding, place, "left", 0.0f, kMaxMargin),
                       ReadFloat(padding, place, "bottom", 0.0f, kMaxMargin),
                       ReadFloat(padding, place, "right", 0.0f, kMaxMargin),
                       ReadFloat(padding, place, "top", 0.0f, kMaxMargin)};
    return markers;
}

CollectibleInfoSettings ReadCollectibleInfo(const nlohmann::json& hud) {
    const nlohmann::json& doc = ReadObject(hud, "hud", "collectibleInfo");
    const std::string place = "hud.collectibleInfo";
    CollectibleInfoSettings info;
    info.levelShowSeconds = ReadFloat(doc, place, "levelShowSeconds", 0.05f, 60.0f);
    // A bar refreshes at most once a frame anyway; a routine waiting no time would never yield.
    info.barRefreshSeconds = ReadFloat(doc, place, "barRefreshSeconds", 0.01f, 10.0f);
    // Zero is allowed here, unlike for the refresh: the trailing fill then has no time to lag
    // behind.
    info.barFollowSeconds = ReadFloat(doc, place, "barFollowSeconds", 0.0f, 10.0f);
    return info;
}

}  // namespace

HudContent ReadHudSection(const nlohmann::json& matchDoc) {
    // The parent place is empty because "hud" sits at the top of the document.
    const nlohmann::json& hud = ReadObject(matchDoc, "", "hud");
    HudContent content;
    content.pointsCountUpSeconds = ReadFloat(hud, "hud", "pointsCountUpSeconds", 0.01f, 10.0f);
    content.bites = ReadBites(hud);
    content.pauseAlert = ReadPauseAlert(hud);
    // Goes through the public reader, so these standings obey the same limits as a board read from
    // another parent.
    content.standings = ReadStandingsSettings(hud, "hud", "standings");
    content.crown = ReadCrown(hud);
    content.markers = ReadMarkers(hud);
    content.collectibleInfo = ReadCollectibleInfo(hud);
    return content;
}

// Builds the place from its arguments rather than from a fixed string, so a fault names the board
// that was actually being read. Both colours are required along with the row count.
StandingsSettings ReadStandingsSettings(const nlohmann::json& parent,
                                        const std::string& parentPlace, std::string_view key) {
    const nlohmann::json& doc = ReadObject(parent, parentPlace, key);
    const std::string place = PlaceOf(parentPlace, key);
    StandingsSettings standings;
    standings.rows = ReadInt(doc, place, "rows", 1, 64);
    standings.botColor = ReadColor(doc, place, "botColor");
    standings.playerColor = ReadColor(doc, place, "playerColor");
    return standings;
}

}  // namespace ma
