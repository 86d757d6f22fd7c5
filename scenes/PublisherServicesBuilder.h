#pragma once

namespace ma {

class AdService;
class AnalyticsService;
class Engine;
class TavrineIntegration;
class TavrineSettings;

// What the publisher services facade is made of. The services are not owned by the facade:
// whoever builds it keeps them alive longer than the engine.
struct PublisherServicesSetup {
    TavrineSettings* settings = nullptr;
    AdService* adService = nullptr;
    AnalyticsService* analytics = nullptr;
};

// The facade on an object of its own in the persistent scene, so it survives scene loads. The
// program builds it once, before the first scene.
TavrineIntegration& BuildPublisherServices(Engine& engine, const PublisherServicesSetup& setup);

}  // namespace ma
