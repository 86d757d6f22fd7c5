#pragma once

#include <cstdint>

#include "platform/tween/LoopType.h"

namespace ma {

class SequenceDriver;

// What a tween is showing: the engine works out the time, the driver turns it into a value.
struct TweenFrame {
    std::int64_t loop = 0;   // the loop being shown, from 0
    std::int64_t local = 0;  // microseconds into that loop, mirrored on a backward yoyo loop
    float linear = 0.0f;     // `local` over the loop's duration, 0..1
    float eased = 0.0f;      // `linear` through the tween's curve
    LoopType loopType = LoopType::Restart;
};

struct TweenStartOptions {
    bool relative = false;
    bool from = false;
};

// The part of a tween that reads and writes its value. Start runs once, when the tween first
// starts (after its delay); Render runs whenever the tween's time moves.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Start(const TweenStartOptions& options) = 0;
    virtual void Render(const TweenFrame& frame) = 0;
    virtual SequenceDriver* AsSequence() { return nullptr; }
};

}  // namespace ma
