#pragma once

namespace ma {

class MonsterModel;
class MonsterModelsCollection;

// What the skin pickers count as complete: a progress of at least 100 percent.
bool IsComplete(const MonsterModel& model);

// The menu's pickers give the starting skin 100 points whenever it is not complete, so a new
// player wears a skin of their own.
void CompleteStartingSkin(MonsterModelsCollection& models);

}  // namespace ma
