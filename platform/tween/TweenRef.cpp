/*
 * Carries out handle operations by looking the tween up afresh on each call, so a handle whose
 * tween has ended does nothing or answers with false or zero. Simple settings are written straight
 * into the record that Resolve returns. Kills, completion, restarts, curves and callbacks go
 * through the engine instead, which keeps the lists they touch. Some settings are dropped once the
 * tween has started or when the engine reports its timing as fixed.
 */
#include "platform/tween/TweenRef.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTime.h"

namespace ma {

TweenRef::TweenRef(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
    : engine_(engine), index_(index), generation_(generation) {}

TweenEngine* TweenRef::engine() const {
    return engine_.get();
}

// The engine is checked before the slot, since the handle may outlive it. The pointer is meant for
// immediate use: fetch it again after anything that could run a callback or recycle records.
Tween* TweenRef::Resolve() const {
    TweenEngine* engine = engine_.get();
    return engine ? engine->Find(index_, generation_) : nullptr;
}

bool TweenRef::IsActive() const {
    return Resolve() != nullptr;
}

bool TweenRef::IsPlaying() const {
    const Tween* tween = Resolve();
    return tween && !tween->paused && !tween->complete;
}

bool TweenRef::IsComplete() const {
    const Tween* tween = Resolve();
    return tween && tween->complete;
}

int TweenRef::CompletedLoops() const {
    const Tween* tween = Resolve();
    // The count is 64-bit and is capped before the cast, so a very long endless tween reads
    // INT_MAX instead of wrapping.
    return tween ? static_cast<int>(std::min<std::int64_t>(tween->completedLoops, INT_MAX)) : 0;
}

void TweenRef::Kill(bool complete) const {
    if (Resolve()) engine()->KillRequest(index_, complete);
}

void TweenRef::Complete() const {
    if (Resolve()) engine()->CompleteRequest(index_);
}

void TweenRef::Pause() const {
    Tween* tween = Resolve();
    if (tween && !engine()->Nested(*tween, "Pause")) tween->paused = true;
}

void TweenRef::Play() const {
    Tween* tween = Resolve();
    if (tween && !engine()->Nested(*tween, "Play")) tween->paused = false;
}

void TweenRef::Restart() const {
    if (Resolve()) engine()->RestartRequest(index_);
}

bool TweenRef::operator==(const TweenRef& other) const {
    // The generation keeps handles to successive tweens in one slot unequal.
    return engine_.get() == other.engine_.get() && index_ == other.index_ &&
           generation_ == other.generation_;
}

void TweenRef::ApplyEase(Ease ease, float overshoot, float period) const {
    Tween* tween = Resolve();
    if (!tween) return;
    tween->ease = ease;
    tween->overshoot = overshoot;
    tween->period = period;
    // Passing an empty curve replaces one set earlier through ApplyCurve, so the latest ease call
    // wins.
    engine()->SetCurve(*tween, nullptr);
}

void TweenRef::ApplyCurve(std::function<float(float)> curve) const {
    if (Tween* tween = Resolve()) engine()->SetCurve(*tween, std::move(curve));
}

void TweenRef::ApplyDelay(float seconds) const {
    Tween* tween = Resolve();
    if (tween && !tween->started && !engine()->TimingFixed(*tween)) {
        tween->delay = TweenMicros(seconds);
    }
}

void TweenRef::ApplyLoops(int count, LoopType type) const {
    Tween* tween = Resolve();
    if (!tween || engine()->TimingFixed(*tween)) return;
    // Any negative count means endless: -5 is stored as -1, 0 becomes 1 and 3 stays 3.
    tween->loops = count < 0 ? -1 : std::max(1, count);
    tween->loopType = type;
}

void TweenRef::ApplyUnscaled(bool unscaled) const {
    if (Tween* tween = Resolve()) tween->unscaled = unscaled;
}

void TweenRef::ApplyTarget(const Object* target) const {
    Tween* tween = Resolve();
    if (!tween) return;
    // The flag is kept apart from the reference because a destroyed target and no target would
    // otherwise both read as null.
    tween->hasTarget = target != nullptr;
    tween->target = Ref<const Object>(target);
}

void TweenRef::ApplyLink(Ref<const Object> link) const {
    Tween* tween = Resolve();
    if (!tween) return;
    // Set even for a null link, unlike ApplyTarget, where null clears the flag.
    tween->hasTarget = true;
    tween->target = link;
}

void TweenRef::ApplyRelative(bool relative) const {
    Tween* tween = Resolve();
    if (tween && !tween->started) tween->relative = relative;
}

void TweenRef::ApplyFrom() const {
    Tween* tween = Resolve();
    if (tween && !tween->started) tween->from = true;
}

void TweenRef::ApplyAutoKill(bool autoKill) const {
    if (Tween* tween = Resolve()) tween->autoKill = autoKill;
}

void TweenRef::ApplyId(int id) const {
    if (Tween* tween = Resolve()) tween->id = id;
}

void TweenRef::ApplyCallback(TweenEvent event, std::function<void()> callback) const {
    if (Tween* tween = Resolve()) engine()->SetCallback(*tween, event, std::move(callback));
}

}  // namespace ma
