#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterUI;
class UISpritePresenter;

// Paints a picture in a monster's colour as it stands at the call; a later change of the
// identity needs another Show.
class ColorPresenter : public Component {
public:
    Ref<UISpritePresenter> _uiSpritePresenter;
    Ref<MonsterUI> _monsterUI;

    void Show();
};

}  // namespace ma
