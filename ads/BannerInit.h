#pragma once

#include "platform/Component.h"

namespace ma {

// Shows the banner when its scene is created.
class BannerInit : public Component {
public:
    void OnCreate() override;
};

}  // namespace ma
