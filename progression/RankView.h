#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class Image;
class Rank;
class Text;

// The rank panel: the rank's icon and number, its stars pattern and the bar of progress toward
// the next rank. The panel is shown while the game stands still behind the match's last
// screens, so its animations run on real time.
class RankView : public Component {
public:
    // Raised each time a progress fill finishes.
    ConfiguredEvent<> Completed;

    // Also what the rank-up punch shakes.
    Ref<Image> _rankIcon;
    Ref<Text> _rankNumber;
    // Filled 0..1.
    Ref<Image> _rankProgress;
    Ref<Image> _leftStar;
    Ref<Image> _middleStar;
    Ref<Image> _rightStar;

    // Jumps the bar to `oldProgress`, then fills it to `currentProgress` over half a second.
    void ShowRank(const Rank& rank, float oldProgress, float currentProgress);
    void PlayRankUpAnimation();

private:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kPunch = 0.5f;
    static constexpr float kPunchSeconds = 0.5f;

    // Ranks 1, 2 and 3 show none, the middle, the outer two stars; every other rank all three.
    void SelectStarsPattern(const Rank& rank);

    TweenHandle _fill;
};

}  // namespace ma
