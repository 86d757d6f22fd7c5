#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace ma {

class MonsterPointsCounter;
class UITextPresenter;

// The player's points on the screen: each gain counts up from the old total to the new one over
// _counterDuration seconds of game time.
class PointsAmountOutput : public Component {
public:
    Ref<MonsterPointsCounter> _pointsCounter;
    Ref<UITextPresenter> _textPresenter;
    // Seconds of one count-up; greater than 0.
    float _counterDuration = 0.0f;

    // The counter's current points, rounded to a whole number.
    void Print();
    void OnPointsAdd(float addValue);

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void PrintPoints(float points);
    Routine Counter(float start, float end);

    RoutineHandle _counter;
};

}  // namespace ma
