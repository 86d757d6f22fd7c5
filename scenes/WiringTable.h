#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class GameEvent;
class Scene;
class SceneObject;

// One row entry of a wiring table: binds an entry point to a configured event.
template <class... Args>
using BindingOf = std::function<void(ConfiguredEvent<Args...>&)>;
using Binding = BindingOf<>;

// Fits an event of any payload, so one row can bind a method to a signal that carries a value.
template <auto Method, class C>
auto Calls(C& target) {
    return [&target](auto& event) -> void { event.template Wire<Method>(target); };
}

// The same for an entry point that takes an object of the scene: the call is skipped once
// either is gone.
template <auto Method, class C, class A>
auto CallsWith(C& target, A& argument) {
    return [&target, &argument](auto& event) -> void {
        event.Wire(
            [target = Ref<C>(&target), argument = Ref<A>(&argument)] {
                if (target && argument) std::invoke(Method, *target, *argument);
            },
            &target);
    };
}

// Whether `object` is on the screen (active in the hierarchy) at the moment of asking, or not;
// once it is gone it is neither.
std::function<bool()> Shown(SceneObject& object);
std::function<bool()> Hidden(SceneObject& object);
// True at the first asking after `channel` was raised in `scene`, never before or again: a hint
// given the first time an event says so once play has begun.
std::function<bool()> FirstTimeAfter(Scene& scene, GameEvent& channel);

// The same, called only when `condition` holds at the raise: an offer declined by leaving it
// only while it is on the screen.
template <auto Method, class C>
auto CallsWhen(C& target, std::function<bool()> condition) {
    return [&target, condition = std::move(condition)](auto& event) -> void {
        event.Wire(
            [target = Ref<C>(&target), condition] {
                if (target && condition()) std::invoke(Method, *target);
            },
            &target);
    };
}

// A listener object for the channel, calling the bindings in order when it is raised.
void Listen(Scene& scene, GameEvent& channel, std::initializer_list<Binding> bindings);

// The configured event of a new listener object for the channel in `scene`: what is wired to it
// runs on every raise. Works inside a builder's hold and outside one.
ConfiguredEvent<>& ListenerOn(Scene& scene, GameEvent& channel);

// The bindings on a configured event of a component.
template <class... Args>
void Signal(ConfiguredEvent<Args...>& signal,
            std::initializer_list<std::type_identity_t<BindingOf<Args...>>> bindings) {
    for (const auto& bind : bindings) bind(signal);
}

}  // namespace ma
