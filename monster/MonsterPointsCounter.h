#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

struct Level;
class MonsterController;
class MonsterLevelController;
class PointsCollectible;
class PointsCollectibleInfo;

// A monster's points: what it gains by eating and killing, and whether it may do either. Every
// change of the points raises PointsAmountChanged, through which the level follows.
class MonsterPointsCounter : public Component {
public:
    // Share of a killed monster's points that the killer gains.
    float _monsterPointsCollectPercent = 0.5f;
    // Points at the start of a match and after every reset.
    float DefaultPointsAmount = 1.0f;

    CodeEvent<const PointsCollectibleInfo&> Collected;
    // Points gained by eating (bonus included), or the change made by ChangeLevel.
    ConfiguredEvent<float> PointsCollected;
    // Points gained by a kill (bonus not included).
    ConfiguredEvent<float> MonsterPointsCollected;
    ConfiguredEvent<> PointsAmountChanged;

    bool IsAbleToCollect(const PointsCollectible& collectible) const;
    // Against the other monster's counter: strictly more points, compared unrounded.
    bool IsAbleToCollect(const MonsterPointsCounter& other) const;
    // The same against a monster's hub; a monster without a points counter cannot be eaten.
    bool IsAbleToCollect(const MonsterController& monster) const;

    void Collect(const PointsCollectible& collectible);
    void Collect(const PointsCollectibleInfo& info);
    // A kill: `monster` is the victim's counter.
    void Collect(const MonsterPointsCounter& monster);

    // A one-shot bonus for the next eating or kill; replaces the pending one. Negative: ignored.
    void AddOnCollect(float value);
    void ChangeLevel(const Level& level);
    void Reset();
    void ActivateCollecting() { _allowCollecting = true; }
    void DeactivateCollecting() { _allowCollecting = false; }

    float PointsAmount() const { return _currentPointsAmount; }
    // The kind eaten last (kills leave it alone); a run-time kind stays alive while it is.
    const PointsCollectibleInfo* LastCollected() const { return _lastCollected.get(); }
    MonsterLevelController* LevelController() const { return _levelController.get(); }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    int CurrentLevelIndex() const;
    float Multiplier(const PointsCollectibleInfo& info) const;

    Ref<MonsterLevelController> _levelController;
    float _currentPointsAmount = 1.0f;
    float _addOnCollectAmount = 0.0f;
    bool _allowCollecting = true;
    Ref<const PointsCollectibleInfo> _lastCollected;
    std::shared_ptr<const PointsCollectibleInfo> _lastCollectedOwned;
};

}  // namespace ma
