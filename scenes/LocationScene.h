#pragma once

#include "scenes/GameContent.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class CollectedPointsPresenter;
class ColorPresenter;
class GameConditionReporter;
class GamePause;
class LevelBeginTimer;
class LevelManager;
class MonsterController;
class MonsterPointsCounter;
class NickNamePresenter;
class PauseAlertView;
class PlayerController;
class PointsAmountOutput;
class Scene;

// The objects of a location that the match wiring binds.
struct LocationObjects {
    GameConditionReporter* reporter = nullptr;
    LevelBeginTimer* levelBeginTimer = nullptr;
    GamePause* gamePause = nullptr;
    LevelManager* levelManager = nullptr;
    CustomTimer::Timer* matchTimer = nullptr;
    CustomTimer::Timer* resumeTimer = nullptr;
    PauseAlertView* pauseAlert = nullptr;
    PlayerController* player = nullptr;
    MonsterController* playerMonster = nullptr;
    // The hub finds its parts only at creation, so the wiring takes them from the builder.
    MonsterPointsCounter* playerPoints = nullptr;
    PointsAmountOutput* playerPointsDisplay = nullptr;
    CollectedPointsPresenter* playerBites = nullptr;
    NickNamePresenter* playerNickname = nullptr;
    ColorPresenter* playerColorMark = nullptr;
};

// Builds a location: the match flow, the player at the spawn, the props of the layout, the
// camera and the HUD, then wires the match (WireLocation).
void BuildLocationScene(Scene& scene, const GameContent& content, const LocationLayout& layout);

}  // namespace ma
