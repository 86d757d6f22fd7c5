#pragma once

#include "monster/Level.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class LevelSystem;
class MonsterPointsCounter;

// A monster's level: the last row of the level table whose price its points have reached.
// Once at the last row the level stays there whatever happens to the points.
class MonsterLevelController : public Component {
public:
    LevelSystem* _levelSystem = nullptr;

    // Raised whenever the level index is set; listeners read CurrentLevelIndex or CurrentLevel.
    ConfiguredEvent<> LevelChanged;

    // From here on the level follows the counter's points.
    void Init(MonsterPointsCounter& pointsCounter);

    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int LastLevelIndex() const;
    Level CurrentLevel() const { return GetLevelByIndex(_currentLevelIndex); }
    Level LastLevel() const { return GetLevelByIndex(LastLevelIndex()); }
    // An index outside the table gives an empty row.
    Level GetLevelByIndex(int index) const;
    // 1 at the last level, else how far the points are from the current row's price to the next
    // one's; not clamped.
    float LevelProgress() const;

    void OnCreate() override;

private:
    void OnPointsAmountChanged();

    Ref<MonsterPointsCounter> _pointsCounter;
    int _currentLevelIndex = 0;
};

}  // namespace ma
