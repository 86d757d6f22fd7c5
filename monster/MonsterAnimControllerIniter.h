#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterAnimateController;

// Initialises the animation facade where no monster hub does it (menu models), a tenth of a
// second of game time after the first frame.
class MonsterAnimControllerIniter : public Component {
public:
    static constexpr float kInitDelay = 0.1f;

    void Init();

    void OnFirstFrame() override;

private:
    Ref<MonsterAnimateController> _monsterAnimateController;
};

}  // namespace ma
