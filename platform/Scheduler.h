#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/GameTime.h"
#include "platform/Routine.h"

namespace ma {

class Component;

// Identifies one scheduled call; stale once the call has ended or was cancelled.
struct ScheduledCallHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return slot != 0; }
    bool operator==(const ScheduledCallHandle&) const = default;
};

// Runs the timed routines and scheduled calls of all components in the frame's scheduled-call
// phase, in this order:
// 1. routines waiting for a frame or for a condition, in the order they began waiting; a
//    one-frame wait begun in any phase of a frame resumes in the next frame;
// 2. game-time calls and waits due by the frame's game time, by due time, ties in order of
//    registration;
// 3. real-time calls and waits due by the frame's real time, likewise.
// A repeating call runs as often as it fell due, each run in its due-time place (it keeps its
// registration for ties); an interval of zero or less runs once per frame. Any other wait or call
// registered during the phase runs in a later frame at the earliest. A cancelled call, or work
// whose owner ended, stops at once, even when that happened inside its own run.
class Scheduler {
public:
    explicit Scheduler(const GameTime& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    void StopRoutinesOf(const Component& owner);

    // No interval: a single call.
    ScheduledCallHandle Schedule(Component& owner, Micros delay, std::optional<Micros> interval,
                                 bool realTime, std::function<void()> call);
    void Cancel(ScheduledCallHandle handle);
    bool IsScheduled(ScheduledCallHandle handle) const;
    void CancelCallsOf(const Component& owner);

    // Ends everything the component owns; called when it is destroyed.
    void ForgetOwner(const Component& owner);

    void RunDue();

    std::size_t activeRoutineCount() const { return activeRoutines_; }
    std::size_t activeCallCount() const { return activeCalls_; }

    // Used by the awaitables of a running routine.
    void Suspend(std::uint32_t slot, RoutineWait& wait);
    void SetCurrent(std::uint32_t slot, std::coroutine_handle<> current);

private:
    struct Entry {
        Component* owner = nullptr;
        // The owner's other entries, before and after this one (0: none).
        std::uint32_t ownerPrevious = 0;
        std::uint32_t ownerNext = 0;
        std::uint32_t generation = 1;
        bool live = false;
        bool isRoutine = false;
        bool running = false;
        bool stopRequested = false;
        bool waiting = false;
        RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
        bool realTime = false;
        bool repeating = false;
        Micros due = 0;
        Micros interval = 0;
        std::uint64_t seq = 0;
        Routine::Handle root;
        std::coroutine_handle<> current;
        std::function<bool()> condition;
        std::function<void()> call;
    };
    struct Due {
        Micros due;
        std::uint64_t seq;
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct Later {
        bool operator()(const Due& a, const Due& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };

    std::uint32_t Allocate(Component& owner);
    // Takes the entry out of its owner's list and forgets the owner.
    void Disown(std::uint32_t slot);
    void Free(std::uint32_t slot);
    void Enqueue(std::uint32_t slot);
    void Push(std::uint32_t slot);
    void Resume(std::uint32_t slot);
    void RunCall(std::uint32_t slot);
    void RequestStop(std::uint32_t slot);
    void RunHeap(std::vector<Due>& heap, Micros now, std::uint64_t phaseSeq);
    void ForEachOwned(const Component& owner, bool routines, bool calls);

    const GameTime& time_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::vector<Due> gameHeap_;
    std::vector<Due> realHeap_;
    // Routines waiting for a frame or a condition: those due in the next scheduled-call phase,
    // the phase's working copy, and one-frame waits begun in this frame before that phase.
    std::vector<Due> perFrame_;
    std::vector<Due> perFrameSwap_;
    std::vector<Due> nextFrame_;
    std::int64_t phaseFrame_ = 0;  // the frame of the last scheduled-call phase
    std::uint64_t nextSeq_ = 1;
    std::size_t activeRoutines_ = 0;
    std::size_t activeCalls_ = 0;
};

}  // namespace ma
