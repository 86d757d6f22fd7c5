#pragma once

#include <cstdint>
#include <vector>

#include "platform/AssetStore.h"
#include "progression/MonsterModel.h"

namespace ma {

// The skins in unlock order; index 0 is the starting skin.
class MonsterModelsCollection : public DataAsset {
public:
    std::vector<MonsterModel> _monsterModels;

    std::vector<MonsterModel>& Models() { return _monsterModels; }
    const std::vector<MonsterModel>& Models() const { return _monsterModels; }

    // The skin at `index`, or nullptr outside the catalogue.
    MonsterModel* ModelAt(std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= _monsterModels.size()) return nullptr;
        return &_monsterModels[static_cast<std::size_t>(index)];
    }
};

}  // namespace ma
