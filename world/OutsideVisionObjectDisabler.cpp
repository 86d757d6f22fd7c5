/*
 * Lists the object's components once at creation, leaving out renderers, colliders and rigid
 * bodies, and switches the list off and on with the renderer's visibility events. A component
 * added later is not in the list and keeps its state.
 */
#include "world/OutsideVisionObjectDisabler.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace ma {

namespace {
bool IsBehaviour(const Component& component) {
    return !dynamic_cast<const Renderer*>(&component) &&
           !dynamic_cast<const Collider*>(&component) &&
           !dynamic_cast<const Rigidbody*>(&component);
}
}  // namespace

void OutsideVisionObjectDisabler::OnCreate() {
    _components.clear();
    for (Component* component : object().GetComponents<Component>()) {
        if (IsBehaviour(*component)) _components.emplace_back(component);
    }
    if (Renderer* renderer = object().GetComponent<Renderer>()) {
        // Both listeners below depend on these reports.
        renderer->SetReportsVisibility(true);
        renderer->BecameInvisible.AddListener<&OutsideVisionObjectDisabler::OnBecameInvisible>(
            *this);
        renderer->BecameVisible.AddListener<&OutsideVisionObjectDisabler::OnBecameVisible>(*this);
    }
}

void OutsideVisionObjectDisabler::OnBecameInvisible() {
    for (const Ref<Component>& component : _components) {
        if (component) component->SetEnabled(false);
    }
    // The list holds this component too, so the loop has just switched it off along with the rest.
    SetEnabled(true);
}

void OutsideVisionObjectDisabler::OnBecameVisible() {
    // The whole list is turned on, whatever state a component was in before the object left the
    // view.
    for (const Ref<Component>& component : _components) {
        if (component) component->SetEnabled(true);
    }
}

}  // namespace ma
