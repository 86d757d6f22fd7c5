#pragma once

#include <memory>

#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"

namespace ma {

class Engine;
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

}  // namespace ma
