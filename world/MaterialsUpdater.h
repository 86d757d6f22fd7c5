#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MaterialsPreset;
class Renderer;

// Paints a car in one colour scheme, drawn at random, across all its parts.
class MaterialsUpdater : public Component {
public:
    // One part of the car: entry k of its presets belongs to colour scheme k, so every record
    // lists the schemes in one order and none has fewer than the first.
    struct RendererPreset {
        Ref<ma::Renderer> _renderer;
        std::vector<const MaterialsPreset*> _presets;

        ma::Renderer* Renderer() const { return _renderer.get(); }
        const std::vector<const MaterialsPreset*>& Presets() const { return _presets; }
    };

    // Configured.
    std::vector<RendererPreset> _rendererPresets;

    void UpdateMaterials();

    void OnFirstFrame() override;
};

}  // namespace ma
