#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/JumpDriver.h"
#include "platform/tween/PunchDriver.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeDriver.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenValues.h"
#include "platform/tween/ValueDriver.h"

namespace ma {

struct Tween;

// The value type a getter yields.
template <class Getter>
using TweenValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

// Owns and runs every tween. The frame loop owns one and calls Update once per frame, after
// the per-frame calls and the scheduled calls.
//
// Frame rules:
// - A tween made before an Update gets its first advance in that Update; one made during an
//   Update (from a callback) waits for the next.
// - A tween starts, reading its start value from its getter, in the first Update that takes
//   it past its delay; time left over from that Update goes into the tween.
// - Scaled tweens stand still while the scaled delta is 0; unscaled ones run on real time.
//   The one thing a delta of 0 does: a tween without delay that has not started yet starts
//   (reads and shows its start value) and, if its duration is 0, completes with its end value.
// - Callbacks may kill, complete or make tweens, including the one being called: records stay
//   put and are recycled only once the Update is over.
// Storage is a pool of records in fixed blocks and handles carry a generation. Advancing a
// tween allocates nothing; only the recycling lists grow now and then. Main thread only.
class TweenEngine : public Object {
public:
    // The curve of every tween made from now on, until the tween sets its own.
    Ease defaultEase = Ease::OutQuad;

    // Warnings go to `log`, or to a console log of the engine's own when none is given.
    explicit TweenEngine(Log* log = nullptr);
    ~TweenEngine() override;

    void Update(std::int64_t scaledMicros, std::int64_t unscaledMicros);

    // Tweens a value of type float, int, Vector2, Vector3, Quaternion or Color (the getter's
    // type) to `endValue` over `duration` seconds.
    template <class Getter, class Setter>
    requires Tweenable<TweenValueOf<Getter>> TweenHandle
    To(Getter getter, Setter setter, std::type_identity_t<TweenValueOf<Getter>> endValue,
       float duration) {
        using T = TweenValueOf<Getter>;
        return Create(std::make_unique<ValueDriver<T, Getter, Setter>>(std::move(getter),
                                                                       std::move(setter), endValue),
                      duration);
    }

    // Tweens only the alpha of a colour, keeping red, green and blue as they are at each step.
    template <class GetColor, class SetColor>
    TweenHandle ToAlpha(GetColor getColor, SetColor setColor, float endAlpha, float duration) {
        return To([getColor]() mutable { return static_cast<float>(getColor().a); },
                  [getColor, setColor](float alpha) mutable {
                      Color color = getColor();
                      color.a = alpha;
                      setColor(color);
                  },
                  endAlpha, duration);
    }

    // Swings a vector toward `punch` and back around its start value, `vibrato` swings per
    // second (at least one; see PunchCurve); ends on the start value. Linear unless another
    // ease is set.
    template <class Getter, class Setter>
    requires std::is_same_v<TweenValueOf<Getter>, Vector3> TweenHandle
    Punch(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato = 10,
          float elasticity = 1.0f) {
        return Effect(std::make_unique<PunchDriver<Getter, Setter>>(
                          std::move(getter), std::move(setter), punch,
                          VibratoCount(vibrato, duration), elasticity),
                      duration);
    }

    // Shakes a vector around its start value, `vibrato` shakes per second (see ShakePath), and
    // ends on it. Linear unless another ease is set. Draws from the engine's random source when
    // made.
    template <class Getter, class Setter>
    requires std::is_same_v<TweenValueOf<Getter>, Vector3> TweenHandle
    Shake(Getter getter, Setter setter, Vector3 strength, float duration, int vibrato = 10,
          float randomness = 90.0f, bool fadeOut = true) {
        ShakePath path(strength, duration, vibrato, randomness, fadeOut, RandomSource());
        return Effect(std::make_unique<ShakeDriver<Getter, Setter>>(
                          std::move(getter), std::move(setter), std::move(path)),
                      duration);
    }
    template <class Getter, class Setter>
    requires std::is_same_v<TweenValueOf<Getter>, Vector3> TweenHandle
    Shake(Getter getter, Setter setter, float strength, float duration, int vibrato = 10,
          float randomness = 90.0f, bool fadeOut = true) {
        return Shake(std::move(getter), std::move(setter), Vector3(strength, strength, strength),
                     duration, vibrato, randomness, fadeOut);
    }

