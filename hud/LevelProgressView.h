#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class Image;
class MonsterLevelController;
class UITextPresenter;

// A monster's level number with a bar that fills toward the next level. After a level-up the
// bar starts over from empty.
class LevelProgressView : public Component {
public:
    Ref<UITextPresenter> _levelNumber;
    // A UI image filled 0..1.
    Ref<Image> _progressBar;

    void ShowProgress(const MonsterLevelController& monsterLevelController);

    void OnCreate() override;

private:
    TweenHandle _fillTween;
};

}  // namespace ma
