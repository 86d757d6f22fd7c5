/*
 * Draws a rank and animates its progress bar. ShowRank sets the stars, icon and number at once,
 * then starts a fill whose end raises Completed, from which a listener can show the next rank.
 */
#include "progression/RankView.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Vector3.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Rank.h"

namespace ma {

namespace {

void SetShown(const Ref<Image>& star, bool shown) {
    // A star that is not set is skipped.
    if (Image* image = star.get()) image->SetEnabled(shown);
}

}  // namespace

void RankView::SelectStarsPattern(const Rank& rank) {
    const int number = rank.RankNumber();
    SetShown(_leftStar, number != 1 && number != 2);
    SetShown(_middleStar, number != 1 && number != 3);
    SetShown(_rightStar, number != 1 && number != 2);
}

void RankView::ShowRank(const Rank& rank, float oldProgress, float currentProgress) {
    SelectStarsPattern(rank);
    if (Image* icon = _rankIcon.get()) icon->SetSprite(rank.RankIcon());
    if (Text* number = _rankNumber.get()) number->SetText(std::to_string(rank.RankNumber()));
    Image* bar = _rankProgress.get();
    // Without a bar no fill starts, so Completed is not raised and a listener waiting for it gets
    // no call.
    if (!bar) return;
    // A fill still running would read a stale start.
    _fill.Kill();
    bar->SetFillAmount(oldProgress);
    _fill = engine()
                .tweens()
                .To([bar] { return bar->fillAmount(); },
                    [bar](float fill) { bar->SetFillAmount(fill); }, currentProgress, kFillSeconds)
                .SetUpdate(true)
                .SetLink(Ref<const Object>(bar))
                .OnComplete([self = Ref<RankView>(this)] {
                    // Goes through the Ref and tests it, because the view may be gone when the
                    // fill ends.
                    if (RankView* view = self.get()) view->Completed.Invoke();
                });
}

// Independent of the fill: it does not raise Completed, and it can run while the bar is moving.
void RankView::PlayRankUpAnimation() {
    if (Image* icon = _rankIcon.get()) {
        TweenPunchScale(icon->transform(), Vector3(kPunch, kPunch, kPunch), kPunchSeconds, 1, 1.0f)
            .SetUpdate(true);
    }
}

}  // namespace ma
