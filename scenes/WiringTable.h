#pragma once

#include <functional>
#include <initializer_list>

#include "platform/Event.h"

namespace ma {

class GameEvent;
class Scene;

// One row entry of a wiring table: binds an entry point to a configured event.
using Binding = std::function<void(ConfiguredEvent<>&)>;

template <auto Method, class C>
Binding Calls(C& target) {
    return [&target](ConfiguredEvent<>& event) { event.template Wire<Method>(target); };
}

// A listener object for the channel, calling the bindings in order when it is raised.
void Listen(Scene& scene, GameEvent& channel, std::initializer_list<Binding> bindings);
// The bindings on a configured event of a component.
void Signal(ConfiguredEvent<>& signal, std::initializer_list<Binding> bindings);

}  // namespace ma
