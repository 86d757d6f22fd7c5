#pragma once

#include "platform/tween/TweenSetters.h"

namespace ma {

// The handle a TweenEngine returns for a tween (see TweenRef and TweenSetters).
class TweenHandle final : public TweenSetters<TweenHandle> {
public:
    TweenHandle() = default;

private:
    friend class TweenEngine;
    friend class Sequence;
    TweenHandle(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
        : TweenSetters(engine, index, generation) {}
};

}  // namespace ma
