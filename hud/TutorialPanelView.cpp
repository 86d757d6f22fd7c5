/*
 * Tweens the tutorial's character and cloud between hidden and shown values held in fields.
 * Showing and hiding the character differ only in the pose handed to MoveMonster, which starts the
 * turn and the slide side by side. Nothing here waits for a tween to end.
 */
#include "hud/TutorialPanelView.h"

#include "foundations/TextPresenter.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ma {

void TutorialPanelView::ShowMonster() {
    MoveMonster(_targetMonsterRotation, _targetMonsterPosition);
}

void TutorialPanelView::HideMonster() {
    MoveMonster(_defaultMonsterRotation, _defaultMonsterPosition);
}

void TutorialPanelView::MoveMonster(Vector3 rotation, Vector3 position) {
    Image* monster = _monster.get();
    if (!monster) return;
    _monsterAnimation =
        TweenLocalRotation(monster->transform(), rotation, _monsterRotationDuration);
    RectTransform* rect = monster->object().GetComponent<RectTransform>();
    if (!rect) return;
    // Both lambdas capture the raw pointer, so the link ties the slide to the rect they use.
    engine()
        .tweens()
        .To([rect] { return rect->anchoredPosition3D(); },
            [rect](Vector3 at) { rect->SetAnchoredPosition3D(at); }, position, _monsterMoveDuration)
        .SetLink(Ref<const Object>(rect));
}

void TutorialPanelView::ShowCloud(const std::string& message) {
    Image* cloud = _cloud.get();
    if (!cloud) return;
    // Resetting to the small scale makes a new message grow in again even while the cloud is open.
    cloud->transform().SetLocalScale(_defaultCloudScale);
    if (TextPresenter* text = _cloudText.get()) text->Print(message);
    _cloudAnimation = TweenLocalScale(cloud->transform(), _targetCloudScale, _cloudScaleDuration)
                          .SetEase(Ease::OutBack);
}

void TutorialPanelView::HideCloud() {
    Image* cloud = _cloud.get();
    if (!cloud) return;
    // No starting scale is set here, unlike in ShowCloud.
    _cloudAnimation = TweenLocalScale(cloud->transform(), _defaultCloudScale, _cloudScaleDuration)
                          .SetEase(Ease::InBack);
}

}  // namespace ma
