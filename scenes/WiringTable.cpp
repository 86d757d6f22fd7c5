#include "scenes/WiringTable.h"

#include "foundations/GameEvent.h"
#include "foundations/GameEventListener.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace ma {

void Listen(Scene& scene, GameEvent& channel, std::initializer_list<Binding> bindings) {
    SceneObject& object = scene.CreateObject("on " + channel.name());
    auto& listener = object.AddComponent<GameEventListener>();
    listener.GameEvent = &channel;
    for (const Binding& bind : bindings) bind(listener.EventRaised);
}

}  // namespace ma
