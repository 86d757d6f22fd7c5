#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace ma {

class Image;
class RectTransform;
class SceneObject;
class TextPresenter;

// The small pieces every screen builder puts displays together from.

// A rectangle fixed at one anchor point of its parent.
RectTransform& AddRect(SceneObject& object, Vector2 anchor, Vector2 pivot, Vector2 position,
                       Vector2 size);

// A rectangle covering the whole of its parent's.
RectTransform& AddFullRect(SceneObject& object);

// Display only: a press goes through it to what lies below (the joystick).
Image& AddPicture(SceneObject& object, Color color);

// A UI text with its presenter.
TextPresenter& AddUiText(SceneObject& object);

}  // namespace ma
