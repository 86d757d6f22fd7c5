/*
 * Runs the routines and timed calls of components from one table of entries addressed by slot.
 * Queues hold small records that copy an entry's generation and sequence number, so stopping work
 * never searches a queue: a record that no longer matches its entry is skipped when reached.
 * RunDue drives the phase, and each resumed routine or call either queues itself again or frees
 * its slot. The work it runs can grow the table, so references into it are taken again by slot
 * afterwards.
 */
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Component.h"

namespace ma {

// A finished nested routine passes control straight to the routine awaiting it, after making that
// one the slot's current handle. An outermost routine has no continuation: control returns to
// Resume, which sees it done and frees the slot.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    if (promise.continuation) {
        promise.scheduler->SetCurrent(promise.slot, promise.continuation);
        return promise.continuation;
    }
    return std::noop_coroutine();
}

// A nested routine shares its parent's slot, so a chain of any depth uses one entry and only the
// innermost handle is resumed. Returning that handle starts the child at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.scheduler = parent.promise().scheduler;
    child.slot = parent.promise().slot;
    child.continuation = parent;
    child.scheduler->SetCurrent(child.slot, handle_);
    return handle_;
}

void RoutineWait::await_suspend(Routine::Handle h) {
    h.promise().scheduler->Suspend(h.promise().slot, *this);
}

Scheduler::Scheduler(const GameTime& time) : time_(time) {
    // Slot 0 stays a placeholder, so that 0 can mean none in handles and owner links.
    entries_.emplace_back();
}

Scheduler::~Scheduler() {
    for (std::uint32_t slot = 1; slot < entries_.size(); ++slot) {
        if (entries_[slot].live && entries_[slot].root) entries_[slot].root.destroy();
    }
}

std::uint32_t Scheduler::Allocate(Component& owner) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    // The generation outlives the reset, so handles and queue records left from the slot's earlier
    // use keep failing to match.
    const std::uint32_t generation = e.generation;
    e = Entry{};
    e.generation = generation;
    e.owner = &owner;
    e.live = true;
    e.ownerNext = owner.scheduledHead_;
    if (owner.scheduledHead_ != 0) entries_[owner.scheduledHead_].ownerPrevious = slot;
    owner.scheduledHead_ = slot;
    return slot;
}

void Scheduler::Disown(std::uint32_t slot) {
    Entry& e = entries_[slot];
    // A running entry is disowned when its stop is requested and reaches here again when freed;
    // the second time does nothing.
    if (!e.owner) return;
    if (e.ownerPrevious != 0) {
        entries_[e.ownerPrevious].ownerNext = e.ownerNext;
    } else {
        e.owner->scheduledHead_ = e.ownerNext;
    }
    if (e.ownerNext != 0) entries_[e.ownerNext].ownerPrevious = e.ownerPrevious;
    e.owner = nullptr;
    e.ownerPrevious = 0;
    e.ownerNext = 0;
}

void Scheduler::Free(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.live) return;
    // Cleared first, so a stop that comes back to this slot during the teardown returns early.
    e.live = false;
    Disown(slot);
    (e.isRoutine ? activeRoutines_ : activeCalls_)--;
    ++e.generation;
    const Routine::Handle root = e.root;
    e.root = {};
    e.current = {};
    e.condition = nullptr;
    std::function<void()> call = std::move(e.call);
    free_.push_back(slot);
    // Destroying the frame runs the routine's destructors, which may schedule new work.
    if (root) root.destroy();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const std::uint32_t slot = Allocate(owner);
    Entry& e = entries_[slot];
    e.isRoutine = true;
    e.root = handle;
    e.current = handle;
    ++activeRoutines_;
    handle.promise().scheduler = this;
    handle.promise().slot = slot;
    // Built before the first run, which may free the slot or move the entries. A routine that ends
    // without waiting gives a handle that is already stale.
    const RoutineHandle result{slot, e.generation};
    Resume(slot);
    return result;
}

void Scheduler::Resume(std::uint32_t slot) {
    const std::uint32_t generation = entries_[slot].generation;
    entries_[slot].running = true;
    entries_[slot].waiting = false;
    const std::coroutine_handle<> current = entries_[slot].current;
    current.resume();
    Entry& e = entries_[slot];
    if (!e.live || e.generation != generation) return;
    e.running = false;
    if (e.stopRequested || e.root.done()) Free(slot);
}

