#pragma once

#include <cstdint>

namespace ma {

// The moments of a tween's life that can carry a callback.
enum class TweenEvent : std::uint8_t { Start, Update, StepComplete, Complete, Kill, Count };

}  // namespace ma
