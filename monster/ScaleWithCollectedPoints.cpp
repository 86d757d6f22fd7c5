/*
 * Tweens the body to a uniform scale computed from the points. OnPointsAmountChanged derives the
 * target from the counter's total, while OnPointsCollected adds to the scale the body has at that
 * moment. Both end in ScaleTo, which keeps a single tween running.
 */
#include "monster/ScaleWithCollectedPoints.h"

#include <algorithm>

#include "monster/MonsterPointsCounter.h"
#include "platform/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace ma {

void ScaleWithCollectedPoints::OnCreate() {
    _startScaleValue = transform().localScale().x;
}

void ScaleWithCollectedPoints::Init(MonsterPointsCounter& pointsCounter) {
    _pointsCounter = &pointsCounter;
}

float ScaleWithCollectedPoints::CurrentScale() const {
    const MonsterPointsCounter* counter = _pointsCounter.get();
    const float points = counter ? counter->PointsAmount() : 0.0f;
    // With a start scale of 1, 200 points give 1 + 200 * 0.01 = 3, and 500 would give 6 but are
    // capped at 4.2.
    return std::min(_startScaleValue + points * _scaleConvertModifier, _maxScale);
}

void ScaleWithCollectedPoints::OnPointsCollected(float collectedAmount) {
    ScaleTo(transform().localScale().x + _scaleConvertModifier * collectedAmount);
}

void ScaleWithCollectedPoints::OnPointsAmountChanged() {
    ScaleTo(CurrentScale());
}

void ScaleWithCollectedPoints::ScaleUp(float value) {
    ScaleTo(value);
}

void ScaleWithCollectedPoints::SetDefaultScale() {
    // A tween left running would overwrite the default scale on its next step.
    _scaleTween.Kill();
    transform().SetLocalScale(Vector3(_startScaleValue, _startScaleValue, _startScaleValue));
}

void ScaleWithCollectedPoints::ScaleTo(float scale) {
    _scaleTween.Kill();
    _scaleTween = TweenLocalScale(transform(), scale, _scalingDuration);
}

}  // namespace ma
