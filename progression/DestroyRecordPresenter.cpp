/*
 * Scales the progress share to percent, so 0.25 gives 25; without a progress source there is no
 * result.
 */
#include "progression/DestroyRecordPresenter.h"

#include "collectibles/PlayerDestroyProgress.h"

namespace ma {

std::optional<float> DestroyRecordPresenter::MatchResult() const {
    const PlayerDestroyProgress* progress = _destroyProgress.get();
    if (!progress) return std::nullopt;
    return progress->DestroyProgress() * 100.0f;
}

}  // namespace ma
