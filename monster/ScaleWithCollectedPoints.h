#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class MonsterPointsCounter;

// Grows the body from the points instead of the level; its operations are wired to the points
// counter's events by the scene.
class ScaleWithCollectedPoints : public Component {
public:
    float _maxScale = 4.2f;
    float _scaleConvertModifier = 0.01f;
    float _scalingDuration = 1.0f;

    void Init(MonsterPointsCounter& pointsCounter);
    // Grows by the points just gained, past the maximum if need be.
    void OnPointsCollected(float collectedAmount);
    void OnPointsAmountChanged();
    void ScaleUp(float value);
    void SetDefaultScale();

    float StartScaleValue() const { return _startScaleValue; }
    float MaxScale() const { return _maxScale; }
    float CurrentScale() const;

    void OnCreate() override;

private:
    void ScaleTo(float scale);

    Ref<MonsterPointsCounter> _pointsCounter;
    float _startScaleValue = 1.0f;
    TweenHandle _scaleTween;
};

}  // namespace ma
