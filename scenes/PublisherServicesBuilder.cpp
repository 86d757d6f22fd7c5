/*
 * Assembles the publisher services facade: the local variant creates the two services and passes
 * them on, and the general one moves them into the component.
 */
#include "scenes/PublisherServicesBuilder.h"

#include <utility>

#include "ads/TavrineIntegration.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "scenes/ServicesContent.h"

namespace ma {

TavrineIntegration& BuildPublisherServices(Engine& engine, PublisherServicesSetup setup) {
    // Held until the function returns, so the facade has its settings and services before its
    // lifecycle calls run.
    Engine::LifecycleHold hold(engine);
    SceneObject& object = engine.persistentScene().CreateObject("publisher services");
    auto& facade = object.AddComponent<TavrineIntegration>();
    facade._settings = setup.settings;
    facade._adService = std::move(setup.adService);
    facade._analyticsService = std::move(setup.analytics);
    return facade;
}

TavrineIntegration& BuildLocalPublisherServices(Engine& engine, const ServicesContent& content,
                                                const LocalServicesOptions& options) {
    // Copied because the content is const and failing loads is a choice of this run, not of the
    // content.
    SimulatedAdNetworkSettings network = content.localAdNetwork;
    network.failLoads = options.failAdLoads;
    PublisherServicesSetup setup;
    setup.settings = content.settings;
    setup.adService = std::make_unique<SimulatedAdNetwork>(engine.time(), std::move(network));
    setup.analytics = std::make_unique<JsonLinesAnalytics>(
        options.analyticsFile, engine.time(), engine.clock(), engine.log(), content.analyticsStartUpSeconds);
    return BuildPublisherServices(engine, std::move(setup));
}

}  // namespace ma
