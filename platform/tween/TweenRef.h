#pragma once

#include <cstdint>
#include <functional>

#include "platform/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenEvent.h"

namespace ma {

class TweenEngine;
struct Tween;

// A handle to a tween: an engine, a pool slot and the slot's generation. It stays safe to keep
// and use after the tween ended, after its slot was reused and after the engine is gone; it
// then reads as inactive and its operations do nothing.
class TweenRef {
public:
    TweenRef() = default;

    // The tween is alive: not killed, whether playing, paused, waiting or complete.
    bool IsActive() const;
    // Alive, not paused and not complete.
    bool IsPlaying() const;
    // Alive and at its end (only a tween with auto-kill off stays alive there).
    bool IsComplete() const;
    int CompletedLoops() const;

    // Stops the tween where it is and fires OnKill. With `complete`, it first jumps to its end
    // and fires its completion callbacks. Safe from inside any callback.
    void Kill(bool complete = false) const;
    // Jumps to the end (the end of the current loop for an endless one) and fires the
    // completion callbacks; a tween with auto-kill is then killed.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Plays again from the start (delay included) with the start value read the first time.
    void Restart() const;

    bool operator==(const TweenRef& other) const;

protected:
    friend class TweenEngine;

    TweenRef(TweenEngine* engine, std::uint32_t index, std::uint32_t generation);

    Tween* Resolve() const;
    TweenEngine* engine() const;
    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }

    void ApplyEase(Ease ease, float overshoot, float period) const;
    void ApplyCurve(std::function<float(float)> curve) const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyUnscaled(bool unscaled) const;
    void ApplyTarget(const Object* target) const;
    void ApplyLink(Ref<const Object> link) const;
    void ApplyRelative(bool relative) const;
    void ApplyFrom() const;
    void ApplyAutoKill(bool autoKill) const;
    void ApplyId(int id) const;
    void ApplyCallback(TweenEvent event, std::function<void()> callback) const;

private:
    Ref<TweenEngine> engine_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace ma
