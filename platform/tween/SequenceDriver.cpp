/*
 * Plays a timeline of child tweens and callbacks by moving one position along it. Children are
 * held as index and generation and looked up again at each use, so one that is gone is skipped.
 * Start has Prepare sort and measure the entries; Render then moves the position, and the engine
 * takes the children to their local times. Such a step can run callbacks that kill or change this
 * very sequence, so a guard taken at the start of Render is compared after it and a mismatch ends
 * the pass.
 */
#include "platform/tween/SequenceDriver.h"

#include <algorithm>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTime.h"

namespace ma {

void SequenceDriver::AddTween(std::int64_t at, std::uint32_t index, std::uint32_t generation,
                              std::int64_t total) {
    Entry entry;
    entry.at = at;
    entry.total = total;
    entry.index = index;
    entry.generation = generation;
    entries_.push_back(std::move(entry));
    // AddCallback leaves this alone, so a callback added in between does not shift the start of
    // the latest tween.
    lastStart_ = at;
    // Tweens may overlap, so the length is the latest end: adding a 1 s tween at 2 s to a 5 s
    // timeline leaves it at 5 s.
    length_ = std::max(length_, TweenSaturatingAdd(at, total));
}

void SequenceDriver::AddCallback(std::int64_t at, std::function<void()> callback) {
    // An empty function has to be turned away, because a non-empty callback is what tells a
    // callback entry from a tween entry.
    if (!callback) return;
    Entry entry;
    entry.at = at;
    entry.callback = std::move(callback);
    entries_.push_back(std::move(entry));
    length_ = std::max(length_, at);
}

std::int64_t SequenceDriver::Prepare() {
    // Move stops at the first entry that lies ahead, so it relies on this order. The stable sort
    // keeps entries with equal times in the order they were added.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.at < b.at; });
    for (Entry& entry : entries_) {
        if (entry.callback) continue;
        Tween* child = engine_.Find(entry.index, entry.generation);
        if (!child) continue;
        if (child->loops < 0) {
            engine_.Warn("TweenEngine: an endless tween plays one loop inside a sequence");
            child->loops = 1;
        }
        // A nested sequence is prepared first, so its duration is final before its total time is
        // asked for.
        if (SequenceDriver* nested = child->driver->AsSequence())
            child->duration = nested->Prepare();
        // Measured again because a child's delay or loops may have changed since it was added. The
        // length can grow here but does not shrink.
        entry.total = engine_.TotalTime(*child);
        length_ = std::max(length_, TweenSaturatingAdd(entry.at, entry.total));
    }
    return length_;
}

void SequenceDriver::KillChildren(bool silent) {
    for (const Entry& entry : entries_) {
        if (!entry.callback && engine_.Find(entry.index, entry.generation)) {
            engine_.Kill(entry.index, silent);
        }
    }
}

void SequenceDriver::Start(const TweenStartOptions&) {
    engine_.At(self_).duration = Prepare();
    position_ = 0;
    lastLoop_ = 0;
}

void SequenceDriver::Render(const TweenFrame& frame) {
    const Tween& self = engine_.At(self_);
    const Guard guard{self.generation, self.revision};
    // A new restart loop begins from the start state: everything is rewound first.
    if (frame.loop != lastLoop_ && frame.loopType != LoopType::Yoyo) {
        lastLoop_ = frame.loop;
        // Going back to 0 also clears the fired marks, so callbacks can fire again in the new
        // loop.
        Move(0, guard);
        if (Interrupted(guard)) return;
    }
    lastLoop_ = frame.loop;
    Move(frame.local, guard);
}

bool SequenceDriver::Interrupted(const Guard& guard) const {
    const Tween& self = engine_.At(self_);
    return self.generation != guard.generation || self.revision != guard.revision;
}

// Forward, children are moved in timeline order and callbacks fire once per pass over them;
// backward, children are moved in reverse order, so where several drive one value the
// earliest one's start value is what remains at the start.
void SequenceDriver::Move(std::int64_t to, const Guard& guard) {
    const bool forward = to >= position_;
    position_ = to;
    if (forward) {
        for (Entry& entry : entries_) {
            if (entry.at > to) break;
            if (entry.callback) {
                if (entry.fired) continue;
                // Marked before the call, so a callback that sets off another pass over the
                // timeline is not fired twice.
                entry.fired = true;
                engine_.Call(entry.callback);
            } else {
                Forward(entry, to);
            }
            if (Interrupted(guard)) return;
        }
        return;
    }
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (entry.callback) {
            // Moving back to 1 s re-arms a callback at 2 s but not one at exactly 1 s. The test
            // for 0 makes an exception at the start, so callbacks placed there fire again on the
            // next pass.
            if (entry.at > to || to == 0) entry.fired = false;
            continue;
        }
        Backward(entry, to);
        if (Interrupted(guard)) return;
    }
}

void SequenceDriver::Forward(Entry& entry, std::int64_t to) {
    const Tween* child = engine_.Find(entry.index, entry.generation);
    if (!child) return;
    const std::int64_t time = std::min(to - entry.at, entry.total);
    // Skips a child that is already in place. At its end it must also be complete; otherwise it
    // still gets the step that can finish it.
    if (child->started && child->elapsed == time && (time < entry.total || child->complete)) return;
    engine_.Goto(entry.index, time);
}

void SequenceDriver::Backward(Entry& entry, std::int64_t to) {
    const Tween* child = engine_.Find(entry.index, entry.generation);
    // A child that has neither started nor used any time has nothing to undo.
    if (!child || (!child->started && child->elapsed == 0)) return;
    // A position before the child's start clamps to 0, which rewinds it fully: for a child at 2 s,
    // moving to 1 s gives -1 s and so 0.
    const std::int64_t time = std::clamp<std::int64_t>(to - entry.at, 0, entry.total);
    if (child->elapsed == time) return;
    engine_.Goto(entry.index, time);
}

}  // namespace ma
