#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"

namespace ma {

class Engine;
struct ServicesContent;
class TavrineIntegration;
class TavrineSettings;

// What the publisher services facade is made of; the facade takes the services over.
struct PublisherServicesSetup {
    TavrineSettings* settings = nullptr;
    std::unique_ptr<AdService> adService;
    std::unique_ptr<AnalyticsService> analytics;
};

// The facade on an object of its own in the persistent scene, so it survives scene loads. The
// program builds it once, before the first scene.
TavrineIntegration& BuildPublisherServices(Engine& engine, PublisherServicesSetup setup);

// How the programs' own services behave beyond their content.
struct LocalServicesOptions {
    // Every advertisement load fails, to run the retries and the "not ready" branches.
    bool failAdLoads = false;
    // Where the analytics lines go; none: kept in memory for the run.
    std::optional<std::filesystem::path> analyticsFile;
};

// The facade on the services that run inside the program: the simulated advertising network and
// the analytics file, both on the engine's clock.
TavrineIntegration& BuildLocalPublisherServices(Engine& engine, const ServicesContent& content,
                                                const LocalServicesOptions& options);

}  // namespace ma
