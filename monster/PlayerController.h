#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class MonsterController;
class PlayerMove;
class PowerUpgrade;
class UpgradeSO;

// What makes the player's monster the player's: it sits on the parent object of the monster's
// hub, applies the purchased upgrades, vibrates on level-ups and kills, launches the jump punch
// when the finger is lifted and plays the win pose.
class PlayerController : public Component {
public:
    Ref<ma::MonsterController> _monsterController;
    // Local Euler angles in degrees.
    Vector3 _winRotation;
    // Milliseconds.
    std::int64_t _collectPointsVibrationLength = 15;
    // Wall-clock seconds that must pass between two vibrations.
    float _vibrationDelay = 0.5f;
    Ref<PowerUpgrade> _powerUpgrade;
    // The move-speed upgrade asset.
    UpgradeSO* _moveSpeedUpgrade = nullptr;
    bool _enableJumpPunch = true;

    ma::MonsterController* MonsterController() const { return _monsterController.get(); }

    // The power upgrade, then the move-speed upgrade; each call adds the move speed again.
    void ComfirmUpgrades();
    void JumpPunch();
    void Win();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static constexpr float kWinTurnSeconds = 0.25f;

    // A request that comes too soon after the last vibration is dropped.
    void Vibrate();

    Ref<PlayerMove> _playerMove;
    DateTime _lastVibrateTime = DateTime::MinValue();
};

// The player's monster is the one with a PlayerController on the parent of its transform.
bool IsPlayer(const MonsterController& monster);

}  // namespace ma
