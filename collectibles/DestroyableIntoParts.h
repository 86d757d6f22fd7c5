#pragma once

#include <vector>

#include "collectibles/DestroyableObjectBehaviour.h"
#include "foundations/IObjectPoolNotifier.h"
#include "platform/Object.h"

namespace ma {

class Collider;
class DestroyableObjectPart;
class MeshRenderer;
class Rigidbody;

// A house or large prop that bursts into its pieces: the body goes, the pieces fly off and
// shrink away one by one. Repaired when its pool takes it back. A repair gives the body the
// motion it was made with: a house built kinematic (not pushed around) stays so when it returns.
class DestroyableIntoParts : public DestroyableObjectBehaviour, public IObjectPoolNotifier {
public:
    // Range of the delay before each piece shrinks; kept 0 <= min <= max.
    float _minDestroyPartDelay = 0.5f;
    float _maxDestroyPartDelay = 0.75f;
    float _explosionPower = 1.0f;
    float _explosionRadius = 5.0f;

    // Destroyed follows after _maxDestroyPartDelay, when every piece has begun to shrink.
    void Destroy() override;
    void Repair() override;

    void OnEnqueuedToPool() override;
    void OnCreatedOrDequeuedFromPool(bool created) override;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Ref<Rigidbody> _rigidbody;
    // How the body moved when the house was made: a repair gives that back.
    bool _bodyWasKinematic = false;
    std::vector<Ref<Collider>> _colliders;
    Ref<MeshRenderer> _renderer;
    std::vector<Ref<DestroyableObjectPart>> _parts;
};

}  // namespace ma
