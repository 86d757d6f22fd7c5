#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenEvent.h"

namespace ma {

using TweenCallback = std::function<void()>;
using EaseCurve = std::function<float(float)>;

// The rarely set parts of a tween, out of line so the per-frame walk touches little memory and
// a tween without callbacks costs one null test. Callables are boxed: replacing one from inside
// its own call retires the box instead of destroying the running callable.
struct TweenExtras {
    std::unique_ptr<TweenCallback> callbacks[static_cast<int>(TweenEvent::Count)];
    std::unique_ptr<EaseCurve> curve;
};

enum class TweenState : std::uint8_t { Free, Alive, Killed };

inline constexpr std::uint32_t kNoTween = 0xFFFFFFFFu;

// One record of a TweenEngine's pool: the running tween itself. Game code reaches it only
// through a TweenHandle or a Sequence. Times are whole microseconds.
struct Tween {
    std::int64_t delay = 0;
    std::int64_t duration = 0;  // of one loop
    std::int64_t elapsed = 0;   // since the tween was made, delay included
    std::int64_t completedLoops = 0;
    int loops = 1;  // -1: forever
    int id = 0;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    std::uint32_t generation = 1;  // moves on when the tween dies, so old handles read as stale
    std::uint32_t revision = 0;    // moves on at every time change, so a nested change is noticed
    std::uint32_t parent = kNoTween;  // the sequence driving this tween
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    TweenState state = TweenState::Free;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool from = false;
    bool paused = false;
    bool started = false;
    bool complete = false;
    bool hasTarget = false;
    Ref<const Object> target;
    std::unique_ptr<TweenDriver> driver;
    std::unique_ptr<TweenExtras> extras;
};

}  // namespace ma
