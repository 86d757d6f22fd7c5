#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Gradient.h"
#include "platform/Vector3.h"
#include "platform/Vector4.h"

namespace ma {

// The texts that pop up over the player with the points of each bite. Positions and scales are
// local to the monster, so they grow with it.
struct BiteTextSettings {
    int texts = 1;
    std::string prefix;
    std::string postfix;
    Vector3 from;
    Vector3 to;
    // Scale for a bite of 0 and for maxPoints and above.
    Vector3 minScale;
    Vector3 maxScale;
    Vector3 endScale;
    float seconds = 1.0f;
    float maxPoints = 20.0f;
    int tries = 5;
    Gradient gradient;
};

// How the pause alert comes in: it grows from the start scale at the start position (its x is
// replaced by the canvas centre), then settles at the end position with the angle scale.
// Positions are canvas units.
struct PauseAlertMotion {
    Vector3 startScale;
    Vector3 angleScale;
    Vector3 startPosition;
    Vector3 endPosition;
};

// The live standings: how many rows, and the row backgrounds of bots and of the player.
struct StandingsSettings {
    int rows = 1;
    Color botColor;
    Color playerColor;
};

// The crown over the leader: its height eases from the start height toward the offset over the
// leader (which grows with the leader's scale) by the weight, 0..1.
struct CrownSettings {
    float weight = 1.0f;
    float startHeight = 5.0f;
    float upOffset = 15.0f;
};

// The off-screen markers keep these margins from the screen edges, in canvas units: left,
// bottom, right, top.
struct MarkerSettings {
    Vector4 padding;
};

// The destroy bars over what the player is eating and the level label over what it may not eat.
struct CollectibleInfoSettings {
    // Seconds the level label stays.
    float levelShowSeconds = 1.0f;
    // Seconds between two refreshes of a bar; a kind eaten in this time or less shows no bar.
    float barRefreshSeconds = 0.1f;
    // Seconds the trailing fill of a bar takes to catch up.
    float barFollowSeconds = 0.1f;
};

// The "hud" part of match.json.
struct HudContent {
    // One count-up of the points display.
    float pointsCountUpSeconds = 0.5f;
    BiteTextSettings bites;
    PauseAlertMotion pauseAlert;
    StandingsSettings standings;
    CrownSettings crown;
    MarkerSettings markers;
    CollectibleInfoSettings collectibleInfo;
};

// A board of standings rows, the member `key` of `parent`: 1 to 64 rows and the two colours.
StandingsSettings ReadStandingsSettings(const nlohmann::json& parent,
                                        const std::string& parentPlace, std::string_view key);

// The "hud" object of match.json; places are reported below "hud".
HudContent ReadHudSection(const nlohmann::json& matchDoc);

}  // namespace ma
