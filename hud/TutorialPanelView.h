#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class Image;
class TextPresenter;

// The tutorial's character and its speech cloud: the character turns and slides in and out, the
// cloud grows in with a message (overshooting a little) and shrinks away.
class TutorialPanelView : public Component {
public:
    Ref<Image> _cloud;
    Ref<TextPresenter> _cloudText;
    // The character.
    Ref<Image> _monster;
    // Euler angles in degrees, hidden and shown.
    Vector3 _defaultMonsterRotation;
    Vector3 _targetMonsterRotation;
    // Anchored positions, hidden and shown.
    Vector3 _defaultMonsterPosition;
    Vector3 _targetMonsterPosition;
    float _monsterRotationDuration = 0.2f;
    float _monsterMoveDuration = 0.2f;
    Vector3 _defaultCloudScale;
    Vector3 _targetCloudScale;
    float _cloudScaleDuration = 0.2f;

    void ShowMonster();
    void HideMonster();
    void ShowCloud(const std::string& message);
    void HideCloud();

private:
    void MoveMonster(Vector3 rotation, Vector3 position);

    TweenHandle _cloudAnimation;
    TweenHandle _monsterAnimation;
};

}  // namespace ma
