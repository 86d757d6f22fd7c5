/*
 * Compares the number of complete skins with the count kept from the previous check, reports a
 * change by skin index, and then keeps the new count.
 */
#include "progression/UnlockedSkinChecker.h"

#include "foundations/IntValue.h"
#include "progression/MonsterModelsCollection.h"

namespace ma {

namespace {
constexpr float kCheckDelaySeconds = 0.1f;
}  // namespace

void UnlockedSkinChecker::OnFirstFrame() {
    Schedule(kCheckDelaySeconds, [this] { Check(); });
}

void UnlockedSkinChecker::Check() {
    if (!_unlockedAmount || !_modelsCollection) return;
    int unlocked = 0;
    for (const MonsterModel& model : _modelsCollection->Models()) {
        if (model.GetUnlockProgress() >= 100.0f) ++unlocked;
    }
    // A kept count of 0 means no check has run yet, so the lowest recorded is 1.
    if (unlocked == 0) unlocked = 1;
    if (_unlockedAmount->Value() > 0 && _unlockedAmount->Value() != unlocked) {
        // Takes skins as completed in catalogue order: 4 complete ones report index 3.
        SkinUnlocked.Invoke(unlocked - 1);
    }
    _unlockedAmount->SetValue(unlocked);
}

}  // namespace ma
