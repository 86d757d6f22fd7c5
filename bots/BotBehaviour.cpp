/*
 * Steers a bot by calling Move on one active strategy per frame; a null strategy means the bot
 * stands, and the target code reads it that way too. Starting, stopping, respawning and killing
 * the player switch that strategy directly. Detection takes another path: it stores a target and
 * listens to the bot's own points, and the next change of those points picks chase or flight.
 * Losing the target, by distance or death, removes those listeners and returns a moving bot to its
 * patrol.
 */
#include "bots/BotBehaviour.h"

#include "bots/MonsterDetection.h"
#include "bots/Movable.h"
#include "bots/MovableViaTarget.h"
#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MoveHandler.h"
#include "monster/PlayerController.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "progression/UpgradeSO.h"

namespace ma {

void BotBehaviour::OnCreate() {
    ExpectConfigured();
    // The patrol gets its mover once, here; the chase and flight strategies get theirs at each
    // choice, together with the target.
    Movable* patrol = _patrolMoving.get();
    MoveHandler* mover = _monsterMove.get();
    if (patrol && mover) patrol->Init(*mover);
}

// The monster's hub is created after this brain (it sits below it), so its killer is looked up
// on the monster's object rather than through the hub.
MonsterKiller* BotBehaviour::Killer() const {
    const ma::MonsterController* monster = _monsterController.get();
    return monster ? monster->object().GetComponent<MonsterKiller>() : nullptr;
}

void BotBehaviour::OnEnable() {
    if (MonsterKiller* killer = Killer()) {
        killer->Killed.AddListener<&BotBehaviour::OnMonsterKilled>(*this);
    }
    if (MonsterDetection* detection = _monsterDetection.get()) {
        detection->Detected.AddListener<&BotBehaviour::OnMonsterDetected>(*this);
        detection->Left.AddListener<&BotBehaviour::OnMonsterLeft>(*this);
    }
}

// Mirrors OnEnable, so that disabling and enabling again leaves each handler registered once.
void BotBehaviour::OnDisable() {
    if (MonsterKiller* killer = Killer()) {
        killer->Killed.RemoveListener<&BotBehaviour::OnMonsterKilled>(*this);
    }
    if (MonsterDetection* detection = _monsterDetection.get()) {
        detection->Detected.RemoveListener<&BotBehaviour::OnMonsterDetected>(*this);
        detection->Left.RemoveListener<&BotBehaviour::OnMonsterLeft>(*this);
    }
}

void BotBehaviour::OnFrame() {
    // Without a strategy the mover keeps its last direction.
    if (Movable* movable = _activeMovable.get()) movable->Move();
}

// Needed besides clearing the strategy: OnFrame then writes no direction, and the last one would
// carry the bot on.
void BotBehaviour::StopMover() {
    if (MoveHandler* mover = _monsterMove.get()) mover->MovementDirection = Vector3::zero();
}

// Also ends a celebration, so MoveStarted fires then as well, although the celebration's pause
// does not invoke MoveEnded.
void BotBehaviour::StartMoving() {
    _activeMovable = _patrolMoving;
    MoveStarted.Invoke();
}

void BotBehaviour::StopMoving() {
    _activeMovable = nullptr;
    StopMover();
    MoveEnded.Invoke();
}

void BotBehaviour::Die() {
    if (SceneObject* parent = _parentObject.get()) parent->SetActive(false);
}

void BotBehaviour::OnRespawn() {
    // The target goes first, so a change of points during OnSpawn cannot choose a strategy against
    // the old target.
    ReleaseTarget();
    if (ma::MonsterController* monster = _monsterController.get()) monster->OnSpawn();
    if (SceneObject* parent = _parentObject.get()) parent->SetActive(true);
    _activeMovable = _patrolMoving;
    MoveStarted.Invoke();
}

void BotBehaviour::PowerUpgrade() {
    ma::MonsterController* monster = _monsterController.get();
    MonsterPointsCounter* counter = monster ? monster->PointsCounter() : nullptr;
    if (!counter || !_powerUpgrade) return;
    // The new default has to be in place before Reset, which brings the points back to it.
    counter->DefaultPointsAmount = engine().random().Range(1.0f, _powerUpgrade->Value());
    counter->Reset();
}

void BotBehaviour::OnMonsterKilled(ma::MonsterController& monster) {
    // Killing another bot does not interrupt the current strategy.
    if (!IsPlayer(monster)) return;
    engine().log().Info(object().name() + " killed player!");
    if (ma::MonsterController* own = _monsterController.get()) own->Fun();
    _activeMovable = nullptr;
    StopMover();
    // Scheduled calls end with this component, so `this` is alive whenever the call runs.
    Schedule(kCelebrationSeconds, [this] { StartMoving(); });
}

void BotBehaviour::OnMonsterDetected(ma::MonsterController& monster) {
    // A new target replaces the old one, listeners and all.
    ReleaseTarget();
    ma::MonsterController* own = _monsterController.get();
    // The listener sits on the bot's own counter, so a change in the target's points alone brings
    // no new choice.
    if (MonsterPointsCounter* counter = own ? own->PointsCounter() : nullptr) {
        counter->PointsAmountChanged.AddListener<&BotBehaviour::ChooseMovableViaTargetPointsAmount>(
            *this);
    }
    monster.Died.AddListener<&BotBehaviour::OnTargetDied>(*this);
    _target = monster;
}

// A bot that stands (before the start, stopped, celebrating) is not set going by its target: it
// takes its target up again with its next change of points once it is under way.
bool BotBehaviour::IsUnderWay() const {
    return _activeMovable.get() != nullptr;
}

void BotBehaviour::ChooseMovableViaTargetPointsAmount() {
    if (!IsUnderWay()) return;
    ma::MonsterController* target = _target.get();
    ma::MonsterController* own = _monsterController.get();
    const MonsterPointsCounter* targetCounter = target ? target->PointsCounter() : nullptr;
    const MonsterPointsCounter* ownCounter = own ? own->PointsCounter() : nullptr;
    MoveHandler* mover = _monsterMove.get();
    if (!targetCounter || !ownCounter || !mover) return;
    // With 30 points of its own, the bot chases a target with 29 and flees one with 30 or 31.
    MovableViaTarget* chosen = targetCounter->PointsAmount() < ownCounter->PointsAmount()
                                   ? _towardTargetMoving.get()
                                   : _awayFromTargetMoving.get();
    if (!chosen) return;
    // Initialised before it becomes active, so that its first Move already has this mover and
    // target.
    chosen->Init(*mover, target->transform());
    _activeMovable = chosen;
}

void BotBehaviour::ReleaseTarget() {
    ma::MonsterController* own = _monsterController.get();
    if (MonsterPointsCounter* counter = own ? own->PointsCounter() : nullptr) {
        counter->PointsAmountChanged
            .RemoveListener<&BotBehaviour::ChooseMovableViaTargetPointsAmount>(*this);
    }
    // The stored target is the way back to its Died event; clearing it before this step would
    // leave the listener on the old target.
    if (ma::MonsterController* target = _target.get()) {
        target->Died.RemoveListener<&BotBehaviour::OnTargetDied>(*this);
    }
    _target = nullptr;
}

void BotBehaviour::OnMonsterLeft() {
    ReleaseTarget();
    if (IsUnderWay()) _activeMovable = _patrolMoving;
}

// A dead target is handled like one that walked away.
void BotBehaviour::OnTargetDied() {
    OnMonsterLeft();
}

RoutineHandle BotBehaviour::SetActiveMovableSmoothly(Movable& movable, float delay) {
    return StartRoutine(ActivateAfter(&movable, delay));
}

// The Ref is taken by value, so the coroutine keeps its own copy across the wait; a reference
// parameter could dangle once the caller has returned.
Routine BotBehaviour::ActivateAfter(Ref<Movable> movable, float delay) {
    co_await WaitSeconds(delay);
    _activeMovable = movable;
}

}  // namespace ma
