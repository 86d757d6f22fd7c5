#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace ma {
class Canvas;
class Component;
class Engine;
class ParticleEffect;
class Renderer;
class SceneObject;
class Text3D;
}  // namespace ma

namespace ma::desktop {

// What a frame draws, gathered in one walk over the loaded scenes: the live renderers, 3D texts
// and particle effects, and the canvases of active objects, in hierarchy order.
struct FrameContents {
    std::vector<Renderer*> renderers;
    std::vector<Text3D*> texts;
    std::vector<ParticleEffect*> effects;
    std::vector<Canvas*> canvases;

    void Collect(Engine& engine);

private:
    enum class Kind : std::uint8_t { Other, Renderer, Text, Effect, Canvas };
    // Each component type is sorted once: a cast per component and frame would cost the walk
    // most of its time.
    Kind KindOf(const Component& component);
    void Walk(const SceneObject& object);

    std::unordered_map<const std::type_info*, Kind> kinds_;
};

}  // namespace ma::desktop
