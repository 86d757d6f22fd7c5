#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace ma {
class Camera;
class MonsterController;
}  // namespace ma

namespace BalanceSystem {

class BotBalancer;

// The bot killer: every 15 to 25 seconds it picks one living bot at random and removes it from
// play if, and only if, that bot is off screen; it stops for good once no more than a set number
// of bots are alive. A bot counts as alive while its balancer's object is active in the
// hierarchy.
class BotKillTimer : public ma::Component {
public:
    // Seconds of game time; the minimum is not above the maximum.
    float _minKillAfterSeconds = 15.0f;
    float _maxKillAfterSeconds = 25.0f;
    int _disableOnMonsterAliveAmount = 2;

    void Init(const std::vector<ma::Ref<BotBalancer>>& botBalancers);
    // Each call starts a kill routine of its own; the handle kept is the last one's.
    void StartKilling();
    // Stops the routine of the kept handle; any other ends at its next step.
    void StopKilling();

    bool AllowKill() const { return _allowKill; }
    // The routine of the kept handle is running.
    bool IsKilling() const { return IsRunning(_killRoutine); }

    void OnCreate() override;

private:
    ma::Routine KillRoutine();
    void End();
    // Outside the camera's viewport in x or y; the depth is not looked at. Without a camera
    // nothing is on screen.
    bool IsOffScreen(const ma::MonsterController& monster) const;

    std::vector<ma::Ref<BotBalancer>> _botBalancers;
    ma::RoutineHandle _killRoutine;
    ma::Ref<ma::Camera> _camera;
    bool _allowKill = false;
};

}  // namespace BalanceSystem
