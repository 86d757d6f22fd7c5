#pragma once

#include <limits>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/Vector4.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class Camera;
class Image;
class MonsterController;
class RectTransform;
class SceneObject;
class Text;
class Transform;

// While its bot is off screen, an arrow at the screen edge points at it and shows its points,
// tinted in the bot's colour; a flame tells that the bot has more points than the player. The
// marker grows in when its bot leaves the screen and shrinks away when it comes back. Positions
// are screen pixels; the canvas's scale factor turns canvas units into pixels.
class Marker : public Component {
public:
    // Margins in canvas units: left, bottom, right, top.
    Vector4 _padding;
    // Its size gives the marker's half size.
    Ref<Image> _arrowIcon;
    Ref<Image> _pointsIcon;
    // Shown while the bot leads the player.
    Ref<Image> _flame;
    Ref<Text> _pointsTextField;

    Transform* TargetTransform() const;
    MonsterController* CurrentMonster() const { return _currentMonster.get(); }
    bool IsOutScreen() const { return _isOutScreen; }
    bool IsTargetDead() const { return _isTargetDead; }

    void Init(RectTransform& canvas, Transform& target, Color color,
              MonsterController& monsterController);
    // The bot died: a marker at the edge shrinks away, one that was not shown stops at once.
    void Delete();
    // Stops the marker, only while its bot is dead.
    void Disable();
    // The bot respawned.
    void Enable();
    void Show();
    void Hide();
    void EnableFlame();
    void DisableFlame();

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    // The target counts as inside within these margins beyond the allowed area, in canvas units:
    // less below the lower bounds than above the upper ones.
    static constexpr float kInsideMarginBelow = 25.0f;
    static constexpr float kInsideMarginAbove = 50.0f;

    void ScaleTo(float scale, float seconds);
    float CanvasScale() const;

    Ref<SceneObject> _targetObject;
    Ref<MonsterController> _currentMonster;
    Vector3 _fromPosition;
    Vector3 _toPosition;
    Vector2 _markerImageCenter;
    Ref<Camera> _camera;
    bool _isOutScreen = false;
    bool _isOutScreenOld = true;
    Ref<RectTransform> _canvas;
    Ref<RectTransform> _rectTransform;
    // The points the text shows, written anew only when they change (not a number until the
    // first frame writes them).
    float shownPoints_ = std::numeric_limits<float>::quiet_NaN();
    float _minX = 0.0f;
    float _maxX = 0.0f;
    float _minY = 0.0f;
    float _maxY = 0.0f;
    bool _isTargetDead = false;
    TweenHandle _scaleTween;
};

}  // namespace ma
