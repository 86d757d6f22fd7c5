/*
 * Keeps an arrow at the screen edge pointing at a monster that is out of view. Init binds the
 * marker to its monster and subscribes to the death and respawn events, which then switch it off
 * and on. Each frame projects the target to pixels, decides inside or outside, and turns and
 * clamps the marker only while outside. Changes between the two states start the grow and shrink
 * tweens. The bounds are kept in canvas units and multiplied by the canvas scale before they meet
 * pixel positions.
 */
#include "hud/Marker.h"

#include <cmath>

#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ma {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kShowSeconds = 1.0f;
constexpr float kHideSeconds = 0.5f;

// A missing monster or counter counts as 0 points, so callers need no null checks.
float PointsOf(const MonsterController* monster) {
    const MonsterPointsCounter* counter = monster ? monster->PointsCounter() : nullptr;
    return counter ? counter->PointsAmount() : 0.0f;
}

void SwitchImage(const Ref<Image>& image, bool enabled) {
    if (Image* i = image.get()) i->SetEnabled(enabled);
}

}  // namespace

void Marker::OnCreate() {
    ExpectConfigured();
    const Screen& screen = engine().screen();
    // Whole-number halves of the screen, as the marker's turn is measured from.
    _fromPosition = {static_cast<float>(screen.width() / 2),
                     static_cast<float>(screen.height() / 2), 0.0f};
    _camera = Camera::Main(engine());
    _rectTransform = object().GetComponent<RectTransform>();
    const Image* arrow = _arrowIcon.get();
    const RectTransform* arrowRect =
        arrow ? arrow->object().GetComponent<RectTransform>() : nullptr;
    if (arrowRect) {
        const Rect rect = arrowRect->rect();
        // Halves are rounded to whole numbers: a 75 by 40 arrow gives 38 and 20.
        _markerImageCenter = {std::round(rect.width * 0.5f), std::round(rect.height * 0.5f)};
    }
    // The allowed area is the screen less half the arrow and the padding on each side. With a half
    // width of 40 and paddings of 10, a width of 1920 gives 50 to 1870. OnFrame later replaces the
    // upper bounds with ones taken from the canvas.
    _minX = _markerImageCenter.x + _padding.x;
    _minY = _markerImageCenter.y + _padding.y;
    _maxX = static_cast<float>(screen.width()) - _markerImageCenter.x - _padding.z;
    _maxY = static_cast<float>(screen.height()) - _markerImageCenter.y - _padding.w;
}

Transform* Marker::TargetTransform() const {
    return TransformOf(_targetObject);
}

void Marker::Init(RectTransform& canvas, Transform& target, Color color,
                  MonsterController& monsterController) {
    _canvas = canvas;
    _targetObject = &target.object();
    _currentMonster = monsterController;
    if (Image* arrow = _arrowIcon.get()) arrow->SetColor(color);
    if (Image* icon = _pointsIcon.get()) icon->SetColor(color);
    if (Text* text = _pointsTextField.get()) text->SetText(ToText(PointsOf(&monsterController)));
    // NaN equals nothing, not even itself, so the next OnFrame is sure to rewrite the text in
    // whole-number format, even if the new monster has the same points as the last.
    shownPoints_ = std::numeric_limits<float>::quiet_NaN();
    monsterController.Died.AddListener<&Marker::Delete>(*this);
    monsterController.Respawned.AddListener<&Marker::Enable>(*this);
}

// Falls back to 1 without a canvas, which treats canvas units as pixels.
float Marker::CanvasScale() const {
    const RectTransform* canvas = _canvas.get();
    const Canvas* root = canvas ? canvas->canvas() : nullptr;
    return root ? root->scaleFactor() : 1.0f;
}

