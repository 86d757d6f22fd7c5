/*
 * Static helpers that find an object's renderer and change its materials or its enabled state.
 * They keep no state between calls, and empty material slots are skipped.
 */
#include "foundations/AlphaChanger.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/tween/TweenEngine.h"

namespace ma {

Renderer* AlphaChanger::GetRenderer(SceneObject& object) {
    return object.GetComponent<Renderer>();
}

void AlphaChanger::ChangeShader(Renderer& renderer, const Shader& shader) {
    for (Material* material : renderer.materials()) {
        if (material) material->SetShader(shader);
    }
}

void AlphaChanger::ChangeAlpha(Renderer& renderer, float value) {
    for (Material* material : renderer.sharedMaterials()) {
        if (material) material->SetColor(material->color().WithAlpha(value));
    }
}

// The end colour is worked out at the call, not when the delay is over, so a change of red, green
// or blue in between is not carried into it. Both closures hold the plain material pointer, so the
// material has to exist for as long as the tween runs.
TweenHandle AlphaChanger::ChangeAlphaSmooth(Renderer& renderer, float fadeValue, float duration,
                                            float delay) {
    Material* material = renderer.material();
    if (!material) return {};
    return renderer.engine()
        .tweens()
        .To([material] { return material->color(); },
            [material](Color color) { material->SetColor(color); },
            material->color().WithAlpha(fadeValue), duration)
        .SetDelay(delay)
        .SetTarget(material);
}

void AlphaChanger::SetVisible(SceneObject& object, bool state) {
    if (Renderer* renderer = GetRenderer(object)) renderer->SetEnabled(state);
}

}  // namespace ma
