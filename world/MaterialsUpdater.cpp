/*
 * Draws one scheme index on the first frame and applies it to each record that has it, so that the
 * parts of the car match. Calling UpdateMaterials again draws anew.
 */
#include "world/MaterialsUpdater.h"

#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "world/MaterialsPreset.h"

namespace ma {

void MaterialsUpdater::OnFirstFrame() {
    UpdateMaterials();
}

void MaterialsUpdater::UpdateMaterials() {
    if (_rendererPresets.empty()) return;
    // The first record sets the range for all: with three presets there, the scheme is 0, 1 or 2.
    const int scheme =
        engine().random().Range(0, static_cast<int>(_rendererPresets.front().Presets().size()));
    for (const RendererPreset& record : _rendererPresets) {
        ma::Renderer* renderer = record.Renderer();
        // A record with fewer schemes than the first is a fault of its configuration.
        if (!renderer || static_cast<std::size_t>(scheme) >= record.Presets().size()) continue;
        if (const MaterialsPreset* preset = record.Presets()[static_cast<std::size_t>(scheme)]) {
            renderer->SetSharedMaterials(preset->Materials());
        }
    }
}

}  // namespace ma
