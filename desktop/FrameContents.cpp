/*
 * Sorts the enabled components of active scene objects into one list for each drawable kind.
 * Collect empties the lists and walks each scene from its roots, the persistent scene last; Walk
 * asks KindOf where a component belongs. The lists hold borrowed pointers, so they must be
 * collected again once scenes or components change.
 */
#include "desktop/FrameContents.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Canvas.h"

namespace ma::desktop {

FrameContents::Kind FrameContents::KindOf(const Component& component) {
    // The casts depend only on the object's exact type, so one answer serves for its whole class,
    // and kinds_ outlives each Collect. A class matching several casts takes the first.
    const std::type_info* type = &typeid(component);
    const auto found = kinds_.find(type);
    if (found != kinds_.end()) return found->second;
    const Component* c = &component;
    const Kind kind = dynamic_cast<const Renderer*>(c)         ? Kind::Renderer
                      : dynamic_cast<const Text3D*>(c)         ? Kind::Text
                      : dynamic_cast<const ParticleEffect*>(c) ? Kind::Effect
                      : dynamic_cast<const Canvas*>(c)         ? Kind::Canvas
                                                               : Kind::Other;
    kinds_.emplace(type, kind);
    return kind;
}

void FrameContents::Walk(const SceneObject& object) {
    // An inactive object ends the walk here, so its children are skipped too; a disabled component
    // below skips only itself.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->enabled()) continue;
        switch (KindOf(*c)) {
            case Kind::Renderer:
                // The cast needs no check of its own, as KindOf has already proved the type.
                renderers.push_back(static_cast<Renderer*>(c));
                break;
            case Kind::Text:
                texts.push_back(static_cast<Text3D*>(c));
                break;
            case Kind::Effect:
                effects.push_back(static_cast<ParticleEffect*>(c));
                break;
            case Kind::Canvas:
                canvases.push_back(static_cast<Canvas*>(c));
                break;
            case Kind::Other:
                break;
        }
    }
    for (const Transform* child : object.transform().children()) Walk(child->object());
}

void FrameContents::Collect(Engine& engine) {
    renderers.clear();
    texts.clear();
    effects.clear();
    canvases.clear();
    auto walkScene = [this](const Scene& scene) {
        for (const SceneObject* root : scene.roots()) {
            if (root) Walk(*root);
        }
    };
    for (const auto& scene : engine.scenes()) walkScene(*scene);
    walkScene(engine.persistentScene());
}

}  // namespace ma::desktop
