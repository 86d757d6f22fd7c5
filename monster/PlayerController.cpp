/*
 * Connects one monster, held in _monsterController, to the player's input and progress. OnCreate
 * ties the jump punch to PlayerMove's FingerDropped, and OnFirstFrame ties the vibration to level
 * changes and kills. ComfirmUpgrades and Win act when called directly. The monster is fetched anew
 * through its Ref in each method, and a missing monster turns that part into a no-op.
 */
#include "monster/PlayerController.h"

#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerMove.h"
#include "monster/PowerUpgrade.h"
#include "platform/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "progression/UpgradeSO.h"

namespace ma {

bool IsPlayer(const MonsterController& monster) {
    // Only the direct parent is looked at: a monster without a parent, or with the component
    // further up, does not count.
    const Transform* parent = monster.transform().parent();
    return parent && parent->object().GetComponent<PlayerController>();
}

void PlayerController::OnCreate() {
    // Comes first because _enableJumpPunch is read below; inside AddComponent it would still have
    // its default of true.
    ExpectConfigured();
    _playerMove = object().GetComponent<PlayerMove>();
    if (PlayerMove* move = _playerMove.get(); move && _enableJumpPunch) {
        move->FingerDropped.AddListener<&PlayerController::JumpPunch>(*this);
    }
}

void PlayerController::OnFirstFrame() {
    ma::MonsterController* monster = _monsterController.get();
    if (!monster) return;
    if (MonsterLevelController* level = monster->LevelController()) {
        level->LevelChanged.AddListener<&PlayerController::Vibrate>(*this);
    }
    if (MonsterKiller* killer = monster->MonsterKiller()) {
        killer->Killed.AddListener<&PlayerController::Vibrate>(*this);
    }
}

void PlayerController::Vibrate() {
    const DateTime now = engine().clock().Now();
    // With a delay of 0.5, a request 0.3 s after the last vibration is dropped without moving
    // _lastVibrateTime, so one at 0.5 s passes. The initial MinValue lets the first request
    // through.
    if ((now - _lastVibrateTime).TotalSeconds() < static_cast<double>(_vibrationDelay)) return;
    engine().device().Vibrate(_collectPointsVibrationLength);
    _lastVibrateTime = now;
}

void PlayerController::ComfirmUpgrades() {
    ma::MonsterController* monster = _monsterController.get();
    MonsterPointsCounter* counter = monster ? monster->PointsCounter() : nullptr;
    if (const PowerUpgrade* power = _powerUpgrade.get(); power && counter) {
        // The new default is stored before Reset, so that a reset reading it starts from the
        // upgraded amount.
        counter->DefaultPointsAmount = power->PointsAmount();
        counter->Reset();
    }
    if (PlayerMove* move = _playerMove.get(); move && _moveSpeedUpgrade) {
        move->AddSpeed(_moveSpeedUpgrade->Value());
    }
}

void PlayerController::JumpPunch() {
    // Tested here as well as in OnCreate, so clearing the flag later also stops the punch.
    if (!_enableJumpPunch) return;
    if (ma::MonsterController* monster = _monsterController.get()) monster->MakeJumpPunch();
}

void PlayerController::Win() {
    ma::MonsterController* monster = _monsterController.get();
    if (!monster) return;
    monster->Fun();
    TweenLocalRotation(monster->transform(), _winRotation, kWinTurnSeconds);
}

}  // namespace ma
