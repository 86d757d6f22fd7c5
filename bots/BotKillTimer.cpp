/*
 * Runs a coroutine that waits a random time, collects the living bots and may kill one of them,
 * then repeats. Init supplies the bots and has to come before StartKilling for there to be any to
 * pick. The loop ends through End when killing is disallowed or too few bots remain.
 */
#include "bots/BotKillTimer.h"

#include "bots/BotBalancer.h"
#include "monster/MonsterController.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace BalanceSystem {

void BotKillTimer::OnCreate() {
    _camera = ma::Camera::Main(engine());
}

void BotKillTimer::Init(const std::vector<ma::Ref<BotBalancer>>& botBalancers) {
    _botBalancers = botBalancers;
}

void BotKillTimer::StartKilling() {
    _allowKill = true;
    _killRoutine = StartRoutine(KillRoutine());
}

void BotKillTimer::StopKilling() {
    _allowKill = false;
    StopRoutine(_killRoutine);
}

void BotKillTimer::End() {
    _killRoutine = {};
    _allowKill = false;
}

bool BotKillTimer::IsOffScreen(const ma::MonsterController& monster) const {
    const ma::Camera* camera = _camera.get();
    if (!camera) return true;
    const ma::Vector3 v = camera->WorldToViewportPoint(monster.transform().position());
    // The edges count as on screen: x at 1.0 spares the bot, x at 1.01 does not.
    return v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f;
}

ma::Routine BotKillTimer::KillRoutine() {
    while (true) {
        if (!_allowKill) break;
        const float wait = engine().random().Range(_minKillAfterSeconds, _maxKillAfterSeconds);
        co_await ma::WaitSeconds(wait);
        // Rebuilt after each wait, since bots can die or return meanwhile; no raw pointer is kept
        // across the wait.
        std::vector<BotBalancer*> alive;
        for (const ma::Ref<BotBalancer>& balancer : _botBalancers) {
            BotBalancer* b = balancer.get();
            if (b && b->object().activeInHierarchy()) alive.push_back(b);
        }
        // With a limit of 2, three living bots still allow a kill, while two end the routine. A
        // limit of zero or more also keeps the list below from being empty.
        if (static_cast<int>(alive.size()) <= _disableOnMonsterAliveAmount) break;
        const int pick = engine().random().Range(0, static_cast<int>(alive.size()));
        ma::MonsterController* monster = alive[static_cast<std::size_t>(pick)]->MonsterController();
        // A bot on screen is spared this time, and no other is tried.
        if (monster && IsOffScreen(*monster)) monster->Die();
    }
    End();
}

}  // namespace BalanceSystem
