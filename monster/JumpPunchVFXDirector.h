#pragma once

#include <deque>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class JumpPunchVFX;

// Hands out the jump punch marks on its object and children in turn, so that a new punch reuses
// the mark shown longest ago.
class JumpPunchVFXDirector : public Component {
public:
    // Places the next mark at playPosition, raised by the director's own height.
    void Play(Vector3 playPosition, Vector3 scale);

    void OnCreate() override;

private:
    std::deque<Ref<JumpPunchVFX>> _punchVFXes;
};

}  // namespace ma
