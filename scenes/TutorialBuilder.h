#pragma once

#include "scenes/TutorialContent.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class JumpTutorial;
class PlayerSmashCollectibleTracker;
class Scene;
class SceneObject;
class TutorialAnimation;
class TutorialPanelPresenter;
class TutorialPanelView;
struct BuiltMonster;
struct GameContent;

// Everything BuildTutorial reads.
struct TutorialSetup {
    TutorialContent settings;
    // The location is played for the tutorial mode: the tutorial is not completed yet.
    bool forTutorial = false;
};

TutorialSetup TutorialSetupFrom(const GameContent& content);

// The tutorial's hints in a location played for the tutorial: the character with its cloud and
// the hint timer, the long-bite tracker with the player's eating trigger, the looping tap hint
// and the jump hint on the joystick's area. All empty in any other match.
struct BuiltTutorial {
    TutorialPanelPresenter* presenter = nullptr;
    TutorialPanelView* view = nullptr;
    CustomTimer::Timer* hintTimer = nullptr;
    PlayerSmashCollectibleTracker* tracker = nullptr;
    TutorialAnimation* tap = nullptr;
    JumpTutorial* jump = nullptr;
    SceneObject* jumpHint = nullptr;
};

// Call inside an Engine::LifecycleHold, after the player; `joystickArea` is the screen area the
// finger steers on. WireLocation binds the hints to the match.
BuiltTutorial BuildTutorial(Scene& scene, const TutorialSetup& setup, SceneObject& canvas,
                            SceneObject& joystickArea, const BuiltMonster& player);

}  // namespace ma
