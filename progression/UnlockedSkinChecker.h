#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace ma {

class IntValue;
class MonsterModelsCollection;

// Notices in the menu that a skin was completed since the menu was last shown: the first check
// of the run only records the count of complete skins; a later one that finds more reports the
// newest one's index.
class UnlockedSkinChecker : public Component {
public:
    // (index of the newly unlocked skin)
    CodeEvent<int> SkinUnlocked;

    // The count seen last time; lives as long as the run, not persisted.
    IntValue* _unlockedAmount = nullptr;
    MonsterModelsCollection* _modelsCollection = nullptr;

    void Check();

    void OnFirstFrame() override;
};

}  // namespace ma
