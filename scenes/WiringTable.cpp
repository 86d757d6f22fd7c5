/*
 * Turns a scene's event channels into configured events that bindings can be wired to, and
 * supplies the yes-or-no conditions that such bindings can ask before they call.
 */
#include "scenes/WiringTable.h"

#include <memory>
#include <utility>

#include "foundations/GameEvent.h"
#include "foundations/GameEventListener.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace ma {

ConfiguredEvent<>& ListenerOn(Scene& scene, GameEvent& channel) {
    // The listener registers when enabled, so the channel must be set before that.
    Engine::LifecycleHold hold(scene.engine());
    SceneObject& object = scene.CreateObject("on " + channel.name());
    auto& listener = object.AddComponent<GameEventListener>();
    listener.GameEvent = &channel;
    return listener.EventRaised;
}

std::function<bool()> Shown(SceneObject& object) {
    return [object = Ref<SceneObject>(&object)] { return object && object->activeInHierarchy(); };
}

std::function<bool()> Hidden(SceneObject& object) {
    return [object = Ref<SceneObject>(&object)] { return object && !object->activeInHierarchy(); };
}

std::function<bool()> FirstTimeAfter(Scene& scene, GameEvent& channel) {
    enum class State { Waiting, Raised, Asked };
    // Shared by the listener's callback and the returned function, so copies of the condition
    // answer from one state and the single true is used up by whichever copy is asked first.
    auto state = std::make_shared<State>(State::Waiting);
    ListenerOn(scene, channel).Wire([state] {
        // A raise counts only while waiting: raise, ask, raise, ask gives true, then false.
        if (*state == State::Waiting) *state = State::Raised;
    });
    return [state] {
        if (*state != State::Raised) return false;
        *state = State::Asked;
        return true;
    };
}

void Listen(Scene& scene, GameEvent& channel, std::initializer_list<Binding> bindings) {
    ConfiguredEvent<>& raised = ListenerOn(scene, channel);
    for (const Binding& bind : bindings) bind(raised);
}

}  // namespace ma
