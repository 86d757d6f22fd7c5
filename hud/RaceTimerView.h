#pragma once

#include <string>

#include "foundations/TimerView.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class Text;

// The big number in the middle of the screen: each value pops in from half size and fades out.
// Runs on real time, so it also plays while the game is paused.
class RaceTimerView : public TimerView {
public:
    Ref<Text> _textField;
    float _scaleDuration = 0.8f;
    // Alpha before and after the animation.
    float _startFade = 0.0f;
    // Alpha while the value is shown.
    float _endFade = 1.0f;
    // Set at creation.
    Vector3 _startScale;

    void Print(int seconds) override;
    void Print(const std::string& value);

    void OnCreate() override;

private:
    // Every print starts a fresh animation; an earlier one keeps running alongside, but the new
    // one resets scale and alpha at once.
    void Animate();
};

}  // namespace ma
