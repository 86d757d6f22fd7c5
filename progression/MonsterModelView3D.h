#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MenuTapReaction;
class MonsterModel;
class SceneObject;
class SkinUnlockAnimation;
class SkinnedMeshRenderer;
class Text3D;

// One page of the 3D skin picker: the skin's model standing in a bottle while it is locked,
// the liquid in the bottle draining as the unlock progress grows.
class MonsterModelView3D : public Component {
public:
    // The bottle around a locked skin.
    Ref<SceneObject> _lockedBulb;
    // Its vertical scale is the share still to earn.
    Ref<SceneObject> _liquid;
    // Where the skin's model stands.
    Ref<SceneObject> _modelPositionPoint;
    Ref<Text3D> _unlockProgress;
    Ref<MenuTapReaction> _tapReaction;
    Ref<SkinUnlockAnimation> _unlockAnimation;

    SceneObject* Bottle() const { return _lockedBulb.get(); }

    // Keeps the skin and stands its model at the position point, facing the other way.
    void Init(MonsterModel& monsterModel);
    void Show();
    void PlayBottleAnimation();
    void PlayUnlockAnimation();
    // Puts the bottle back around the skin, for it to break.
    void PrepeareForUnlockAnimation();
    // A whole percentage of a skin still being earned.
    bool IsUnlocking(int unlockProgress) const {
        return unlockProgress >= 0 && unlockProgress <= 99;
    }

    const MonsterModel* monsterModel() const { return _monsterModel; }
    SkinnedMeshRenderer* skinnedMeshRenderer() const { return _skinnedMeshRenderer.get(); }
    bool isLocked() const { return _isLocked; }

private:
    MonsterModel* _monsterModel = nullptr;
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;
    bool _isLocked = true;
};

}  // namespace ma
