/*
 * Scans the roster for the top scorer on each Present and moves the crown only when the leader
 * changes.
 */
#include "match/LeaderPresenter.h"

#include "match/CrownPresenter.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"

namespace ma {

void LeaderPresenter::Init(const std::vector<MonsterController*>& monsters) {
    _monsters.assign(monsters.begin(), monsters.end());
    // Forgetting the leader makes the next Present place the crown afresh.
    _currentLeader = nullptr;
}

void LeaderPresenter::Present() {
    MonsterPointsCounter* leader = nullptr;
    for (const Ref<MonsterController>& monster : _monsters) {
        const MonsterController* m = monster.get();
        MonsterPointsCounter* counter = m ? m->PointsCounter() : nullptr;
        // With points 5, 7, 7 the third monster leads, because an equal score replaces the earlier
        // one.
        if (counter && (!leader || counter->PointsAmount() >= leader->PointsAmount())) {
            leader = counter;
        }
    }
    // SetTarget zeroes the crown's scale, so an unchanged leader must not reach it.
    if (!leader || leader == _currentLeader.get()) return;
    if (CrownPresenter* crown = _currentLeaderCrownPresenter.get()) {
        crown->SetTarget(leader->transform());
        crown->Present();
    }
    _currentLeader = leader;
}

}  // namespace ma
