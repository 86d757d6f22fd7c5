#include "scenes/ScreenPress.h"

#include <optional>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace ma {

namespace {

std::optional<Vector2> CentreOnScreen(const SceneObject& control) {
    const RectTransform* rect = control.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return std::nullopt;
    return rect->pivotOnScreen() + rect->rect().center() * canvas->scaleFactor();
}

bool ReachesAt(Engine& engine, const SceneObject& control, Vector2 point) {
    for (const SceneObject* hit = engine.pointer().HitTest(point); hit; hit = hit->parent()) {
        if (hit == &control) return true;
    }
    return false;
}

bool Reaches(Engine& engine, const SceneObject& control) {
    const std::optional<Vector2> centre = CentreOnScreen(control);
    return centre && ReachesAt(engine, control, *centre);
}

}  // namespace

bool PressOnScreen(Engine& engine, Button& button) {
    return Reaches(engine, button.object()) && button.Click();
}

bool PressOnScreen(Engine& engine, Toggle& toggle) {
    return Reaches(engine, toggle.object()) && toggle.Click();
}

bool TapOnScreen(Engine& engine, SceneObject& control, float frameSeconds) {
    const std::optional<Vector2> centre = CentreOnScreen(control);
    if (!centre) return false;
    const bool reached = ReachesAt(engine, control, *centre);
    engine.input().Press(*centre);
    engine.Step(frameSeconds);
    engine.input().Release();
    engine.Step(frameSeconds);
    return reached;
}

}  // namespace ma
