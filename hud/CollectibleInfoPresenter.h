#pragma once

#include <map>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace ma {

class CollectibleDestroyBarCreator;
class CollectibleDestroyPresenter;
class CollectibleLevelToDestroyView;
class PointsCollectible;
class RectTransform;

// What the player's eating trigger tells the heads-up display: a destroy bar over an object
// that takes time to eat (one bar per object, made at its first slow bite and reused for the
// rest of the scene), and for a second a label over an object too big to eat, with the level
// it needs. One label at a time: a refusal while it shows changes nothing.
class CollectibleInfoPresenter : public Component {
public:
    Ref<CollectibleLevelToDestroyView> _collectibleLevelToDestroyView;
    Ref<CollectibleDestroyBarCreator> _destroyBarCreator;
    // Seconds the label stays.
    float _levelShowDuration = 1.0f;

    void ShowDestroyProgress(PointsCollectible& collectible);
    void ShowLevelToDestroy(PointsCollectible& collectible);

    // The bar of `collectible`, if it ever had one.
    CollectibleDestroyPresenter* DestroyBarOf(const PointsCollectible& collectible) const;
    std::size_t DestroyBars() const { return _destroyVisibleCollectibles.size(); }
    // The object whose label is showing, if any.
    PointsCollectible* LevelLabelTarget() const { return _pointsCollectibleLevel.get(); }

    void OnCreate() override;
    void OnFrame() override;

private:
    Routine ShowLevel();
    bool LabelShowing() const;

    Ref<RectTransform> _selfRect;
    Ref<RectTransform> _collectibleLevelViewRect;
    Ref<PointsCollectible> _pointsCollectibleLevel;
    // Entries are never removed. An entry whose bar or object has gone (a later object may
    // take a destroyed one's address) counts as none.
    std::map<const PointsCollectible*, Ref<CollectibleDestroyPresenter>>
        _destroyVisibleCollectibles;
};

}  // namespace ma
