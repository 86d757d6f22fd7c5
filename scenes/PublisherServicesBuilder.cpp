#include "scenes/PublisherServicesBuilder.h"

#include <utility>

#include "ads/TavrineIntegration.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace ma {

TavrineIntegration& BuildPublisherServices(Engine& engine, PublisherServicesSetup setup) {
    Engine::LifecycleHold hold(engine);
    SceneObject& object = engine.persistentScene().CreateObject("publisher services");
    auto& facade = object.AddComponent<TavrineIntegration>();
    facade._settings = setup.settings;
    facade._adService = std::move(setup.adService);
    facade._analyticsService = std::move(setup.analytics);
    return facade;
}

}  // namespace ma
