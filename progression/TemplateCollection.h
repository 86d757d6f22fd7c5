#pragma once

#include <vector>

#include "platform/AssetStore.h"
#include "platform/Template.h"

namespace ma {

// A plain list of object templates (the menu's decoration models).
class TemplateCollection : public DataAsset {
public:
    std::vector<Template> _templates;

    const std::vector<Template>& Templates() const { return _templates; }
};

}  // namespace ma
