#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterController;
class MonsterKiller;
class TextPresenter;

// Shows how many monsters the watched monster has killed. It subscribes once, at creation, so
// after a disable and re-enable the count no longer updates.
class KillsAmountPresenter : public Component {
public:
    Ref<ma::MonsterKiller> _monsterKiller;
    Ref<ma::TextPresenter> _textPresenter;

    void OnCreate() override;
    void OnDisable() override;

private:
    void OnMonsterKilled(MonsterController& victim);
    void PrintKilledAmount();
};

}  // namespace ma
