#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class PointsCollectible;
class UITextPresenter;

// The label over something too big to eat: the level the player must reach to eat it.
class CollectibleLevelToDestroyView : public Component {
public:
    Ref<UITextPresenter> _textPresenter;

    // Prints the kind's minimum level index + 1 (levels count from 1 on the screen).
    void ShowLevelToDestroy(const PointsCollectible& collectible);
};

}  // namespace ma
