#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace ma {

class MonsterController;
class MonsterDetection;
class MonsterKiller;
class MoveHandler;
class Movable;
class MovableViaTarget;
class SceneObject;
class UpgradeSO;

// The brain of a bot: a monster steered by a movement strategy instead of a finger. It runs its
// active strategy every frame, starts and stops the bot, takes it out of play at its death and
// back in at its respawn, celebrates a second after killing the player, and draws the bot's
// starting points from the power upgrade.
//
// The target operations chase a smaller monster and flee a bigger one. They run only for a bot
// given a detection volume: its Detected and Left drive them. They steer only a bot under way:
// one that stands keeps standing.
class BotBehaviour : public Component {
public:
    // Inactive while the bot is dead.
    Ref<SceneObject> _parentObject;
    Ref<ma::MonsterController> _monsterController;
    // The mover whose direction the strategies write.
    Ref<MoveHandler> _monsterMove;
    Ref<Movable> _patrolMoving;
    Ref<MovableViaTarget> _awayFromTargetMoving;
    Ref<MovableViaTarget> _towardTargetMoving;
    // Its value bounds the bot's starting points.
    UpgradeSO* _powerUpgrade = nullptr;
    // None: the bot only patrols.
    Ref<MonsterDetection> _monsterDetection;

    ConfiguredEvent<> MoveStarted;
    ConfiguredEvent<> MoveEnded;

    ma::MonsterController* MonsterController() const { return _monsterController.get(); }
    Movable* ActiveMovable() const { return _activeMovable.get(); }
    ma::MonsterController* Target() const { return _target.get(); }

    void StartMoving();
    // Stands the bot still.
    void StopMoving();
    void Die();
    // Back in play with the default points, patrolling. Called by the roster's respawn.
    void OnRespawn();
    // A new default between 1 and the power upgrade's value, both included, and the points
    // reset to it.
    void PowerUpgrade();
    // The bot's monster has killed `monster`.
    void OnMonsterKilled(ma::MonsterController& monster);

    // The target operations. The first choice of a strategy comes with the bot's next change of
    // points.
    void OnMonsterDetected(ma::MonsterController& monster);
    // Toward a target with fewer points, away from one with as many or more.
    void ChooseMovableViaTargetPointsAmount();
    // Back to patrolling, if under way.
    void OnMonsterLeft();
    void OnTargetDied();
    // `movable` becomes the active strategy after `delay` seconds of game time.
    RoutineHandle SetActiveMovableSmoothly(Movable& movable, float delay);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    static constexpr float kCelebrationSeconds = 1.0f;

    MonsterKiller* Killer() const;
    bool IsUnderWay() const;
    void StopMover();
    // Drops the target and the listeners it came with.
    void ReleaseTarget();
    Routine ActivateAfter(Ref<Movable> movable, float delay);

    Ref<Movable> _activeMovable;
    Ref<ma::MonsterController> _target;
};

}  // namespace ma
