#pragma once

#include <cstdint>

namespace ma {

// Time is counted in whole microseconds so that frame sums are exact: fifty frames of 0.02 s
// make exactly one second.
using Micros = std::int64_t;

constexpr Micros ToMicros(double seconds) {
    return static_cast<Micros>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
}
constexpr float ToSeconds(Micros micros) {
    return static_cast<float>(static_cast<double>(micros) / 1e6);
}

// The engine's clocks as game code reads them. Game time is real time times the time scale.
class GameTime {
public:
    // Seconds of this frame in game time; inside a physics step, the fixed step.
    float deltaTime() const { return ToSeconds(inPhysicsStep_ ? fixedStep_ : delta_); }
    float unscaledDeltaTime() const { return ToSeconds(unscaledDelta_); }
    float fixedDeltaTime() const { return ToSeconds(fixedStep_); }
    // Game seconds since start; inside a physics step, the time of that step.
    float time() const { return ToSeconds(inPhysicsStep_ ? fixedTime_ : time_); }
    float unscaledTime() const { return ToSeconds(unscaledTime_); }
    float timeScale() const { return timeScale_; }
    std::int64_t frameCount() const { return frameCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    Micros timeMicros() const { return time_; }
    Micros unscaledTimeMicros() const { return unscaledTime_; }
    Micros deltaMicros() const { return delta_; }
    Micros unscaledDeltaMicros() const { return unscaledDelta_; }
    Micros fixedStepMicros() const { return fixedStep_; }

    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    void SetFixedDeltaTime(float seconds) {
        fixedStep_ = ToMicros(seconds) > 0 ? ToMicros(seconds) : 1;
    }
    // The frames per second asked of a frame loop that runs on the wall clock (a window paces
    // its frames by it); -1, or any value below 1, is the platform's own pace. Headless runs step
    // frames of a chosen length and only keep it.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

private:
    friend class Engine;
    float timeScale_ = 1.0f;
    Micros delta_ = 0;
    Micros unscaledDelta_ = 0;
    Micros time_ = 0;
    Micros unscaledTime_ = 0;
    Micros fixedStep_ = 20000;
    Micros fixedTime_ = 0;
    Micros physicsAccumulator_ = 0;
    std::int64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
    int targetFrameRate_ = -1;
};

}  // namespace ma
