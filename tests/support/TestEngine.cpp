/*
 * Drives an engine in fixed steps and captures its log. Every stepping helper goes through Frame,
 * so the beforeFrame hook runs ahead of each step whichever helper is used.
 */
#include "support/TestEngine.h"

#include <cmath>

namespace ma::test {

TestEngine::TestEngine(const EngineSettings& settings) : Engine(settings) {
    log().SetConsole(false);
    log().AddSink(&sink);
}

void TestEngine::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void TestEngine::Frame() {
    if (beforeFrame) beforeFrame();
    Step(frameSeconds);
}

void TestEngine::Seconds(float seconds) {
    // At 0.02 a frame, 0.055 seconds is 2.75 frames and rounds to 3; RunUntil cuts the same span
    // to 2, keeping within its limit.
    Frames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool TestEngine::RunUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds / frameSeconds);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
    }
    // Checked once more so that the effect of the last frame counts.
    return done();
}

void TestEngine::RunToMs(int ms) {
    while (NowMs() < ms) Frame();
}

int TestEngine::NowMs() const {
    return static_cast<int>(time().unscaledTimeMicros() / 1000);
}

std::vector<std::string> Problems(const CapturingLogSink& log) {
    std::vector<std::string> problems;
    for (const CapturingLogSink::Entry& entry : log.entries()) {
        if (entry.level != LogLevel::Info) problems.push_back(entry.message);
    }
    return problems;
}

}  // namespace ma::test
