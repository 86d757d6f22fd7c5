#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class MonsterController;

// A trigger volume that reports the monster that entered it last and when that monster left.
// A monster counts by its body: its mouth, a trigger of its own, would report it a second time.
// A bot's volume rides with the bot and does not report the bot's own monster.
class MonsterDetection : public Component {
public:
    // The monster the volume belongs to, never reported; none: every monster counts.
    Ref<MonsterController> _ownMonster;

    CodeEvent<MonsterController&> Detected;
    CodeEvent<> Left;

    // The monster that entered last and has not left, or none.
    MonsterController* DetectedMonster() const { return _detectedMonstr.get(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    MonsterController* MonsterOf(const Collider& other) const;

    Ref<MonsterController> _detectedMonstr;
};

}  // namespace ma
