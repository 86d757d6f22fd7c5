#pragma once

#include "scenes/GameModesContent.h"

namespace ma {

class GameEvent;
class GameModesCollection;
class LevelAnalyticMaster;
class LoadingProgressView;
class PlayerDestroyProgress;
class PlayerSkinsInfo;
class RecordPresenter;
class RecordsManager;
class Scene;
class SceneObject;
class Text;
struct BuiltMonster;
struct GameContent;

// Everything BuildGameMode reads.
struct GameModeSetup {
    GameModesCollection* modes = nullptr;
    PlayerSkinsInfo* skinsInfo = nullptr;
    // The rules of the mode that is picked as the location is built.
    GameModeRules rules;
    // Raised when a destruction match's goal is met.
    GameEvent* destructionGoal = nullptr;
};

GameModeSetup GameModeSetupFrom(const GameContent& content);

// The picked mode's part of a location.
struct BuiltGameMode {
    LevelAnalyticMaster* analytics = nullptr;
    RecordsManager* records = nullptr;
    // The display of the mode's record: the arena's kills, the classic points or the share
    // destroyed, as the mode's rules say.
    RecordPresenter* record = nullptr;
    Text* recordText = nullptr;
    // In destruction matches only: the goal and its bar on the canvas.
    PlayerDestroyProgress* destroyGoal = nullptr;
    LoadingProgressView* destroyBar = nullptr;
};

// Call inside an Engine::LifecycleHold, after the player. The match analytics with the records,
// the record display under `recordParent` (a window of the match's end) and, in a destruction
// match, the goal with its bar on the canvas.
BuiltGameMode BuildGameMode(Scene& scene, const GameModeSetup& setup, SceneObject& canvas,
                            SceneObject& recordParent, const BuiltMonster& player);

}  // namespace ma
