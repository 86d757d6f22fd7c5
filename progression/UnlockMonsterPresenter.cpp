/*
 * Shows how far the skin being earned has come and animates it after a match. Show first moves on
 * from a skin that was already at 100, reloads the pictures, credits the match points, grows the
 * container and then runs the number and the fill to the new percentage. _unlockProgress carries
 * the percentage between these steps: it decides whether to move on and is where the number starts
 * counting. OnCreate must have loaded it before the first Show.
 */
#include "progression/UnlockMonsterPresenter.h"

#include <algorithm>

#include "ads/TavrineIntegration.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MonsterModel.h"
#include "progression/PlayerSkinsInfo.h"

namespace ma {

namespace {

constexpr float kContainerSeconds = 0.5f;
constexpr float kProgressSeconds = 1.0f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowScale = 1.5f;
constexpr float kPunchSeconds = 0.2f;
constexpr float kPunch = 0.25f;

// The shown whole percentage: halves go to the even number, and a skin at 99.5 % counts as
// complete here.
std::int32_t ShownPercent(const MonsterModel& model) {
    return std::min(RoundToInt(model.GetUnlockProgress()), 100);
}

void SetObjectActive(Component* component, bool active) {
    if (component) component->object().SetActive(active);
}

}  // namespace

void UnlockMonsterPresenter::OnCreate() {
    ExpectConfigured();
    if (SceneObject* glow = _unlockedSkinGlow.get()) glow->SetActive(false);
    LoadCurrentProgress();
}

void UnlockMonsterPresenter::LoadCurrentProgress() {
    _unlockModel = _playerSkinsInfo ? _playerSkinsInfo->UnlockModel() : nullptr;
    if (!_unlockModel) return;
    _unlockProgress = ShownPercent(*_unlockModel);
    if (Image* normal = _normalImage.get()) {
        normal->SetSprite(_unlockModel->UnlockedPicture());
        normal->SetFillAmount(static_cast<float>(_unlockProgress) / 100.0f);
    }
    if (Image* shadow = _shadowImage.get()) shadow->SetSprite(_unlockModel->LockedPicture());
    if (Image* glow = _glowImage.get()) glow->SetSprite(_unlockModel->GlowPicture());
    if (Text* text = _progressText.get()) text->SetText(Format("{0:0}%", {_unlockProgress}));
}

void UnlockMonsterPresenter::Show() {
    SceneObject* container = _monsterContainer.get();
    // Starts from nothing so that the tween below can grow it; the early returns leave it at zero
    // size.
    if (container) container->transform().SetLocalScale(Vector3::zero());
    if (!_playerSkinsInfo) return;
    // Still the value of the last load or update, so 100 means the skin was finished before this
    // opening.
    if (_unlockProgress == 100) {
        // With 8 skins, id 7 is the last, and there is no next one to move to.
        if (_playerSkinsInfo->UnlockModelId() + 1 == _playerSkinsInfo->ModelsCount()) {
            AllModelsUnlocked.Invoke();
            return;
        }
        _playerSkinsInfo->SetUnlockModelId(_playerSkinsInfo->UnlockModelId() + 1);
    }
    // Loaded after the id may have moved, so the points below go to the skin now being earned and
    // the number starts from its progress.
    LoadCurrentProgress();
    if (!_unlockModel) return;
    // A skin that is complete already gets no points; as _unlockProgress is now 100, the next Show
    // moves past it.
    if (_unlockProgress >= 100) {
        if (container) container->SetActive(false);
        return;
    }
    const MonsterController* player = _player.get();
    const MonsterPointsCounter* points = player ? player->PointsCounter() : nullptr;
    // Without a player or a counter, 0 points are added and the display still runs.
    _unlockModel->AddPoints((points ? points->PointsAmount() : 0.0f) * _pointsAddModifier);

    std::int32_t next = RoundToInt(_unlockModel->GetUnlockProgress());
    if (next >= 100) {
        next = 100;
        // The buttons change at once, before the picture has filled.
        ShowUnlockedButtons();
        if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
            facade->RaiseUnlockEvent(_unlockModel->ModelName(), ChangeCondition::milestone);
        }
    }
    if (!container) {
        UpdatePercentage(next);
        return;
    }
    // The percentage starts moving only once the container has its full size.
    TweenLocalScale(container->transform(), 1.0f, kContainerSeconds)
        .SetUpdate(true)
        .OnComplete([self = Ref<UnlockMonsterPresenter>(this), next] {
            if (UnlockMonsterPresenter* presenter = self.get()) presenter->UpdatePercentage(next);
        });
}

void UnlockMonsterPresenter::ShowUnlockedButtons() {
    SetObjectActive(_continueButton.get(), true);
    SetObjectActive(_rewardButton.get(), false);
    SetObjectActive(_noThanksButton.get(), false);
}

void UnlockMonsterPresenter::UpdateUnlockProgress() {
    if (_unlockModel) UpdatePercentage(ShownPercent(*_unlockModel));
}

void UnlockMonsterPresenter::UpdatePercentage(std::int32_t value) {
    TweenEngine& tweens = engine().tweens();
    if (Text* text = _progressText.get()) {
        // A copy, because _unlockProgress is overwritten at the end of this method while the tween
        // may still ask for its start.
        const std::int32_t from = _unlockProgress;
        tweens
            .To([from] { return from; },
                [text](int shown) { text->SetText(FormatNumber(shown, "N0") + "%"); }, value,
                kProgressSeconds)
            .SetUpdate(true)
            .SetLink(Ref<const Object>(text));
    }
    if (Image* normal = _normalImage.get()) {
        auto fill = tweens
                        .To([normal] { return normal->fillAmount(); },
                            [normal](float amount) { normal->SetFillAmount(amount); },
                            static_cast<float>(value) / 100.0f, kProgressSeconds)
                        .SetUpdate(true)
                        .SetLink(Ref<const Object>(normal));
        // Tied to the fill, so the glow waits until the picture is full; with no picture there is
        // no completion effect.
        if (value == 100) {
            fill.OnComplete([self = Ref<UnlockMonsterPresenter>(this)] {
                if (UnlockMonsterPresenter* presenter = self.get()) presenter->PlayCompletion();
            });
        }
    }
    // Set at once, not when the tweens end, so a following call counts from this target.
    _unlockProgress = value;
}

void UnlockMonsterPresenter::PlayCompletion() {
    if (SceneObject* glow = _unlockedSkinGlow.get()) {
        // Scaled to zero before it is switched on, so it does not flash up at its old size.
        glow->transform().SetLocalScale(Vector3::zero());
        glow->SetActive(true);
        TweenLocalScale(glow->transform(), kGlowScale, kGlowSeconds).SetUpdate(true);
    }
    if (Image* shadow = _shadowImage.get()) {
        // Unscaled like the rest of the screen: the game stands still behind it.
        TweenPunchScale(shadow->transform(), Vector3(kPunch, kPunch, kPunch), kPunchSeconds, 1,
                        1.0f)
            .SetUpdate(true);
    }
}

}  // namespace ma