void Scheduler::Suspend(std::uint32_t slot, RoutineWait& wait) {
    Entry& e = entries_[slot];
    // Not queued again: Resume frees the entry as soon as control returns to it.
    if (e.stopRequested) return;
    e.kind = wait.kind;
    if (wait.condition) e.condition = std::move(wait.condition);
    e.realTime = wait.kind == RoutineWait::Kind::RealSeconds;
    const Micros now = e.realTime ? time_.unscaledTimeMicros() : time_.timeMicros();
    e.due = now + std::max<Micros>(wait.duration, 0);
    Enqueue(slot);
}

void Scheduler::SetCurrent(std::uint32_t slot, std::coroutine_handle<> current) {
    entries_[slot].current = current;
}

void Scheduler::Enqueue(std::uint32_t slot) {
    entries_[slot].seq = nextSeq_++;
    Push(slot);
}

void Scheduler::Push(std::uint32_t slot) {
    Entry& e = entries_[slot];
    e.waiting = true;
    const Due due{e.due, e.seq, slot, e.generation};
    // With the last phase in frame 41, a wait begun in frame 42 before its phase goes to
    // nextFrame_, which that phase only moves to perFrame_. One begun during or after the phase
    // goes to perFrame_ directly. Both resume in frame 43.
    if (e.isRoutine && e.kind == RoutineWait::Kind::NextFrame) {
        // Begun before this frame's scheduled-call phase: it waits past that phase too.
        (time_.frameCount() > phaseFrame_ ? nextFrame_ : perFrame_).push_back(due);
        return;
    }
    if (e.isRoutine && e.kind == RoutineWait::Kind::Until) {
        perFrame_.push_back(due);
        return;
    }
    auto& heap = e.realTime ? realHeap_ : gameHeap_;
    heap.push_back(due);
    // Later orders by latest first, which puts the earliest due record at the front of the heap.
    std::push_heap(heap.begin(), heap.end(), Later{});
}

void Scheduler::RequestStop(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.live) return;
    // A coroutine frame must not be destroyed while it is executing, so only idle work is freed on
    // the spot.
    if (e.running) {
        // It ends when its run returns; the owner may be gone by then.
        e.stopRequested = true;
        Disown(slot);
    } else {
        Free(slot);
    }
}

void Scheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) RequestStop(handle.slot);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    if (handle.slot == 0 || handle.slot >= entries_.size()) return false;
    const Entry& e = entries_[handle.slot];
    return e.live && e.isRoutine && e.generation == handle.generation && !e.stopRequested;
}

ScheduledCallHandle Scheduler::Schedule(Component& owner, Micros delay,
                                        std::optional<Micros> interval, bool realTime,
                                        std::function<void()> call) {
    const std::uint32_t slot = Allocate(owner);
    Entry& e = entries_[slot];
    e.call = std::move(call);
    // An interval of zero still repeats; only a missing one makes a single call.
    e.repeating = interval.has_value();
    e.interval = interval.value_or(0);
    e.realTime = realTime;
    e.due =
        (realTime ? time_.unscaledTimeMicros() : time_.timeMicros()) + std::max<Micros>(delay, 0);
    ++activeCalls_;
    Enqueue(slot);
    return {slot, e.generation};
}

void Scheduler::Cancel(ScheduledCallHandle handle) {
    if (IsScheduled(handle)) RequestStop(handle.slot);
}

bool Scheduler::IsScheduled(ScheduledCallHandle handle) const {
    if (handle.slot == 0 || handle.slot >= entries_.size()) return false;
    const Entry& e = entries_[handle.slot];
    return e.live && !e.isRoutine && e.generation == handle.generation && !e.stopRequested;
}

void Scheduler::RunCall(std::uint32_t slot) {
    const std::uint32_t generation = entries_[slot].generation;
    entries_[slot].running = true;
    entries_[slot].waiting = false;
    // The call may schedule more work and so move the entries: run it from here.
    std::function<void()> call = std::move(entries_[slot].call);
    call();
    Entry& e = entries_[slot];
    if (!e.live || e.generation != generation) return;
    e.running = false;
    if (e.stopRequested || !e.repeating) {
        Free(slot);
        return;
    }
    e.call = std::move(call);
    if (e.interval > 0) {
        // With due 1000, interval 300 and a frame time of 1700, the call runs for 1000, 1300 and
        // 1600, then waits with due 1900.
        e.due += e.interval;  // may still fall within this frame: it runs again in its place
    } else {
        // One microsecond past the clock, or the call would be due again at once and RunHeap would
        // not end.
        e.due = (e.realTime ? time_.unscaledTimeMicros() : time_.timeMicros()) + 1;
    }
    // Push rather than Enqueue keeps the old sequence number, which holds the call's place in ties
    // and lets it run again within this phase.
    Push(slot);
}

