/*
 * Adds up frames and their time, and prints the average rate at each readout before starting again
 * from zero.
 */
#include "menus/FPS_counter.h"

#include "foundations/UITextPresenter.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"

namespace ma {

void FPS_counter::OnFirstFrame() {
    engine().time().SetTargetFrameRate(targetFPS);
    ScheduleRepeating(timeDelay, timeDelay, [this] { Readout(); });
}

void FPS_counter::OnFrame() {
    ++frames;
    time += engine().time().deltaTime();
}

// Halves go to the even number.
void FPS_counter::Readout() {
    if (UITextPresenter* out = _outField.get()) {
        // For example, 59 frames over 1.02 seconds give about 57.8, printed as 58.
        out->Print(std::to_string(RoundToInt(static_cast<float>(frames) / time)));
    }
    time = 0.0f;
    frames = 0;
}

}  // namespace ma
