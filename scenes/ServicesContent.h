#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/services/SimulatedAdNetwork.h"

namespace ma {

class TavrineSettings;
struct ContentAssets;

// The publisher services' configuration (services.json): the settings asset with the ad unit
// identifiers and the services' keys, and how the programs' local services behave.
struct ServicesContent {
    TavrineSettings* settings = nullptr;
    SimulatedAdNetworkSettings localAdNetwork;
    // Real seconds the local analytics service takes to start.
    float analyticsStartUpSeconds = 0.0f;
};

ServicesContent ReadServicesFile(const nlohmann::json& doc, ContentAssets& assets);

}  // namespace ma
