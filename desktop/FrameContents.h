#pragma once

#include <vector>

namespace ma {
class Canvas;
class Engine;
class ParticleEffect;
class Renderer;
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
};

}  // namespace ma::desktop
