#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class Image;
class MonsterController;
class MonsterModel;
class PlayerSkinsInfo;
class SceneObject;
class Text;

// The unlock screen at the end of a match: credits the player's points of the match to the
// skin being earned and animates its progress; a skin completed on this screen is reported
// with "unlock", and the next opening moves on to the next skin. Its animations run on real
// time, so they play while the game stands still.
class UnlockMonsterPresenter : public Component {
public:
    // The screen opened with every skin unlocked already.
    ConfiguredEvent<> AllModelsUnlocked;

    Ref<MonsterController> _player;
    PlayerSkinsInfo* _playerSkinsInfo = nullptr;
    // The holder of the skin pictures (its transform is scaled in).
    Ref<SceneObject> _monsterContainer;
    // The skin picture, filled to the progress.
    Ref<Image> _normalImage;
    Ref<Image> _shadowImage;
    Ref<Image> _glowImage;
    Ref<SceneObject> _unlockedSkinGlow;
    Ref<Text> _progressText;
    Ref<Image> _continueButton;
    Ref<Image> _rewardButton;
    Ref<Text> _noThanksButton;
    float _pointsAddModifier = 1.0f;

    void Show();
    // Animates the display to the shown skin's present progress, capped at 100.
    void UpdateUnlockProgress();

    const MonsterModel* unlockModel() const { return _unlockModel; }
    std::int32_t unlockProgress() const { return _unlockProgress; }

    void OnCreate() override;

private:
    void LoadCurrentProgress();
    void UpdatePercentage(std::int32_t value);
    void PlayCompletion();
    void ShowUnlockedButtons();

    MonsterModel* _unlockModel = nullptr;
    std::int32_t _unlockProgress = 0;
};

}  // namespace ma