void Marker::OnFrame() {
    const Transform* target = TargetTransform();
    const Camera* camera = _camera.get();
    const RectTransform* canvas = _canvas.get();
    if (!target || _isTargetDead || !camera || !canvas) return;
    Text* text = _pointsTextField.get();
    const float points = PointsOf(_currentMonster.get());
    if (text && !(points == shownPoints_)) {
        text->SetText(FormatNumber(points, "0"));
        shownPoints_ = points;
    }
    const Vector3 screen = camera->WorldToScreenPoint(target->position());
    _toPosition = {screen.x, screen.y, 0.0f};
    const Transform& view = camera->transform();
    // A negative dot product means the target lies behind the camera, where the projection comes
    // out mirrored. Negating both coordinates puts the arrow back on the correct side.
    if (Vector3::Dot(target->position() - view.position(), view.forward()) < 0.0f) {
        _toPosition = {-_toPosition.x, -_toPosition.y, 0.0f};
    }
    const float x = _toPosition.x;
    const float y = _toPosition.y;
    const float s = CanvasScale();
    // The margins widen the area before scaling. With a scale of 2, a _minX of 60 and a _maxX of
    // 900, x counts as inside between (60 - 25) * 2 = 70 and (900 + 50) * 2 = 1900.
    const bool inside =
        (_minX - kInsideMarginBelow) * s < x && x < (_maxX + kInsideMarginAbove) * s &&
        (_minY - kInsideMarginBelow) * s < y && y < (_maxY + kInsideMarginAbove) * s;
    _isOutScreen = !inside;
    if (_isOutScreen) {
        // Tweens start only when the state changes; starting one on each frame would keep
        // resetting it. _isOutScreenOld begins as true, so a target that starts outside triggers
        // no growth, while one that starts inside triggers the shrink.
        if (!_isOutScreenOld) ScaleTo(1.0f, kShowSeconds);
        // The angle runs from the target back to the screen centre. A target with the centre's x
        // and a larger y gives -90 + 90 = 0, so the unturned arrow must point up; one level with
        // the centre at a larger x gives 180 + 90 = 270.
        const float angle = std::atan2(_fromPosition.y - y, _fromPosition.x - x) * kRadToDeg;
        transform().SetLocalEulerAngles({0.0f, 0.0f, angle + 90.0f});
        const Rect rect = canvas->rect();
        _maxX = rect.width - _markerImageCenter.x - _padding.z;
        _maxY = rect.height - _markerImageCenter.y - _padding.w;
        if (RectTransform* own = _rectTransform.get()) {
            // Clamping happens in pixels. With a scale of 2 and a _maxX of 940, a target at x =
            // 2500 puts the pivot at 1880.
            own->SetPivotOnScreen({Clamp(x, _minX * s, _maxX * s), Clamp(y, _minY * s, _maxY * s)});
        }
    } else if (_isOutScreenOld) {
        ScaleTo(0.0f, kHideSeconds);
    }
    _isOutScreenOld = _isOutScreen;
}

void Marker::OnAfterFrame() {
    const Image* arrow = _arrowIcon.get();
    Image* icon = _pointsIcon.get();
    if (!arrow || !icon) return;
    // The quaternion's x and z lie in -1..1, so the icon stays within a degree of upright.
    const Quaternion q = arrow->transform().rotation();
    icon->transform().SetRotation(Quaternion::Euler(-q.x, 0.0f, -q.z));
}

void Marker::ScaleTo(float scale, float seconds) {
    // The old tween must go first, or a show and a hide would both write the scale.
    _scaleTween.Kill();
    _scaleTween = TweenLocalScale(transform(), scale, seconds);
}

void Marker::Delete() {
    // Set before Disable, which returns at once while this flag is false. It also stops OnFrame
    // from moving the marker during the shrink.
    _isTargetDead = true;
    if (_isOutScreen) {
        ScaleTo(0.0f, kHideSeconds);
    } else {
        Disable();
    }
}

void Marker::Disable() {
    if (!_isTargetDead) return;
    SwitchImage(_arrowIcon, false);
    if (Text* text = _pointsTextField.get()) text->SetEnabled(false);
    SwitchImage(_pointsIcon, false);
    SetEnabled(false);
}

void Marker::Enable() {
    SetEnabled(true);
    if (Text* text = _pointsTextField.get()) text->SetEnabled(true);
    SwitchImage(_pointsIcon, true);
    SwitchImage(_arrowIcon, true);
    // Clearing the flag lets OnFrame track the target again.
    _isTargetDead = false;
}

void Marker::Show() {
    ScaleTo(1.0f, kShowSeconds);
}

void Marker::Hide() {
    ScaleTo(0.0f, kHideSeconds);
}

void Marker::EnableFlame() {
    if (Image* flame = _flame.get()) flame->object().SetActive(true);
}

void Marker::DisableFlame() {
    if (Image* flame = _flame.get()) flame->object().SetActive(false);
}

}  // namespace ma
