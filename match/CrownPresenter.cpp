/*
 * Keeps a crown above a target: SetTarget chooses whom to follow, Present and Hide switch the
 * object, and OnFrame moves and sizes it.
 */
#include "match/CrownPresenter.h"

#include "platform/Numbers.h"
#include "platform/SceneObject.h"

namespace ma {

Transform* CrownPresenter::Target() const {
    return TransformOf(_target);
}

void CrownPresenter::SetTarget(Transform& target) {
    _target = &target.object();
    transform().SetLocalScale(Vector3::zero());
    transform().SetPosition(target.position() + Vector3::up() * target.localScale().x * _upOffset);
}

void CrownPresenter::Present() {
    object().SetActive(true);
}

void CrownPresenter::Hide() {
    object().SetActive(false);
}

void CrownPresenter::OnFirstFrame() {
    Hide();
}

void CrownPresenter::OnFrame() {
    const Transform* target = Target();
    if (!target) return;
    const Vector3 p = target->TransformPoint({0.0f, _upOffset, 0.0f});
    // Only the height is blended: start height 5, target point 15 and weight 0.5 give 10, while
    // weight 1 gives 15.
    transform().SetPosition({p.x, Lerp(_startHeight, p.y, _weight), p.z});
    transform().SetLocalScale(target->localScale() * kScaleShare);
}

}  // namespace ma
