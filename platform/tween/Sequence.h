#pragma once

#include <functional>

#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSetters.h"

namespace ma {

// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one
// tween, with its own delay, loops and callbacks. A tween put in a sequence is driven by the
// sequence alone (its own time scale setting, pause and auto-kill no longer count) and dies
// with it. A sequence is built before it starts; changes after its start (to it, to a sequence
// inside it, or to the delay and loops of its tweens) are refused with a warning, as are tweens
// that already run, belong to another sequence or come from another engine. An endless tween
// inside a sequence plays one loop.
// Sequences run on linear time (their ease is not used). Restart and incremental loops replay
// the timeline from its start state; yoyo loops play it backward every second loop, and
// callbacks fire only while it plays forward.
class Sequence final : public TweenSetters<Sequence> {
public:
    Sequence() = default;

    // At the end of everything placed so far.
    Sequence& Append(const TweenRef& tween);
    // At the start time of the latest appended, joined or inserted tween.
    Sequence& Join(const TweenRef& tween);
    // At `atSeconds` from the start of the sequence.
    Sequence& Insert(float atSeconds, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // Seconds of one loop, as placed so far.
    float Duration() const;

    operator TweenHandle() const;  // NOLINT(google-explicit-constructor): a sequence is a tween

private:
    friend class TweenEngine;
    Sequence(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
        : TweenSetters(engine, index, generation) {}
};

}  // namespace ma
