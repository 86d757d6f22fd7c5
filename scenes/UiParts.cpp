/*
 * Adds UI components to an object the caller has already created and returns the main one for
 * further settings. Nothing here checks for an existing component, so call each helper once per
 * object.
 */
#include "scenes/UiParts.h"

#include "foundations/TextPresenter.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ma {

// With both anchors on one point the size delta is the size itself: {300, 44} gives a rectangle of
// just that, whatever the parent measures.
RectTransform& AddRect(SceneObject& object, Vector2 anchor, Vector2 pivot, Vector2 position,
                       Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& AddFullRect(SceneObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

Image& AddPicture(SceneObject& object, Color color) {
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Adds no rectangle; callers place the object themselves.
TextPresenter& AddUiText(SceneObject& object) {
    auto& presenter = object.AddComponent<TextPresenter>();
    presenter._textField = &object.AddComponent<Text>();
    return presenter;
}

}  // namespace ma
