/*
 * Shows a points total and animates its gains. Enabling and the first frame print the total
 * directly, while the counter's two gain events start a routine that counts up to it. At most one
 * routine is tracked in _counter, and a new gain replaces it.
 */
#include "hud/PointsAmountOutput.h"

#include "foundations/UITextPresenter.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/GameTime.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"

namespace ma {

void PointsAmountOutput::OnCreate() {
    ExpectConfigured();
    if (MonsterPointsCounter* counter = _pointsCounter.get()) {
        counter->PointsCollected.AddListener<&PointsAmountOutput::OnPointsAdd>(*this);
        counter->MonsterPointsCollected.AddListener<&PointsAmountOutput::OnPointsAdd>(*this);
    }
}

void PointsAmountOutput::OnEnable() {
    Print();
}

void PointsAmountOutput::OnFirstFrame() {
    Print();
}

void PointsAmountOutput::Print() {
    if (const MonsterPointsCounter* counter = _pointsCounter.get()) {
        PrintPoints(counter->PointsAmount());
    }
}

void PointsAmountOutput::PrintPoints(float points) {
    if (UITextPresenter* text = _textPresenter.get()) text->Print(FormatNumber(points, "0"));
}

void PointsAmountOutput::OnPointsAdd(float addValue) {
    const MonsterPointsCounter* counter = _pointsCounter.get();
    if (!counter || !counter->object().activeInHierarchy()) return;
    const float end = counter->PointsAmount();
    // The total is taken to include the gain already: 120 after a gain of 20 counts from 100 to
    // 120.
    const float start = end - addValue;
    // A gain during a count-up cuts it short and jumps to the old total, so two routines never
    // write the text in turn.
    if (IsRunning(_counter)) {
        StopRoutine(_counter);
        PrintPoints(start);
    }
    _counter = StartRoutine(Counter(start, end));
}

Routine PointsAmountOutput::Counter(float start, float end) {
    // Elapsed time in the clock's exact unit, so the count ends on the frame its duration does.
    const float step = time().deltaTime();
    const Micros duration = ToMicros(_counterDuration);
    Micros elapsed = 0;
    while (elapsed < duration) {
        co_await WaitSeconds(step);
        elapsed += time().deltaMicros();
        // Halfway through the duration, a count from 100 to 120 shows 110.
        PrintPoints(Lerp(start, end, ToSeconds(elapsed) / _counterDuration));
    }
    // The last frame rarely lands exactly on the duration, so the final total is printed outright.
    PrintPoints(end);
    // Clears the handle so the next gain finds no count running.
    _counter = {};
}

}  // namespace ma
