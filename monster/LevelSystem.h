#pragma once

#include <vector>

#include "monster/Level.h"
#include "platform/AssetStore.h"

namespace ma {

// The level table shared by all monsters of a match. The configuration keeps at least one row,
// prices rising with the index, and a first price no higher than any monster's default points.
class LevelSystem : public DataAsset {
public:
    std::vector<Level> _levels;

    const std::vector<Level>& Levels() const { return _levels; }
};

}  // namespace ma
