/*
 * Keeps tweens in pooled records and moves them through time. Update gives each running root its
 * delta through Advance; Goto turns the new time into a loop and a place within it, has the driver
 * render it by way of Show and fires the callbacks of what was passed. Children of a sequence are
 * skipped by Update, as the sequence's driver moves them. User code may kill or move tweens in the
 * middle of this, so Kill only marks a record and raises its generation, and Recycle empties and
 * frees it at the end of an update.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/tween/SequenceDriver.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTime.h"

namespace ma {

namespace {

// `local` and `linear` are already mirrored for a backward loop. `done` means the last loop has
// run out.
struct Position {
    std::int64_t loop = 0;
    std::int64_t local = 0;
    float linear = 0.0f;
    bool done = false;
};

// An endless tween of zero length plays once: it has no time in which to loop.
std::int64_t EffectiveLoops(const Tween& tween) {
    if (tween.loops < 0) return tween.duration == 0 ? 1 : -1;
    return tween.loops;
}

bool Backward(const Tween& tween, std::int64_t loop) {
    return tween.loopType == LoopType::Yoyo && loop % 2 == 1;
}

// Where `target` (delay included, at least the delay, at most the total) falls.
Position Locate(const Tween& tween, std::int64_t target) {
    // Delay 100, duration 200 and two yoyo loops: target 350 gives run 250, loop 1 and within 50;
    // that loop runs backward, so local is 150 and linear 0.75.
    const std::int64_t run = target - tween.delay;
    const std::int64_t loops = EffectiveLoops(tween);
    Position position;
    std::int64_t within = 0;
    // Zero length goes straight to the end of the last loop; the divisions below need a nonzero
    // duration.
    if (tween.duration == 0) {
        position.loop = loops - 1;
        position.done = true;
    } else if (run < tween.duration) {
        within = run;
    } else {
        position.loop = run / tween.duration;
        within = run % tween.duration;
        // At the total time the division gives one loop too many: run 400 with two loops of 200 is
        // loop 2, within 0. It is shown as the end of loop 1 instead.
        if (loops >= 0 && position.loop >= loops) {
            position.loop = loops - 1;
            within = tween.duration;
            position.done = true;
        }
    }
    const bool backward = Backward(tween, position.loop);
    position.local = backward ? tween.duration - within : within;
    // Divided as doubles, because a float holds whole microseconds exactly only up to 16,777,216,
    // about 16.8 seconds. A tween of zero length shows its end, or its start if the last loop runs
    // backward.
    position.linear = tween.duration > 0 ? static_cast<float>(static_cast<double>(position.local) /
                                                              static_cast<double>(tween.duration))
                                         : (backward ? 0.0f : 1.0f);
    return position;
}

}  // namespace

TweenEngine::TweenEngine(Log* log) : log_(log ? log : &ownLog_) {}

TweenEngine::~TweenEngine() = default;

// --- Creation -------------------------------------------------------------------------------

std::uint32_t TweenEngine::Allocate() {
    if (!free_.empty()) {
        const std::uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    // Blocks stay where they are when more are added, so a Tween reference held across a callback
    // remains valid even if the callback makes tweens.
    if (slots_ % kBlockSize == 0) blocks_.push_back(std::make_unique<Tween[]>(kBlockSize));
    return slots_++;
}

Tween& TweenEngine::At(std::uint32_t index) const {
    return blocks_[index / kBlockSize][index % kBlockSize];
}

Tween* TweenEngine::Find(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_) return nullptr;
    Tween& tween = At(index);
    // Kill raises the generation and Recycle carries it over, so a handle to a dead tween finds
    // nothing even after its slot is taken again.
    return tween.state == TweenState::Alive && tween.generation == generation ? &tween : nullptr;
}

// The driver is not started here; settings made through the handle before the first move still
// count.
TweenHandle TweenEngine::Create(std::unique_ptr<TweenDriver> driver, float duration) {
    const std::uint32_t index = Allocate();
    Tween& tween = At(index);
    tween.state = TweenState::Alive;
    tween.duration = TweenMicros(duration);
    tween.ease = defaultEase;
    tween.driver = std::move(driver);
    running_.push_back(index);
    ++alive_;
    return TweenHandle(this, index, tween.generation);
}

TweenHandle TweenEngine::Effect(std::unique_ptr<TweenDriver> driver, float duration) {
    TweenHandle handle = Create(std::move(driver), duration);
    // Replaces the default ease set by Create, so the driver gets linear progress unless the
    // handle changes it.
    At(handle.index()).ease = Ease::Linear;
    return handle;
}

Sequence TweenEngine::CreateSequence() {
    const std::uint32_t index = Allocate();
    Tween& tween = At(index);
    tween.state = TweenState::Alive;
    tween.ease = Ease::Linear;
    // The sequence's duration is still 0 here; AddToSequence raises it as children join.
    tween.driver = std::make_unique<SequenceDriver>(*this, index);
    running_.push_back(index);
    ++alive_;
    return Sequence(this, index, tween.generation);
}

// --- Time -----------------------------------------------------------------------------------

void TweenEngine::Update(std::int64_t scaledMicros, std::int64_t unscaledMicros) {
    // A nested Update would reach Recycle and empty records whose callbacks are still on the call
    // stack.
    if (updating_ || userCodeDepth_ > 0) {
        Warn("TweenEngine: Update called from inside a tween callback is ignored");
        return;
    }
    updating_ = true;
    // Tweens made during this update are appended behind `count` and wait for the next one.
    const std::size_t count = running_.size();
    // Goes by index because a callback can make tweens, and the growing list may move in memory.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = running_[i];
        Tween& tween = At(index);
        if (tween.state != TweenState::Alive || tween.parent != kNoTween) continue;
        // Goto tests this as well, but Advance stops paused and complete tweens before they get
        // there; this ends those too.
        if (TargetLost(tween)) {
            Kill(index, true);
            continue;
        }
        Advance(index, tween.unscaled ? unscaledMicros : scaledMicros);
    }
    // `updating_` is still set here, so an Update called from a destructor of the game's callables
    // is refused.
    Recycle();
    updating_ = false;
}

void TweenEngine::Advance(std::uint32_t index, std::int64_t delta) {
    Tween& tween = At(index);
    if (tween.complete || tween.paused) return;
    if (delta < 0) delta = 0;
    // A zero delta still lets a tween without delay start and show its first value; one that has
    // started or is waiting out its delay has nothing to do.
    if (delta == 0 && (tween.started || tween.delay > 0)) return;
    Goto(index, TweenSaturatingAdd(tween.elapsed, delta));
}

// The delay counts once, not per loop: delay 100 and three loops of 200 make 700. Endless and
// overflowing totals become kTweenForever.
std::int64_t TweenEngine::TotalTime(const Tween& tween) const {
    const std::int64_t loops = EffectiveLoops(tween);
    if (loops < 0) return kTweenForever;
    std::int64_t looped = 0;
    if (__builtin_mul_overflow(tween.duration, loops, &looped)) return kTweenForever;
    return TweenSaturatingAdd(tween.delay, looped);
}

bool TweenEngine::TargetLost(const Tween& tween) const {
    return tween.hasTarget && tween.target.get() == nullptr;
}

// Moves a tween to `target` microseconds of its own time (delay included), forward or back,
// and fires the callbacks of what it passed. After any user code runs, a changed generation
// (killed) or revision (moved again from inside) ends this move.
void TweenEngine::Goto(std::uint32_t index, std::int64_t target) {
    Tween& tween = At(index);
    if (tween.state != TweenState::Alive) return;
    if (TargetLost(tween)) {
        Kill(index, true);
        return;
    }
    const std::uint32_t generation = tween.generation;
    // Each move takes a new revision, so an outer Goto that resumes after a callback can tell that
    // an inner one has run.
    const std::uint32_t revision = ++tween.revision;
    const auto interrupted = [&tween, generation, revision] {
        return tween.generation != generation || tween.revision != revision;
    };
    if (target < 0) target = 0;
    const std::int64_t previous = tween.elapsed;

    // Back inside the delay, the start value is shown again. `started` stays set, so the driver
    // keeps the start value it read and the Start event does not repeat.
    if (target < tween.delay) {
        tween.elapsed = target;
        tween.complete = false;
        tween.completedLoops = 0;
        if (tween.started && target < previous) Show(tween, 0, 0, 0.0f);
        return;
    }
    if (!tween.started) {
        // Set before the driver and the callback run, so a move made from inside them does not
        // start the tween twice.
        tween.started = true;
        tween.driver->Start({tween.relative, tween.from});
        if (interrupted()) return;
        Fire(tween, TweenEvent::Start);
        if (interrupted()) return;
    }
    // The total is taken after Start and its callback, so a length changed by them is the one that
    // limits the move.
    target = std::min(target, TotalTime(tween));
    tween.elapsed = target;
    const Position now = Locate(tween, target);

    if (target < previous) {
        tween.complete = false;
        // Moving back fires no step events, but lowers the count, so loops played again fire
        // theirs again.
        tween.completedLoops = now.loop;
        Show(tween, now.loop, now.local, now.linear);
        if (interrupted()) return;
        Fire(tween, TweenEvent::Update);
        return;
    }
    // Loop ends passed on the way are shown only where something can see them: a sequence's
    // children or a step callback.
    if (tween.completedLoops < now.loop && tween.driver->AsSequence() == nullptr &&
        !(tween.extras && tween.extras->callbacks[static_cast<int>(TweenEvent::StepComplete)])) {
        tween.completedLoops = now.loop;
    }
    // A move from loop 0 into loop 3 shows the ends of loops 0, 1 and 2, each followed by its step
    // event. With yoyo those ends are at 1, 0 and 1.
    for (std::int64_t loop = tween.completedLoops; loop < now.loop; ++loop) {
        const bool backward = Backward(tween, loop);
        Show(tween, loop, backward ? 0 : tween.duration, backward ? 0.0f : 1.0f);
        if (interrupted()) return;
        // Counted before the callback, so a move made from inside it goes on with the next loop
        // and does not repeat this one.
        tween.completedLoops = loop + 1;
        Fire(tween, TweenEvent::StepComplete);
        if (interrupted()) return;
    }
    Show(tween, now.loop, now.local, now.linear);
    if (interrupted()) return;
    Fire(tween, TweenEvent::Update);
    if (interrupted()) return;
    // The last loop's step event belongs here, as the walk above stops short of now.loop.
    // `complete` is set first, so a Complete request from a callback returns at once and the end
    // fires once.
    if (now.done && !tween.complete) {
        tween.complete = true;
        tween.completedLoops = now.loop + 1;
        Fire(tween, TweenEvent::StepComplete);
        if (interrupted()) return;
        Fire(tween, TweenEvent::Complete);
        if (interrupted()) return;
        // A child stays alive at its end, because its sequence may still move it back or play
        // another loop.
        if (tween.autoKill && tween.parent == kNoTween) Kill(index, false);
    }
}

void TweenEngine::Show(Tween& tween, std::int64_t loop, std::int64_t local, float linear) {
    TweenFrame frame;
    frame.loop = loop;
    frame.local = local;
    frame.linear = linear;
    frame.loopType = tween.loopType;
    if (tween.extras && tween.extras->curve) {
        // The curve counts as user code, so SetCurve called from inside it retires the running
        // callable rather than destroying it.
        ++userCodeDepth_;
        frame.eased = (*tween.extras->curve)(linear);
        --userCodeDepth_;
    } else {
        frame.eased = Evaluate(tween.ease, linear, tween.overshoot, tween.period);
    }
    tween.driver->Render(frame);
}

// --- Callbacks ------------------------------------------------------------------------------

void TweenEngine::Fire(Tween& tween, TweenEvent event) {
    // Works for a killed tween too: its extras remain until Recycle, which is how the Kill event
    // can still fire.
    if (!tween.extras) return;
    const std::function<void()>* callback = tween.extras->callbacks[static_cast<int>(event)].get();
    if (callback && *callback) Call(*callback);
}

void TweenEngine::Call(const std::function<void()>& callback) {
    ++userCodeDepth_;
    callback();
    --userCodeDepth_;
    // Only the outermost call clears the retired callables; at any deeper level one of them may
    // still be running.
    if (userCodeDepth_ == 0) {
        retiredCallbacks_.clear();
        retiredCurves_.clear();
    }
}

void TweenEngine::SetCallback(Tween& tween, TweenEvent event, std::function<void()> callback) {
    if (!tween.extras) tween.extras = std::make_unique<TweenExtras>();
    std::unique_ptr<std::function<void()>>& box = tween.extras->callbacks[static_cast<int>(event)];
    // The old callable may be the one running right now: keep it alive until it has returned.
    if (box && userCodeDepth_ > 0) retiredCallbacks_.push_back(std::move(box));
    // An empty callback leaves a null box, not a box with nothing in it: Goto tests the box to
    // decide whether passed loop ends must be shown.
    box = callback ? std::make_unique<std::function<void()>>(std::move(callback)) : nullptr;
}

void TweenEngine::SetCurve(Tween& tween, std::function<float(float)> curve) {
    if (!tween.extras) {
        if (!curve) return;
        tween.extras = std::make_unique<TweenExtras>();
    }
    std::unique_ptr<std::function<float(float)>>& box = tween.extras->curve;
    if (box && userCodeDepth_ > 0) retiredCurves_.push_back(std::move(box));
    box = curve ? std::make_unique<std::function<float(float)>>(std::move(curve)) : nullptr;
}

// --- Kill, complete, restart ----------------------------------------------------------------

void TweenEngine::Kill(std::uint32_t index, bool silent) {
    Tween& tween = At(index);
    if (tween.state != TweenState::Alive) return;
    // State and generation change before any callback runs, so a second Kill from inside returns
    // at once and a Goto in progress stops. The driver stays, as it may be on the call stack.
    tween.state = TweenState::Killed;
    ++tween.generation;
    --alive_;
    killed_.push_back(index);
    runningStale_ = true;
    if (SequenceDriver* sequence = tween.driver->AsSequence()) sequence->KillChildren(silent);
    if (!silent) Fire(tween, TweenEvent::Kill);
}

bool TweenEngine::Nested(const Tween& tween, std::string_view operation) {
    if (tween.parent == kNoTween) return false;
    Warn("TweenEngine: " + std::string(operation) +
         " is ignored on a tween inside a sequence; the sequence drives it");
    return true;
}

bool TweenEngine::InStartedSequence(const Tween& tween) const {
    // Looks at the whole chain, because a started outer sequence has also measured the inner ones
    // that have yet to start. The walk ends because AddToSequence refuses cycles.
    for (std::uint32_t up = tween.parent; up != kNoTween; up = At(up).parent) {
        if (At(up).started) return true;
    }
    return false;
}

// A started sequence has measured its timeline; a child's length must not change under it.
bool TweenEngine::TimingFixed(const Tween& tween) {
    if (!InStartedSequence(tween)) return false;
    Warn("TweenEngine: the timing of a tween inside a started sequence cannot change");
    return true;
}

void TweenEngine::KillRequest(std::uint32_t index, bool complete) {
    Tween& tween = At(index);
    const std::uint32_t generation = tween.generation;
    if (complete) {
        if (!Nested(tween, "Kill(complete)")) CompleteRequest(index);
        // Completing may have killed the tween already through autoKill; the generation has then
        // moved on and there is nothing left to kill.
        if (tween.generation != generation) return;
    }
    Kill(index, false);
}

void TweenEngine::CompleteRequest(std::uint32_t index) {
    Tween& tween = At(index);
    if (Nested(tween, "Complete") || tween.complete) return;
    if (tween.loops < 0) {
        // An endless tween ends with the loop it is in.
        std::int64_t current = 0;
        if (tween.started && tween.duration > 0) {
            // Delay 100, duration 200, elapsed 550: current is 2, so loops becomes 3 and the tween
            // ends at 700.
            current = (tween.elapsed - tween.delay) / tween.duration;
        }
        tween.loops = static_cast<int>(std::min<std::int64_t>(current + 1, INT_MAX));
    }
    // Going through Goto means a tween that has not started yet still starts first and fires its
    // events in order.
    Goto(index, TotalTime(tween));
}

void TweenEngine::RestartRequest(std::uint32_t index) {
    Tween& tween = At(index);
    if (Nested(tween, "Restart")) return;
    if (TargetLost(tween)) {
        Kill(index, true);
        return;
    }
    tween.paused = false;
    // Goto(0) would start an undelayed tween right here; one that has not started only has its
    // clock reset and starts with a later update.
    if (tween.started) {
        Goto(index, 0);
    } else {
        tween.elapsed = 0;
    }
}

template <class Match>
int TweenEngine::KillMatching(Match match, bool complete) {
    int count = 0;
    // Read once, so the walk ends even if each Kill callback makes another tween.
    const std::uint32_t slots = slots_;
    for (std::uint32_t index = 0; index < slots; ++index) {
        Tween& tween = At(index);
        if (tween.state != TweenState::Alive || !match(tween)) continue;
        // A child cannot be completed on its own, so it is killed directly, without the warning
        // KillRequest would give.
        if (tween.parent != kNoTween) {
            Kill(index, false);
        } else {
            KillRequest(index, complete);
        }
        ++count;
    }
    return count;
}

int TweenEngine::KillAll(bool complete) {
    // Takes roots only; children go with their sequence, and the returned count does not include
    // them.
    return KillMatching([](const Tween& tween) { return tween.parent == kNoTween; }, complete);
}

int TweenEngine::KillAll(const Object* target, bool complete) {
    // Null would otherwise match linked tweens whose target has been destroyed.
    if (!target) return 0;
    return KillMatching(
        [target](const Tween& tween) { return tween.hasTarget && tween.target.get() == target; },
        complete);
}

int TweenEngine::KillById(int id, bool complete) {
    // Ids start at 0, so id 0 matches tweens that were never given one, children of sequences
    // included.
    return KillMatching([id](const Tween& tween) { return tween.id == id; }, complete);
}

// Records are reused only here, at the end of an update, when no callback of theirs can be
// running. A slot goes back to the free list only after the running list has dropped it, so a
// tween made meanwhile can never be listed twice.
void TweenEngine::Recycle() {
    // Destroying a driver destroys the game's callables, which may kill or make tweens.
    for (std::size_t i = 0; i < killed_.size(); ++i) {
        const std::uint32_t index = killed_[i];
        Tween& tween = At(index);
        // The reset below would put the generation back to 1, and old handles could match a later
        // tween in this slot.
        const std::uint32_t generation = tween.generation;
        // Moved into locals so that the record is blank before the game's callables are destroyed
        // at the end of this pass. Kills made by their destructors lengthen `killed_`, and the
        // loop reaches those as well.
        std::unique_ptr<TweenDriver> driver = std::move(tween.driver);
        std::unique_ptr<TweenExtras> extras = std::move(tween.extras);
        tween = Tween{};
        tween.generation = generation;
        emptied_.push_back(index);
    }
    killed_.clear();
    if (runningStale_) {
        runningStale_ = false;
        running_.erase(std::remove_if(running_.begin(), running_.end(),
                                      [this](std::uint32_t index) {
                                          const Tween& tween = At(index);
                                          return tween.state != TweenState::Alive ||
                                                 tween.parent != kNoTween;
                                      }),
                       running_.end());
    }
    free_.insert(free_.end(), emptied_.begin(), emptied_.end());
    emptied_.clear();
}

// --- Sequences ------------------------------------------------------------------------------

SequenceDriver* TweenEngine::Editable(std::uint32_t sequence) {
    Tween& tween = At(sequence);
    if (tween.started || InStartedSequence(tween)) {
        Warn("TweenEngine: a sequence cannot change once it has started");
        return nullptr;
    }
    return tween.driver->AsSequence();
}

void TweenEngine::AddToSequence(std::uint32_t sequence, const TweenRef& child, Placement placement,
                                std::int64_t at) {
    SequenceDriver* driver = Editable(sequence);
    if (!driver) return;
    // An index from another engine would name an unrelated record in this pool.
    if (child.engine() != this) {
        Warn("TweenEngine: a sequence takes only live tweens of its own engine");
        return;
    }
    Tween* tween = Find(child.index_, child.generation_);
    if (!tween) {
        Warn("TweenEngine: a sequence takes only live tweens of its own engine");
        return;
    }
    // Refuses cycles: if A holds B, adding A to B finds A on the way up from B. A cycle would keep
    // the walks along `parent` from ending.
    bool contains = child.index_ == sequence || tween->parent != kNoTween;
    for (std::uint32_t up = At(sequence).parent; up != kNoTween && !contains; up = At(up).parent) {
        contains = up == child.index_;
    }
    if (contains) {
        Warn("TweenEngine: a tween can belong to one sequence only, and not to itself");
        return;
    }
    if (tween->started || tween->elapsed > 0) {
        Warn("TweenEngine: a tween that already runs cannot join a sequence");
        return;
    }
    if (tween->loops < 0) {
        Warn("TweenEngine: an endless tween plays one loop inside a sequence");
        tween->loops = 1;
    }
    // From here on Update passes the child over; its entry in the running list goes at the next
    // Recycle.
    tween->parent = sequence;
    runningStale_ = true;
    const std::int64_t place = placement == Placement::Append ? driver->length()
                               : placement == Placement::Join ? driver->lastStart()
                                                              : at;
    driver->AddTween(place, child.index_, child.generation_, TotalTime(*tween));
    // TotalTime and Locate read the length from the record, so it must follow the driver's.
    At(sequence).duration = driver->length();
}

// --- Random source and log ------------------------------------------------------------------

void TweenEngine::SetRandomSource(std::function<float()> uniform01) {
    random_ = std::move(uniform01);
}

void TweenEngine::SetRandomSeed(std::uint64_t seed) {
    random_ = nullptr;
    // A zero state would stay zero through the shifts and yield only zeros, so seed 0 gets a fixed
    // nonzero state.
    randomState_ = seed != 0 ? seed : 0x9E3779B97F4A7C15ull;
}

const std::function<float()>& TweenEngine::RandomSource() {
    if (random_) return random_;
    if (!ownRandom_) ownRandom_ = [this] { return NextRandom(); };
    return ownRandom_;
}

// xorshift64*: small, fast and good enough for shake directions.
float TweenEngine::NextRandom() {
    randomState_ ^= randomState_ >> 12;
    randomState_ ^= randomState_ << 25;
    randomState_ ^= randomState_ >> 27;
    const std::uint64_t bits = randomState_ * 2685821657736338717ull;
    // Keeps the top 24 bits, which a float holds exactly. The largest result is 16777215/16777216,
    // so 1 is never returned; more bits could round up to it.
    return static_cast<float>(bits >> 40) * (1.0f / 16777216.0f);
}

void TweenEngine::Warn(std::string_view message) {
    log_->Warning(message);
}

}  // namespace ma
