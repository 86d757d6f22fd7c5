/*
 * Raises a bottle in two chained height tweens, a short lift and a long rise, then switches it
 * off. Play places the effect at once, without waiting for either tween.
 */
#include "progression/SkinUnlockAnimation.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/TemplateRotation.h"
#include "platform/Transform.h"
#include "platform/tween/TweenEngine.h"

namespace ma {

namespace {

constexpr float kLiftHeight = 0.35f;
constexpr float kLiftSeconds = 0.5f;

// Linked to the object because the callbacks hold its bare transform pointer.
TweenHandle TweenLocalHeight(Engine& engine, SceneObject& object, float height, float seconds) {
    Transform* transform = &object.transform();
    return engine.tweens()
        .To([transform] { return transform->localPosition().y; },
            [transform](float y) {
                Vector3 position = transform->localPosition();
                // Only y changes; x and z stay as they are.
                position.y = y;
                transform->SetLocalPosition(position);
            },
            height, seconds)
        .SetLink(Ref<const Object>(&object));
}

}  // namespace

void SkinUnlockAnimation::Play() {
    SceneObject* bottle = _bottle.get();
    if (!bottle) return;
    const float liftedHeight = bottle->transform().localPosition().y + kLiftHeight;
    TweenLocalHeight(engine(), *bottle, liftedHeight, kLiftSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([self = Ref<SkinUnlockAnimation>(this)] {
            // The component or the bottle may be gone when the lift ends, so both are looked up
            // again.
            SkinUnlockAnimation* animation = self.get();
            SceneObject* lifted = animation ? animation->_bottle.get() : nullptr;
            if (!lifted) return;
            // _endHeight is an absolute local height, not an offset. This rise follows the 0.5 s
            // lift, so with the default 1.5 it ends 2 s after Play.
            TweenLocalHeight(animation->engine(), *lifted, animation->_endHeight,
                             animation->_bottleOpenDuration)
                .SetEase(Ease::InExpo)
                .OnComplete([bottle = Ref<SceneObject>(lifted)] {
                    if (SceneObject* gone = bottle.get()) gone->SetActive(false);
                });
        });
    if (_vfx) {
        Vector3 foot = bottle->transform().position();
        foot.y = 0.0f;
        InstantiateWithTemplateRotation(engine(), _vfx, foot);
    }
}

}  // namespace ma
