/*
 * Prints the level an object demands, turning its kind's index into the number on the screen: 4
 * prints as 5. Without a kind the old text stays.
 */
#include "hud/CollectibleLevelToDestroyView.h"

#include "collectibles/PointsCollectible.h"
#include "foundations/UITextPresenter.h"
#include "monster/PointsCollectibleInfo.h"

namespace ma {

void CollectibleLevelToDestroyView::ShowLevelToDestroy(const PointsCollectible& collectible) {
    UITextPresenter* text = _textPresenter.get();
    const PointsCollectibleInfo* kind = collectible.CollectibleInfo();
    if (text && kind) text->Print(kind->MinLevelToCollect() + 1);
}

}  // namespace ma
