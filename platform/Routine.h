#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/GameTime.h"

namespace ma {

class Scheduler;

// A timed routine: a coroutine that returns Routine and waits with co_await on WaitSeconds,
// WaitRealSeconds, NextFrame, WaitUntil or another Routine. Started by a component, it runs at
// once up to its first wait and then resumes in the frame's scheduled-call phase.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        std::coroutine_handle<promise_type> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one until it finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct RoutineWait {
    enum class Kind { GameSeconds, RealSeconds, NextFrame, Until };
    Kind kind;
    Micros duration = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits in scaled game time; stands still while the time scale is 0.
inline RoutineWait WaitSeconds(float seconds) {
    return {RoutineWait::Kind::GameSeconds, ToMicros(seconds), {}};
}
// Waits in real time; goes on while the game is paused.
inline RoutineWait WaitRealSeconds(float seconds) {
    return {RoutineWait::Kind::RealSeconds, ToMicros(seconds), {}};
}
inline RoutineWait NextFrame() {
    return {RoutineWait::Kind::NextFrame, 0, {}};
}
// Checks the condition once per frame and resumes in the first frame it holds.
inline RoutineWait WaitUntil(std::function<bool()> condition) {
    return {RoutineWait::Kind::Until, 0, std::move(condition)};
}

// Identifies one started routine; stale after the routine ended.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return slot != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace ma
