#pragma once

#include <vector>

#include "platform/AssetStore.h"

namespace ma {

class Material;

// One complete material set for one renderer: a part of a car in one colour scheme.
class MaterialsPreset : public DataAsset {
public:
    // Configured; owned by the asset store.
    std::vector<Material*> _materials;

    const std::vector<Material*>& Materials() const { return _materials; }
};

}  // namespace ma
