/*
 * Turns a level index into a fraction of the table, for example index 3 of last index 12 into
 * 0.25.
 */
#include "monster/LevelFraction.h"

#include "monster/MonsterLevelController.h"
#include "platform/Numbers.h"

namespace ma {

float LevelFraction(const MonsterLevelController& levelController) {
    const int last = levelController.LastLevelIndex();
    // Keeps a table with one row or none from dividing by zero.
    if (last <= 0) return 0.0f;
    return Clamp01(static_cast<float>(levelController.CurrentLevelIndex()) /
                   static_cast<float>(last));
}

}  // namespace ma
