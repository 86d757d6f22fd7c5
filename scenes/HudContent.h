#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/Gradient.h"
#include "platform/Vector3.h"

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

// The "hud" part of match.json.
struct HudContent {
    // One count-up of the points display.
    float pointsCountUpSeconds = 0.5f;
    BiteTextSettings bites;
    PauseAlertMotion pauseAlert;
};

// The "hud" object of match.json; places are reported below "hud".
HudContent ReadHudSection(const nlohmann::json& matchDoc);

}  // namespace ma