    // Jumps a position to `endPosition` in `numJumps` arcs of height `jumpPower` (see
    // JumpPosition); lands exactly on `endPosition`.
    template <class Getter, class Setter>
    requires std::is_same_v<TweenValueOf<Getter>, Vector3> TweenHandle
    Jump(Getter getter, Setter setter, Vector3 endPosition, float jumpPower, int numJumps,
         float duration) {
        return Create(std::make_unique<JumpDriver<Getter, Setter>>(
                          std::move(getter), std::move(setter), endPosition, jumpPower, numJumps),
                      duration);
    }

    Sequence CreateSequence();

    // Each returns how many tweens it killed; tweens inside a killed sequence die with it and
    // are not counted apart. With `complete` they first jump to their end.
    int KillAll(bool complete = false);
    int KillAll(const Object* target, bool complete = false);
    int KillById(int id, bool complete = false);

    // Tweens alive: playing, waiting, paused, complete without auto-kill, or inside a sequence.
    int ActiveCount() const { return alive_; }

    // The source shakes draw from: uniform floats in [0, 1). By default a generator of the
    // engine's own with a fixed seed, so runs repeat.
    void SetRandomSource(std::function<float()> uniform01);
    void SetRandomSeed(std::uint64_t seed);

private:
    friend class TweenRef;
    friend class Sequence;
    friend class SequenceDriver;

    enum class Placement { Append, Join, At };

    TweenHandle Create(std::unique_ptr<TweenDriver> driver, float duration);
    TweenHandle Effect(std::unique_ptr<TweenDriver> driver, float duration);
    std::uint32_t Allocate();
    Tween& At(std::uint32_t index) const;
    Tween* Find(std::uint32_t index, std::uint32_t generation) const;

    void Advance(std::uint32_t index, std::int64_t delta);
    void Goto(std::uint32_t index, std::int64_t target);
    void Show(Tween& tween, std::int64_t loop, std::int64_t local, float linear);
    void Fire(Tween& tween, TweenEvent event);
    void Call(const std::function<void()>& callback);
    bool TargetLost(const Tween& tween) const;
    std::int64_t TotalTime(const Tween& tween) const;

    void Kill(std::uint32_t index, bool silent);
    void KillRequest(std::uint32_t index, bool complete);
    void CompleteRequest(std::uint32_t index);
    void RestartRequest(std::uint32_t index);
    bool Nested(const Tween& tween, std::string_view operation);
    bool InStartedSequence(const Tween& tween) const;
    bool TimingFixed(const Tween& tween);
    template <class Match>
    int KillMatching(Match match, bool complete);

    void SetCallback(Tween& tween, TweenEvent event, std::function<void()> callback);
    void SetCurve(Tween& tween, std::function<float(float)> curve);
    SequenceDriver* Editable(std::uint32_t sequence);
    void AddToSequence(std::uint32_t sequence, const TweenRef& child, Placement placement,
                       std::int64_t at);
    void Recycle();

    const std::function<float()>& RandomSource();
    float NextRandom();
    void Warn(std::string_view message);

    static constexpr std::uint32_t kBlockSize = 256;

    Log ownLog_;
    Log* log_;
    std::vector<std::unique_ptr<Tween[]>> blocks_;
    std::uint32_t slots_ = 0;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> running_;  // top-level tweens, in creation order
    std::vector<std::uint32_t> killed_;   // to recycle once no callback can be on the stack
    std::vector<std::uint32_t> emptied_;  // recycled, free again once off the running list
    std::vector<std::unique_ptr<std::function<void()>>> retiredCallbacks_;
    std::vector<std::unique_ptr<std::function<float(float)>>> retiredCurves_;
    int alive_ = 0;
    int userCodeDepth_ = 0;
    bool updating_ = false;
    bool runningStale_ = false;  // the running list holds tweens that died or joined a sequence
    std::function<float()> random_;
    std::function<float()> ownRandom_;
    std::uint64_t randomState_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace ma
