#pragma once

#include <cstdint>

#include "platform/AssetStore.h"

namespace ma {

// A shared integer in a data asset; one asset may serve several components (timers read their
// durations from one).
class IntValue : public DataAsset {
public:
    std::int32_t _value = 0;

    std::int32_t Value() const { return _value; }
    void SetValue(std::int32_t value) { _value = value; }
};

}  // namespace ma
