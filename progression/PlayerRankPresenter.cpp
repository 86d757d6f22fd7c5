/*
 * Plays the growth in stars as a chain of bar fills. ShowCurrentRank starts the first one, and
 * each finished fill comes back through the view's Completed event to OnRankShowed, which either
 * raises the rank and starts another fill or ends the chain.
 */
#include "progression/PlayerRankPresenter.h"

#include "progression/Rank.h"
#include "progression/RankView.h"
#include "progression/RanksCollection.h"

namespace ma {

PlayerRankPresenter::Progress PlayerRankPresenter::ProgressToNextRank() const {
    const RanksCollection& ranks = *_ranksCollection;
    const Rank* current = ranks.CurrentRank();
    const Rank* next = ranks.NextRank();
    // The last rank has no next one to divide by.
    if (!current || !next || ranks.CurrentRankIndex() == ranks.LastRankIndex()) return {1.0f, 1.0f};
    // For a rank from 10 to 30 stars, going from 15 to 40 stars gives 0.25 and 1.5, so a rank-up
    // is due.
    const auto span = static_cast<float>(next->StarsPrice() - current->StarsPrice());
    return {static_cast<float>(ranks.PreviousStarsAmount() - current->StarsPrice()) / span,
            static_cast<float>(ranks.StarsAmount() - current->StarsPrice()) / span};
}

void PlayerRankPresenter::ShowCurrentRank() {
    RankView* view = _rankView.get();
    const Rank* rank = _ranksCollection ? _ranksCollection->CurrentRank() : nullptr;
    if (!view || !rank) return;
    const Progress progress = ProgressToNextRank();
    view->ShowRank(*rank, progress.old, progress.current);
    view->Completed.AddListener<&PlayerRankPresenter::OnRankShowed>(*this);
}

void PlayerRankPresenter::OnRankShowed() {
    RanksCollection& ranks = *_ranksCollection;
    RankView* view = _rankView.get();
    // Progress at the last rank is a constant 1, so without this test every finished fill would
    // start another.
    const bool lastRank = static_cast<int>(ranks.Ranks().size()) == ranks.CurrentRankIndex() + 1;
    if (view && !lastRank && ProgressToNextRank().current >= 1.0f) {
        // Raised before the view is redrawn, so the icon and the progress below belong to the new
        // rank.
        ranks.SetCurrentRankIndex(ranks.CurrentRankIndex() + 1);
        view->PlayRankUpAnimation();
        if (const Rank* rank = ranks.CurrentRank()) {
            view->ShowRank(*rank, 0.0f, ProgressToNextRank().current);
        }
        return;
    }
    ranks.SetPreviousStarsAmount(ranks.StarsAmount());
}

}  // namespace ma
