#pragma once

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
};

}  // namespace ma
