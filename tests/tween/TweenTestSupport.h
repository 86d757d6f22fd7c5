#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"

namespace ma::test {

// An engine whose warnings are captured, and a clock that steps whole frames.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        log.SetConsole(false);
        log.AddSink(&sink);
        engine.defaultEase = Ease::Linear;
    }

    // `count` frames of `micros`, on scaled and real time alike.
    void Frames(int count, std::int64_t micros = 20'000) {
        for (int i = 0; i < count; ++i) engine.Update(micros, micros);
    }

    // A getter and setter pair over one variable.
    template <class T>
    static auto Get(T& value) {
        return [&value] { return value; };
    }
    template <class T>
    static auto Set(T& value) {
        return [&value](T v) { value = v; };
    }

    CapturingLogSink sink;
    Log log;
    TweenEngine engine{&log};
};

}  // namespace ma::test
