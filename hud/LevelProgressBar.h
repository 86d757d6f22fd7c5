#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace ma {

class Material;
class MonsterLevelController;
class MonsterUI;
class SpriteRenderer;

// The ring around a monster that fills as it nears its next level. The ring's shader draws the
// arc from a float property of the sprite's own material: 360 empty, 0 full.
class LevelProgressBar : public Component {
public:
    Ref<SpriteRenderer> _progressBar;
    // Seconds of the ring animation.
    float _easeDuration = 0.5f;
    // The material's float property that sets the arc.
    std::string _fillProperty = "_Arc1";

    // Tints the ring in the monster's colour.
    void Init(const MonsterUI& monsterUI);
    void ShowProgress(const MonsterLevelController& levelController);

private:
    Material* RingMaterial() const;
    // Runs alongside any earlier one; each writes the property until it ends.
    Routine EaseArc(Ref<Material> material, float target);
};

}  // namespace ma
