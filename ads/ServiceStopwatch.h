#pragma once

#include <cstdint>

#include "platform/GameTime.h"

namespace ma {

// A stopwatch over one of the engine's clocks (the caller passes the clock's reading): the
// publisher services' foreground and advertisement timers.
class ServiceStopwatch {
public:
    bool running() const { return running_; }

    // From zero, running.
    void Start(Micros now) {
        elapsed_ = 0;
        since_ = now;
        running_ = true;
    }
    void Resume(Micros now) {
        if (running_) return;
        since_ = now;
        running_ = true;
    }
    void Pause(Micros now) {
        if (!running_) return;
        elapsed_ += now - since_;
        running_ = false;
    }
    // Zero and stopped.
    void Reset() {
        elapsed_ = 0;
        running_ = false;
    }
    // Back to zero; a running stopwatch goes on running.
    void Clear(Micros now) {
        elapsed_ = 0;
        since_ = now;
    }
    Micros Elapsed(Micros now) const { return elapsed_ + (running_ ? now - since_ : 0); }
    std::int64_t WholeSeconds(Micros now) const { return Elapsed(now) / 1'000'000; }

private:
    Micros elapsed_ = 0;
    Micros since_ = 0;
    bool running_ = false;
};

}  // namespace ma
