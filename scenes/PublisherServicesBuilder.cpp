#include "scenes/PublisherServicesBuilder.h"

#include "ads/TavrineIntegration.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace ma {

TavrineIntegration& BuildPublisherServices(Engine& engine, const PublisherServicesSetup& setup) {
    Engine::LifecycleHold hold(engine);
    SceneObject& object = engine.persistentScene().CreateObject("publisher services");
    auto& facade = object.AddComponent<TavrineIntegration>();
    facade._settings = setup.settings;
    facade._adService = setup.adService;
    facade._analyticsService = setup.analytics;
    return facade;
}

}  // namespace ma