// The owner's entries of the kinds asked for, as they are now, stopped in slot order (a stop may
// run destructors that schedule more work).
void Scheduler::ForEachOwned(const Component& owner, bool routines, bool calls) {
    // Up to 16 slots are collected without allocating; the seventeenth copies those into the
    // vector and goes on there. Collecting first is needed because stopping an entry unlinks it
    // from the list being walked.
    constexpr std::size_t kFew = 16;
    std::uint32_t few[kFew];
    std::vector<std::uint32_t> many;
    std::size_t count = 0;
    for (std::uint32_t slot = owner.scheduledHead_; slot != 0; slot = entries_[slot].ownerNext) {
        const Entry& e = entries_[slot];
        if (!((e.isRoutine && routines) || (!e.isRoutine && calls))) continue;
        if (count < kFew) {
            few[count] = slot;
        } else {
            if (many.empty()) many.assign(few, few + kFew);
            many.push_back(slot);
        }
        ++count;
    }
    if (count == 0) return;
    std::uint32_t* const slots = count <= kFew ? few : many.data();
    std::sort(slots, slots + count);
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[slots[i]];
        // An earlier stop in this loop may have run destructors that ended this entry or gave its
        // slot to another owner.
        if (e.live && e.owner == &owner) RequestStop(slots[i]);
    }
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    ForEachOwned(owner, true, false);
}
void Scheduler::CancelCallsOf(const Component& owner) {
    ForEachOwned(owner, false, true);
}
void Scheduler::ForgetOwner(const Component& owner) {
    ForEachOwned(owner, true, true);
}

void Scheduler::RunHeap(std::vector<Due>& heap, Micros now, std::uint64_t phaseSeq) {
    // Work registered during the phase is due no earlier than the clock then read and sorts behind
    // older work in ties, so meeting it at the front ends the run.
    while (!heap.empty() && heap.front().due <= now && heap.front().seq < phaseSeq) {
        std::pop_heap(heap.begin(), heap.end(), Later{});
        const Due due = heap.back();
        heap.pop_back();
        const Entry& e = entries_[due.slot];
        if (!e.live || e.generation != due.generation || !e.waiting || e.seq != due.seq) continue;
        if (e.isRoutine) {
            Resume(due.slot);
        } else {
            RunCall(due.slot);
        }
    }
}

void Scheduler::RunDue() {
    // Sequence numbers from here on belong to work registered during the phase, which RunHeap
    // leaves for a later frame.
    const std::uint64_t phaseSeq = nextSeq_;
    phaseFrame_ = time_.frameCount();
    perFrameSwap_.clear();
    // Routines that wait again append to perFrame_, so the loop walks a separate list that cannot
    // change under it.
    std::swap(perFrame_, perFrameSwap_);
    // One-frame waits begun earlier in this frame are next frame's first.
    std::swap(perFrame_, nextFrame_);
    for (const Due& due : perFrameSwap_) {
        Entry& e = entries_[due.slot];
        if (!e.live || e.generation != due.generation || !e.waiting || e.seq != due.seq) continue;
        if (e.kind == RoutineWait::Kind::Until) {
            // The condition may schedule more work and so move the entries: run it from here.
            std::function<bool()> condition = std::move(e.condition);
            const bool holds = condition();
            Entry& after = entries_[due.slot];
            // The condition may have stopped its own routine, which frees the slot and raises its
            // generation.
            if (!after.live || after.generation != due.generation) continue;
            if (!holds) {
                after.condition = std::move(condition);
                Enqueue(due.slot);
                continue;
            }
        }
        Resume(due.slot);
    }
    RunHeap(gameHeap_, time_.timeMicros(), phaseSeq);
    RunHeap(realHeap_, time_.unscaledTimeMicros(), phaseSeq);
}

}  // namespace ma
