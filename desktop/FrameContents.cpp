#include "desktop/FrameContents.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Canvas.h"

namespace ma::desktop {

namespace {

void Walk(const SceneObject& object, FrameContents& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->enabled()) continue;
        if (auto* renderer = dynamic_cast<Renderer*>(c)) {
            out.renderers.push_back(renderer);
        } else if (auto* text = dynamic_cast<Text3D*>(c)) {
            out.texts.push_back(text);
        } else if (auto* effect = dynamic_cast<ParticleEffect*>(c)) {
            out.effects.push_back(effect);
        } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            out.canvases.push_back(canvas);
        }
    }
    for (const Transform* child : object.transform().children()) Walk(child->object(), out);
}

void WalkScene(const Scene& scene, FrameContents& out) {
    for (const SceneObject* root : scene.roots()) {
        if (root) Walk(*root, out);
    }
}

}  // namespace

void FrameContents::Collect(Engine& engine) {
    renderers.clear();
    texts.clear();
    effects.clear();
    canvases.clear();
    for (const auto& scene : engine.scenes()) WalkScene(*scene, *this);
    WalkScene(engine.persistentScene(), *this);
}

}  // namespace ma::desktop
