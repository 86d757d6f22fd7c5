#pragma once

#include <vector>

#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"

namespace ma {

class Canvas;
class Engine;
class PointerDragHandler;
struct PointerEvent;

// Turns the frame's pointer state into press, drag, drag end, release and click calls on the
// handlers under the pointer: UI first (the topmost raycast-target image under a canvas: the
// last in scene and hierarchy order), then scene colliders seen by the main camera. The press
// target keeps the pointer until it is released. Runs once per frame, before the per-frame calls.
// Canvases make themselves known, so a press looks only at the interface under them, however
// large the scene; the drag handlers from the press target up are listed once per press, so a
// drag frame only asks which of them is the first live one.
class PointerDispatch {
public:
    // Movement in pixels from the press point before a press becomes a drag.
    float dragThreshold = 5.0f;

    explicit PointerDispatch(Engine& engine) : engine_(engine) {}
    void Update();

    // The object under a screen point, as a press would find it, or nullptr.
    SceneObject* HitTest(Vector2 screenPoint) const;

    // Called by canvases as they are created and destroyed.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    // A drag handler from the press target up, with the component that carries it.
    struct DragHandler {
        Ref<Component> component;
        PointerDragHandler* handler = nullptr;
    };

    SceneObject* TopmostImageUnder(Vector2 screenPoint) const;
    // Whether `a` comes before `b` in scene and hierarchy order.
    bool Before(const SceneObject& a, const SceneObject& b) const;
    template <class Handler>
    static Handler* FindHandler(SceneObject* from);
    template <class Handler, class Call>
    void Deliver(const Ref<SceneObject>& target, Call&& call);
    void DeliverDrag(const PointerEvent& event);

    Engine& engine_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> hitAtPress_;
    bool dragging_ = false;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    Ref<Component> pressCamera_;
    std::vector<DragHandler> dragHandlers_;
    bool dragHandlersListed_ = false;
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace ma
