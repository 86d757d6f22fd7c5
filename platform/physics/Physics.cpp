#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace ma {

SceneObject& Collision::object() const {
    return rigidbody ? rigidbody->object() : collider->object();
}

Physics::Physics(Engine& engine) : engine_(engine) {}
Physics::~Physics() = default;

void Physics::NoteWritten(Rigidbody& body) {
    if (body.writtenIndex_ != Rigidbody::kNotWritten) return;
    body.writtenIndex_ = static_cast<std::uint32_t>(written_.size());
    written_.push_back(&body);
}

void Physics::ForgetWrites(Rigidbody& body) {
    const std::uint32_t index = body.writtenIndex_;
    if (index == Rigidbody::kNotWritten) return;
    Rigidbody* last = written_.back();
    written_[index] = last;
    last->writtenIndex_ = index;
    written_.pop_back();
    body.writtenIndex_ = Rigidbody::kNotWritten;
}

Collider* Physics::FromUserData(std::uint64_t userData) {
    return reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(userData));
}

void Physics::Step(float seconds) {
    for (Rigidbody* body : written_) {
        body->writtenIndex_ = Rigidbody::kNotWritten;
        body->TakeUpWrites();
    }
    written_.clear();
    world_.Step(seconds);
    // Bodies made straight in the world, with no component, have nothing to write back.
    for (const BodyId id : world_.movedBodies()) {
        auto* body =
            reinterpret_cast<Rigidbody*>(static_cast<std::uintptr_t>(world_.GetUserData(id)));
        if (body) body->PullPose();
    }
    // Handlers may move or switch things and so change the world's event list: deliver a copy.
    delivering_ = world_.contactEvents();
    for (const ContactEvent& event : delivering_) Dispatch(event);
}

namespace {

enum class Side { Enter, Stay, Exit };

// Calls `hook` on every live component of the object, by index: a handler may add components.
// Returns whether it called any.
template <class Hook>
bool NotifyLive(SceneObject& object, Hook&& hook) {
    bool called = false;
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.hearsContacts() && c.isActiveAndEnabled()) {
            hook(c);
            called = true;
        }
    }
    return called;
}

bool NotifyTrigger(SceneObject& object, Side side, Collider& other) {
    return NotifyLive(object, [&](Component& c) {
        if (side == Side::Enter) c.OnTriggerEnter(other);
        if (side == Side::Stay) c.OnTriggerStay(other);
        if (side == Side::Exit) c.OnTriggerExit(other);
    });
}

bool NotifyCollision(SceneObject& object, Side side, const Collision& collision) {
    return NotifyLive(object, [&](Component& c) {
        if (side == Side::Enter) c.OnCollisionEnter(collision);
        if (side == Side::Stay) c.OnCollisionStay(collision);
        if (side == Side::Exit) c.OnCollisionExit(collision);
    });
}

// The objects that hear about one collider's contacts: its own, and its body's if different.
// Returns whether f called any handler (f says so for each object).
template <class F>
bool ForEachListener(Collider& collider, F&& f) {
    bool called = f(collider.object());
    if (Rigidbody* body = collider.attachedRigidbody();
        body && &body->object() != &collider.object()) {
        called = f(body->object()) || called;
    }
    return called;
}

// Whether anything on the objects that hear about the collider's contacts handles a contact that
// goes on.
bool HearsStays(const Collider& collider) {
    if (collider.object().anyComponentHearsStays()) return true;
    const Rigidbody* body = collider.attachedRigidbody();
    return body && body->object().anyComponentHearsStays();
}

bool IsStay(ContactKind kind) {
    return kind == ContactKind::TriggerStay || kind == ContactKind::CollisionStay;
}

}  // namespace

bool Physics::StillReports(const Collider& collider, ColliderId id) const {
    // A collider removed by an earlier handler of this step no longer has its world entry.
    if (!world_.IsEnabled(id) || !collider.isActiveAndEnabled() || collider.destroyPending()) {
        return false;
    }
    for (const SceneObject* o = &collider.object(); o; o = o->parent()) {
        if (o->destroyPending()) return false;
    }
    const BodyId body = world_.GetBody(id);
    return body.isNull() || world_.GetDetectCollisions(body);
}

void Physics::Dispatch(const ContactEvent& event) {
    Collider* a = FromUserData(event.userDataA);
    Collider* b = FromUserData(event.userDataB);
    if (!a || !b) return;
    // Most contacts that go on are between objects where no handler would run.
    if (IsStay(event.kind) && !HearsStays(*a) && !HearsStays(*b)) return;
    if (!StillReports(*a, event.a) || !StillReports(*b, event.b)) return;
    Side side = Side::Enter;
    bool trigger = true;
    switch (event.kind) {
        case ContactKind::TriggerEnter:
            side = Side::Enter;
            break;
        case ContactKind::TriggerStay:
            side = Side::Stay;
            break;
        case ContactKind::TriggerExit:
            side = Side::Exit;
            break;
        case ContactKind::CollisionEnter:
            side = Side::Enter, trigger = false;
            break;
        case ContactKind::CollisionStay:
            side = Side::Stay, trigger = false;
            break;
        case ContactKind::CollisionExit:
            side = Side::Exit, trigger = false;
            break;
    }
    // A handler of the first side may switch either collider off: the second side then hears
    // nothing. Where no handler ran, nothing changed.
    auto stillBoth = [&](bool handled) {
        return !handled || (StillReports(*a, event.a) && StillReports(*b, event.b));
    };
    if (trigger) {
        const bool handled =
            ForEachListener(*a, [&](SceneObject& o) { return NotifyTrigger(o, side, *b); });
        if (stillBoth(handled)) {
            ForEachListener(*b, [&](SceneObject& o) { return NotifyTrigger(o, side, *a); });
        }
        return;
    }
    const Collision seenByA{b, b->attachedRigidbody(), event.point, event.normal,
                            event.relativeVelocity};
    const Collision seenByB{a, a->attachedRigidbody(), event.point, -event.normal,
                            -event.relativeVelocity};
    const bool handled =
        ForEachListener(*a, [&](SceneObject& o) { return NotifyCollision(o, side, seenByA); });
    if (stillBoth(handled)) {
        ForEachListener(*b, [&](SceneObject& o) { return NotifyCollision(o, side, seenByB); });
    }
}

std::size_t Physics::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results,
                                   std::uint32_t layerMask, QueryTriggers triggers) const {
    results.clear();
    world_.OverlapSphere(center, radius, layerMask, scratch_, triggers);
    for (ColliderId id : scratch_) {
        if (Collider* c = FromUserData(world_.GetUserData(id))) results.push_back(c);
    }
    return results.size();
}

std::optional<Physics::Hit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             std::uint32_t layerMask,
                                             QueryTriggers triggers) const {
    const auto hit = world_.Raycast(origin, direction, maxDistance, layerMask, triggers);
    if (!hit) return std::nullopt;
    Collider* c = FromUserData(world_.GetUserData(hit->collider));
    if (!c) return std::nullopt;
    return Hit{c, hit->point, hit->normal, hit->distance};
}

}  // namespace ma
