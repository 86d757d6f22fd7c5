#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ma::test {

// The frame length tests step by unless they say otherwise.
inline constexpr float kFrame = 0.02f;

namespace detail {
// A base of TestEngine, so the sink outlives the engine's own teardown (which may still log).
struct CapturedLog {
    CapturingLogSink sink;
};
}  // namespace detail

// An engine for tests: nothing on the console, every log line kept, and the clock stepped by
// frames or by seconds.
class TestEngine : private detail::CapturedLog, public Engine {
public:
    explicit TestEngine(const EngineSettings& settings = {});

    // Every line logged so far.
    CapturingLogSink& logged() { return sink; }

    // The length of the frames below; a test of physics timing may pick another.
    float frameSeconds = kFrame;
    // Runs before each frame below, e.g. to move the pointer.
    std::function<void()> beforeFrame;
    void Frames(int count);
    // As many whole frames as make `seconds` (rounded to the nearest frame).
    void Seconds(float seconds);
    // Steps until `done` holds, for at most `seconds`; false if it never did.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    // Steps until the real time has reached `ms` milliseconds.
    void RunToMs(int ms);
    // The real time in whole milliseconds.
    int NowMs() const;

private:
    void Frame();
};

// The warnings and errors among the lines logged so far; the game's own info lines (a match's
// start and end reports, say) are no fault.
std::vector<std::string> Problems(const CapturingLogSink& log);

}  // namespace ma::test
