/*
 * Draws the bar with two fills: the front one jumps to the share left, and the trailing one is
 * tweened to it from the front's old value. With 0.8 shown and 0.6 left, the front becomes 0.6 and
 * the trail slides from 0.8 to 0.6.
 */
#include "hud/CollectibleDestroyView.h"

#include "collectibles/PointsCollectible.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ma {

void CollectibleDestroyView::Enable() {
    if (RectTransform* bar = _parent.get()) bar->object().SetActive(true);
}

void CollectibleDestroyView::Disable() {
    if (RectTransform* bar = _parent.get()) bar->object().SetActive(false);
}

void CollectibleDestroyView::ShowDestroyProgress(const PointsCollectible& collectible) {
    Image* fill = _fillImage.get();
    Image* trail = _secondFillImage.get();
    // Must come before the front fill changes, or the trail would start at the new share and have
    // nothing to slide over.
    if (trail && fill) trail->SetFillAmount(fill->fillAmount());
    const float left = collectible.DestroyProgress();
    if (fill) fill->SetFillAmount(left);
    if (!trail) return;
    // The two callbacks hold a plain pointer to the trail, so the tween is linked to that image.
    _animation = engine()
                     .tweens()
                     .To([trail] { return trail->fillAmount(); },
                         [trail](float amount) { trail->SetFillAmount(amount); },
                         fill ? fill->fillAmount() : left, _followDuration)
                     .SetLink(Ref<const Object>(trail));
}

}  // namespace ma
