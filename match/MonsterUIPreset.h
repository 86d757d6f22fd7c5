#pragma once

#include <string>
#include <vector>

#include "platform/AssetStore.h"
#include "platform/Color.h"

namespace ma {

// Nicknames and colours that the monsters of a match are dealt from.
class MonsterUIPreset : public DataAsset {
public:
    std::vector<std::string> _nickNames;
    std::vector<Color> _colors;

    const std::vector<std::string>& NickNames() const { return _nickNames; }
    const std::vector<Color>& Colors() const { return _colors; }
};

}  // namespace ma
