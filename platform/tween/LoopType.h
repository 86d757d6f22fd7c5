#pragma once

#include <cstdint>

namespace ma {

// How a tween with several loops goes on after each loop.
enum class LoopType : std::uint8_t {
    Restart,      // back to the start value, then again to the end
    Yoyo,         // back and forth: every second loop runs from the end to the start
    Incremental,  // every loop starts where the last one ended and moves by the same change
};

}  // namespace ma
