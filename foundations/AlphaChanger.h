#pragma once

#include "platform/render/MaterialPropertyBlock.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class Renderer;
class SceneObject;
struct Shader;

// Shader and alpha changes of renderers. Alpha values are taken as given, without scaling.
class AlphaChanger {
public:
    AlphaChanger() = delete;

    static constexpr float CHANGE_COLOR_DURATION = 0.2f;

    // The renderer of that object, or nullptr.
    static Renderer* GetRenderer(SceneObject& object);
    // On every material of the renderer's own copies (made now if need be).
    static void ChangeShader(Renderer& renderer, const Shader& shader);
    // On the renderer's shared materials, so every renderer sharing them changes too.
    static void ChangeAlpha(Renderer& renderer, float value);
    // Tweens the colour of the renderer's own copy of its first material to the current red,
    // green and blue with alpha `fadeValue`, on game time, after `delay` seconds. Nothing (an
    // inactive handle) when the renderer has no material.
    static TweenHandle ChangeAlphaSmooth(Renderer& renderer, float fadeValue, float duration,
                                         float delay);
    // Enables or disables the object's renderer; nothing for an object without one.
    static void SetVisible(SceneObject& object, bool state);

private:
    static inline MaterialPropertyBlock _propertyBlock;
};

}  // namespace ma
