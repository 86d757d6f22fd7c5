/*
 * Presses a button or toggle by hit-testing the centre of its rectangle, and calls Click only if
 * that test leads back to the control.
 */
#include "scenes/ScreenPress.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace ma {

namespace {

bool Reaches(Engine& engine, const SceneObject& control) {
    const RectTransform* rect = control.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return false;
    const Vector2 centre = rect->pivotOnScreen() + rect->rect().center() * canvas->scaleFactor();
    // Climbing the parents lets a hit on a button's label count for the button; a hit on nothing
    // ends the loop at once and gives false.
    for (const SceneObject* hit = engine.pointer().HitTest(centre); hit; hit = hit->parent()) {
        if (hit == &control) return true;
    }
    return false;
}

}  // namespace

bool PressOnScreen(Engine& engine, Button& button) {
    return Reaches(engine, button.object()) && button.Click();
}

bool PressOnScreen(Engine& engine, Toggle& toggle) {
    return Reaches(engine, toggle.object()) && toggle.Click();
}

}  // namespace ma
