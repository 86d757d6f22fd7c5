/*
 * Passes timeline-building calls from a sequence handle to its engine. A handle that does not
 * resolve makes the call do nothing, yet the reference is still returned so a chain can go on.
 * Tweens go through AddToSequence, while intervals and callbacks edit the driver directly,
 * provided Editable returns one. Direct edits that can lengthen the timeline must copy the
 * driver's length into the tween's duration.
 */
#include "platform/tween/Sequence.h"

#include <utility>

#include "platform/tween/SequenceDriver.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTime.h"

namespace ma {

Sequence& Sequence::Append(const TweenRef& tween) {
    if (Resolve()) engine()->AddToSequence(index(), tween, TweenEngine::Placement::Append, 0);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    if (Resolve()) engine()->AddToSequence(index(), tween, TweenEngine::Placement::Join, 0);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenRef& tween) {
    if (Resolve()) {
        engine()->AddToSequence(index(), tween, TweenEngine::Placement::At, TweenMicros(atSeconds));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Tween* self = Resolve();
    if (!self) return *this;
    if (SequenceDriver* driver = engine()->Editable(index())) {
        driver->AddInterval(TweenMicros(seconds));
        self->duration = driver->length();
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Tween* self = Resolve();
    if (!self) return *this;
    if (SequenceDriver* driver = engine()->Editable(index())) {
        // Placed exactly at the current end, the callback cannot lengthen the timeline, so the
        // duration needs no update here.
        driver->AddCallback(driver->length(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    Tween* self = Resolve();
    if (!self) return *this;
    if (SequenceDriver* driver = engine()->Editable(index())) {
        driver->AddCallback(TweenMicros(atSeconds), std::move(callback));
        // A callback beyond the end extends the loop: one at 3 s in a 2 s sequence makes it 3 s
        // long.
        self->duration = driver->length();
    }
    return *this;
}

float Sequence::Duration() const {
    const Tween* self = Resolve();
    // Divides in double, so precision is lost only in the final step to float.
    return self ? static_cast<float>(static_cast<double>(self->duration) / 1e6) : 0.0f;
}

Sequence::operator TweenHandle() const {
    return TweenHandle(engine(), index(), generation());
}

}  // namespace ma
