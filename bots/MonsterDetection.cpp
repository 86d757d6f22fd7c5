/*
 * Filters trigger contacts down to the bodies of other monsters and remembers the latest arrival;
 * only that one's exit is announced.
 */
#include "bots/MonsterDetection.h"

#include "monster/MonsterController.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"

namespace ma {

MonsterController* MonsterDetection::MonsterOf(const Collider& other) const {
    if (other.isTrigger) return nullptr;
    MonsterController* monster = other.object().GetComponent<MonsterController>();
    return monster && monster != _ownMonster.get() ? monster : nullptr;
}

void MonsterDetection::OnTriggerEnter(Collider& other) {
    MonsterController* monster = MonsterOf(other);
    if (!monster) return;
    _detectedMonstr = monster;
    Detected.Invoke(*monster);
}

void MonsterDetection::OnTriggerExit(Collider& other) {
    MonsterController* monster = MonsterOf(other);
    // If A enters and then B, A's exit is ignored; B's exit raises Left even while A is still
    // inside.
    if (!monster || monster != _detectedMonstr.get()) return;
    // Raised before the reference is cleared, so listeners can still read who left.
    Left.Invoke();
    _detectedMonstr = nullptr;
}

}  // namespace ma
