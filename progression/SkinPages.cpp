/*
 * Tests skins for completion and tops up the first one in the catalogue.
 */
#include "progression/SkinPages.h"

namespace ma {

namespace {
constexpr float kCompletePercent = 100.0f;
constexpr float kStartingSkinPoints = 100.0f;
}  // namespace

bool IsComplete(const MonsterModel& model) {
    return model.GetUnlockProgress() >= kCompletePercent;
}

void CompleteStartingSkin(MonsterModelsCollection& models) {
    MonsterModel* starting = models.ModelAt(0);
    // The points come on top of what the skin has; a complete skin gets none.
    if (starting && !IsComplete(*starting)) starting->AddPoints(kStartingSkinPoints);
}

}  // namespace ma
