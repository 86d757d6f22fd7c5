#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class RankView;
class RanksCollection;

// Shows on the rank panel how the stars grew since the panel was last shown, and raises the
// rank one step per finished fill while the progress reaches the next rank.
class PlayerRankPresenter : public Component {
public:
    RanksCollection* _ranksCollection = nullptr;
    Ref<RankView> _rankView;

    // Listens to every later fill of the view as well.
    void ShowCurrentRank();

private:
    struct Progress {
        float old = 0.0f;
        float current = 0.0f;
    };
    // Toward the next rank; above 1 a rank-up is pending. At the last rank the bar is full.
    Progress ProgressToNextRank() const;
    void OnRankShowed();
};

}  // namespace ma
