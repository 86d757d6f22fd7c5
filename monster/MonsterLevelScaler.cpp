/*
 * Tweens the transform's local scale to the current level row's value on each LevelChanged. Until
 * Init hands over a controller, both scales read 0 and UpdateScale does nothing.
 */
#include "monster/MonsterLevelScaler.h"

#include "monster/MonsterLevelController.h"
#include "platform/tween/TransformTweens.h"

namespace ma {

void MonsterLevelScaler::Init(MonsterLevelController& levelController) {
    _levelController = &levelController;
    levelController.LevelChanged.AddListener<&MonsterLevelScaler::UpdateScale>(*this);
}

float MonsterLevelScaler::MaxScale() const {
    const MonsterLevelController* controller = _levelController.get();
    return controller ? controller->LastLevel().ScaleValue() : 0.0f;
}

float MonsterLevelScaler::CurrentScale() const {
    const MonsterLevelController* controller = _levelController.get();
    return controller ? controller->CurrentLevel().ScaleValue() : 0.0f;
}

void MonsterLevelScaler::UpdateScale() {
    if (!_levelController) return;
    // The old tween must end first, or two of them would write the same scale.
    _scaleTween.Kill();
    _scaleTween = TweenLocalScale(transform(), CurrentScale(), _scaleDuration);
}

}  // namespace ma
