/*
 * Keeps the jump punch marks in a queue. Play takes the front mark, places and shows it, and puts
 * it at the back, so three marks are used in the order 1, 2, 3, 1.
 */
#include "monster/JumpPunchVFXDirector.h"

#include "monster/JumpPunchVFX.h"
#include "platform/SceneObject.h"

namespace ma {

void JumpPunchVFXDirector::OnCreate() {
    for (JumpPunchVFX* vfx : object().GetComponentsInChildren<JumpPunchVFX>()) {
        _punchVFXes.emplace_back(vfx);
    }
}

void JumpPunchVFXDirector::Play(Vector3 playPosition, Vector3 scale) {
    // A mark destroyed by someone else leaves the rotation for good.
    while (!_punchVFXes.empty() && !_punchVFXes.front()) _punchVFXes.pop_front();
    // With no marks left, the punch simply goes without one.
    if (_punchVFXes.empty()) return;
    const Ref<JumpPunchVFX> next = _punchVFXes.front();
    _punchVFXes.pop_front();
    Transform& mark = next->transform();
    mark.SetPosition(playPosition + Vector3::up() * transform().position().y);
    mark.SetLocalScale(scale);
    next->Show();
    _punchVFXes.push_back(next);
}

}  // namespace ma
