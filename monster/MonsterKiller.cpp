#include "monster/MonsterKiller.h"

#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace ma {

void MonsterKiller::Init(MonsterPointsCounter& pointsCounter) {
    _pointsCounter = &pointsCounter;
}

void MonsterKiller::OnCollisionEnter(const Collision& collision) {
    SceneObject& otherObject = collision.object();
    MonsterController* other = otherObject.GetComponent<MonsterController>();
    MonsterPointsCounter* own = _pointsCounter.get();
    if (!other || !own) return;
    const MonsterPointsCounter* otherCounter = other->PointsCounter();
    if (!otherCounter) return;

    // Monsters that look equally strong bounce off each other; each side pushes the other on its
    // own report.
    if (RoundToInt(own->PointsAmount()) == RoundToInt(otherCounter->PointsAmount())) {
        Rigidbody* body =
            collision.rigidbody ? collision.rigidbody : otherObject.GetComponent<Rigidbody>();
        if (!body) return;
        const Vector3 direction =
            (otherObject.transform().position() - transform().position()).normalized();
        body->AddImpulse(direction * _pushPower);
        return;
    }
    if (!own->IsAbleToCollect(*other)) return;
    // The kill and its points count before the victim dies: a death can end the match (the last
    // bot, or the player), and the end reads the record and the standings at once.
    ++_killedAmount;
    own->Collect(*otherCounter);
    other->Die();
    Killed.Invoke(*other);
}

}  // namespace ma
