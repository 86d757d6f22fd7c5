/*
 * Finds the object under the pointer and carries one press through its life. Update records the
 * hit and the press state, and the drag, release and click calls of this and later frames follow
 * from that state. Images are tried before physics colliders. Delivery climbs from the target to
 * the first active handler of the wanted kind, so an object without one passes the event to its
 * parents.
 */
#include "platform/ui/PointerDispatch.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace ma {

namespace {

// Points on the edges count as inside. An image whose object has no RectTransform, or whose
// rectangle is not under a canvas, is not hit.
bool Under(const Image& image, Vector2 point) {
    if (!image.isActiveAndEnabled() || !image.raycastTarget()) return false;
    auto* rect = image.object().GetComponent<RectTransform>();
    Vector2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(point, local)) return false;
    const Rect r = rect->rect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

// Where an object stands in scene and hierarchy order: its scene's place among the loaded ones
// (the persistent scene last), then its root's place and each sibling index down to it.
std::vector<int> PlaceOf(const Engine& engine, const SceneObject& object) {
    std::vector<int> place;
    // Indices are gathered from the object up and reversed at the end, so comparing two places
    // goes scene, root, then siblings. A parent's place is a prefix of its child's and compares
    // smaller: {0, 2} comes before {0, 2, 1}, which puts children on top of their parents.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        place.push_back(t->GetSiblingIndex());
    }
    const auto& scenes = engine.scenes();
    // One past the last index stands for a scene not in the list, so its objects sort after those
    // of the loaded scenes.
    int scene = static_cast<int>(scenes.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].get() == &object.scene()) scene = static_cast<int>(i);
    }
    place.push_back(scene);
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

void PointerDispatch::AddCanvas(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

void PointerDispatch::RemoveCanvas(Canvas& canvas) {
    // Entries that no longer refer to a canvas are dropped along the way.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

bool PointerDispatch::Before(const SceneObject& a, const SceneObject& b) const {
    return PlaceOf(engine_, a) < PlaceOf(engine_, b);
}

// Images count only under a canvas: each canvas not under another is walked, and of what each
// finds under the point, the last in scene and hierarchy order is on top.
SceneObject* PointerDispatch::TopmostImageUnder(Vector2 point) const {
    SceneObject* topmost = nullptr;
    for (const Ref<Canvas>& ref : canvases_) {
        const Canvas* canvas = ref.get();
        if (!canvas || !canvas->object().activeInHierarchy()) continue;
        // A canvas below another is covered by the outer one's walk; walking it here as well would
        // test its images twice.
        const SceneObject* parent = canvas->object().parent();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;
        SceneObject* hit = nullptr;
        canvas->object().Visit(false, [&](const SceneObject& o) {
            for (const auto& c : o.components()) {
                if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                    // Each later hit replaces the earlier one, so the visiting order decides which
                    // image of this canvas is on top.
                    if (Under(*image, point)) hit = const_cast<SceneObject*>(&o);
                }
            }
            return true;
        });
        if (hit && (!topmost || Before(*topmost, *hit))) topmost = hit;
    }
    return topmost;
}

SceneObject* PointerDispatch::HitTest(Vector2 point) const {
    if (SceneObject* hit = TopmostImageUnder(point)) return hit;
    if (Camera* camera = Camera::Main(engine_)) {
        Vector3 origin;
        Vector3 direction;
        camera->ScreenPointToRay(point, origin, direction);
        if (auto found = engine_.physics().Raycast(origin, direction, camera->farClipPlane)) {
            Collider* c = found->collider;
            // A collider attached to a rigidbody stands for the body's object, so pressing on one
            // collider of a body and releasing on another still counts as the same target.
            return c->attachedRigidbody() ? &c->attachedRigidbody()->object() : &c->object();
        }
    }
    return nullptr;
}

template <class Handler>
Handler* PointerDispatch::FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            // An inactive or disabled handler does not end the search; a later component or a
            // parent may still take the event.
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<Handler*>(c.get())) return h;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void PointerDispatch::Deliver(const Ref<SceneObject>& target, Call&& call) {
    if (Handler* h = FindHandler<Handler>(target.get())) call(*h);
}

