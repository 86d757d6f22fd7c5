#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenRef.h"

namespace ma {

// The fluent settings shared by TweenHandle and Sequence; each returns the handle it was called
// on. Settings on a stale handle do nothing. Delay, relative and From only count before the
// tween starts.
template <class Self>
class TweenSetters : public TweenRef {
public:
    TweenSetters() = default;

    Self& SetEase(Ease ease) {
        ApplyEase(ease, kDefaultOvershoot, 0.0f);
        return self();
    }
    Self& SetEase(Ease ease, float overshoot, float period = 0.0f) {
        ApplyEase(ease, overshoot, period);
        return self();
    }
    // A curve of one's own: progress 0..1 in, eased progress out.
    Self& SetEase(std::function<float(float)> curve) {
        ApplyCurve(std::move(curve));
        return self();
    }
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    // `count` -1 loops forever; 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        ApplyLoops(count, type);
        return self();
    }
    // Unscaled tweens run on real time, so they go on while the time scale is 0.
    Self& SetUpdate(bool unscaled) {
        ApplyUnscaled(unscaled);
        return self();
    }
    // The tween is killed silently, with no callbacks, once the target is destroyed; this is
    // checked before every change of the tween's time, so it never writes into a dead object.
    // nullptr removes the target.
    Self& SetTarget(const Object* target) {
        ApplyTarget(target);
        return self();
    }
    // As SetTarget; a link that already reads as missing kills the tween at the next update.
    Self& SetLink(Ref<const Object> link) {
        ApplyLink(link);
        return self();
    }
    // The end value is an offset from the start value (a turn, for rotations).
    Self& SetRelative(bool relative = true) {
        ApplyRelative(relative);
        return self();
    }
    // Runs from the given value to the value read at the start.
    Self& From() {
        ApplyFrom();
        return self();
    }
    // Off: the tween stays alive at its end, to be restarted or killed.
    Self& SetAutoKill(bool autoKill) {
        ApplyAutoKill(autoKill);
        return self();
    }
    Self& SetId(int id) {
        ApplyId(id);
        return self();
    }

    // Once, when the tween first starts after its delay (its start value has just been read).
    Self& OnStart(std::function<void()> fn) { return Callback(TweenEvent::Start, std::move(fn)); }
    // After every change of the tween's value.
    Self& OnUpdate(std::function<void()> fn) { return Callback(TweenEvent::Update, std::move(fn)); }
    // At the end of every loop, the last included.
    Self& OnStepComplete(std::function<void()> fn) {
        return Callback(TweenEvent::StepComplete, std::move(fn));
    }
    Self& OnComplete(std::function<void()> fn) {
        return Callback(TweenEvent::Complete, std::move(fn));
    }
    // When the tween is killed, by Kill, KillAll or auto-kill; not when its target died.
    Self& OnKill(std::function<void()> fn) { return Callback(TweenEvent::Kill, std::move(fn)); }

protected:
    TweenSetters(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
        : TweenRef(engine, index, generation) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& Callback(TweenEvent event, std::function<void()> fn) {
        ApplyCallback(event, std::move(fn));
        return self();
    }
};

}  // namespace ma
