/*
 * Draws a skin page from the model's pictures and its rounded progress. Init just stores the
 * model, so Show has to follow it, and has to be called again after the points change.
 */
#include "progression/MonsterModelView.h"

#include <string>
#include <utility>

#include "platform/Numbers.h"
#include "platform/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MonsterModel.h"

namespace ma {

void MonsterModelView::Init(MonsterModel& monsterModel) {
    _monsterModel = &monsterModel;
}

void MonsterModelView::Show() {
    const MonsterModel* model = _monsterModel;
    if (!model) return;
    Image* shadow = _shadow.get();
    if (Image* normal = _normal.get()) normal->SetSprite(model->UnlockedPicture());
    if (shadow) shadow->SetSprite(model->LockedPicture());
    if (Image* glow = _glowIcon.get()) glow->SetSprite(model->GlowPicture());

    // The rounded value picks the state: 0.4 percent still shows the lock, and 99.6 percent
    // already looks unlocked.
    const int progress = RoundToInt(model->GetUnlockProgress());
    // These values stand when neither branch below applies, as at 100 or more: no silhouette, no
    // text and no lock.
    float silhouette = 0.0f;
    std::string text;
    bool locked = false;
    if (progress >= 1 && progress <= 99) {
        // At 30 percent the silhouette still covers 0.7 of the picture.
        silhouette = 1.0f - static_cast<float>(progress) / 100.0f;
        text = Format("{0}%", {progress});
    } else if (progress == 0) {
        silhouette = 1.0f;
        locked = true;
    }
    if (shadow) shadow->SetFillAmount(silhouette);
    if (Text* label = _unlockProgress.get()) label->SetText(std::move(text));
    if (Image* lock = _lockIcon.get()) lock->SetEnabled(locked);
}

}  // namespace ma
