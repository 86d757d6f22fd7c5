#include "hud/LevelProgressView.h"

#include "foundations/UITextPresenter.h"
#include "monster/MonsterLevelController.h"
#include "platform/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"

namespace ma {

namespace {
constexpr float kFillSeconds = 0.5f;
}  // namespace

void LevelProgressView::OnCreate() {
    ExpectConfigured();
    if (Image* bar = _progressBar.get()) bar->SetFillAmount(0.0f);
}

void LevelProgressView::ShowProgress(const MonsterLevelController& monsterLevelController) {
    if (UITextPresenter* number = _levelNumber.get()) {
        number->Print(monsterLevelController.CurrentLevelIndex() + 1);
    }
    Image* bar = _progressBar.get();
    if (!bar) return;
    const float target = monsterLevelController.LevelProgress();
    if (target == bar->fillAmount()) return;
    // The fill tween reads its start when it begins, so one still running would hand it a stale
    // fill (and undo the jump to empty).
    _fillTween.Kill();
    if (target < bar->fillAmount()) bar->SetFillAmount(0.0f);
    _fillTween = engine()
                     .tweens()
                     .To([bar] { return bar->fillAmount(); },
                         [bar](float fill) { bar->SetFillAmount(fill); }, target, kFillSeconds)
                     .SetLink(Ref<const Object>(bar));
}

}  // namespace ma
