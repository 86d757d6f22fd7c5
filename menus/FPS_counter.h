#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class UITextPresenter;

// Asks the platform for a frame rate, and shows the frame rate it measures: the frames counted
// over the frame time summed, every `timeDelay` seconds.
class FPS_counter : public Component {
public:
    Ref<UITextPresenter> _outField;
    // Seconds between readouts.
    float timeDelay = 1.0f;
    // The frame rate asked of the platform; below 1, the platform's own.
    std::int32_t targetFPS = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Readout();

    // Frame time summed and frames counted since the last readout.
    float time = 0.0f;
    std::int32_t frames = 0;
};

}  // namespace ma