// The first live one of the drag handlers from the press target up, as FindHandler would pick
// it, from a list made at the first drag of the press.
void PointerDispatch::DeliverDrag(const PointerEvent& event) {
    if (!dragHandlersListed_) {
        // The flag, not an empty list, marks the work as done; otherwise a press without drag
        // handlers would repeat the climb on each drag call.
        dragHandlersListed_ = true;
        for (SceneObject* o = pressed_.get(); o; o = o->parent()) {
            for (const auto& c : o->components()) {
                if (auto* h = dynamic_cast<PointerDragHandler*>(c.get())) {
                    dragHandlers_.push_back({c.get(), h});
                }
            }
        }
    }
    for (const DragHandler& d : dragHandlers_) {
        // A handler may have been disabled or destroyed since the list was made, so this is asked
        // again for each drag, and the next one in the list takes over.
        const Component* component = d.component.get();
        if (component && component->isActiveAndEnabled()) {
            d.handler->OnPointerDrag(event);
            return;
        }
    }
}

// The down, held and up steps run in this order within one call, so when the input reports both
// down and up in one frame, the press, release and click still go out in sequence.
void PointerDispatch::Update() {
    const Input& input = engine_.input();
    const Vector2 position = input.pointerPosition();
    PointerEvent event;
    event.position = position;
    event.delta = position - lastPosition_;
    if (input.pointerDown()) {
        pressPosition_ = position;
        dragging_ = false;
        SceneObject* hit = HitTest(position);
        hitAtPress_ = hit;
        pressed_ = hit;
        pressCamera_ = nullptr;
        dragHandlers_.clear();
        dragHandlersListed_ = false;
        // A hit with a RectTransform on it or above it counts as UI and leaves the press camera
        // null.
        if (hit && !hit->GetComponentInParent<RectTransform>())
            pressCamera_ = Camera::Main(engine_);
        // The distance from the pointer's previous position, perhaps a jump to a new touch, is not
        // movement of this press.
        event.delta = {};
        event.pressPosition = pressPosition_;
        Deliver<PointerPressHandler>(pressed_,
                                     [&](PointerPressHandler& h) { h.OnPointerPress(event); });
    }
    event.pressPosition = pressPosition_;
    event.pressCamera = static_cast<Camera*>(pressCamera_.get());
    if (input.pointerHeld() && pressed_) {
        bool started = false;
        // Distance is measured from the press point, so slow movement adds up: at the default
        // threshold of 5, a pointer 3 pixels right and 4 up of it starts a drag.
        if (!dragging_ && (position - pressPosition_).magnitude() >= dragThreshold) {
            dragging_ = true;
            started = true;
        }
        // Once dragging, a pointer that rests sends no drag calls; the starting frame is delivered
        // regardless, which matters for a threshold of 0.
        if (dragging_ && (started || event.delta.sqrMagnitude() > 0)) {
            DeliverDrag(event);
        }
    }
    if (input.pointerUp() && pressed_) {
        if (dragging_) {
            Deliver<PointerDragEndHandler>(
                pressed_, [&](PointerDragEndHandler& h) { h.OnPointerDragEnd(event); });
        }
        Deliver<PointerReleaseHandler>(
            pressed_, [&](PointerReleaseHandler& h) { h.OnPointerRelease(event); });
        // The release point is tested afresh, and a drag does not rule out a click as long as it
        // ends on the object first hit. If both sides are null, the delivery finds no handler and
        // nothing is called.
        if (HitTest(position) == hitAtPress_.get()) {
            Deliver<PointerClickHandler>(hitAtPress_,
                                         [&](PointerClickHandler& h) { h.OnPointerClick(event); });
        }
        pressed_ = nullptr;
        dragging_ = false;
    }
    // Updated without a press too, so the next delta spans just one Update.
    lastPosition_ = position;
}

}  // namespace ma
