#pragma once

#include "collectibles/DestroyableObjectBehaviour.h"
#include "foundations/IObjectPoolNotifier.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class Collider;

// A small prop or car that shrinks to nothing. Repaired when its pool takes it back.
class DestroyableToZeroScale : public DestroyableObjectBehaviour, public IObjectPoolNotifier {
public:
    // Seconds between Destroy and the start of the shrink.
    float _destroyDelay = 0.0f;
    bool _destroyOnStart = false;

    float DestroyDelay() const { return _destroyDelay; }
    void SetDestroyDelay(float delay) { _destroyDelay = delay; }

    // The collider goes at once; Destroyed follows when the shrink ends.
    void Destroy() override;
    void Repair() override;

    void OnEnqueuedToPool() override;
    void OnCreatedOrDequeuedFromPool(bool created) override;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Ref<Collider> _collider;
    Vector3 _startScale;
    // World position.
    Vector3 _startPosition;
};

}  // namespace ma
