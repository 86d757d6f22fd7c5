#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Image;
class MonsterModel;
class Text;

// One page of the flat skin picker: the skin's picture under its locked silhouette, which
// shrinks as the unlock progress grows, with the lock while nothing is earned yet.
class MonsterModelView : public Component {
public:
    Ref<Image> _normal;
    // Filled: the share of the skin still to earn.
    Ref<Image> _shadow;
    Ref<Image> _lockIcon;
    Ref<Image> _glowIcon;
    Ref<Text> _unlockProgress;

    void Init(MonsterModel& monsterModel);
    void Show();

    const MonsterModel* monsterModel() const { return _monsterModel; }

private:
    MonsterModel* _monsterModel = nullptr;
};

}  // namespace ma
