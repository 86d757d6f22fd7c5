#pragma once

namespace ma {

// Implemented by components on pooled objects (alongside Component) to hear the pool.
class IObjectPoolNotifier {
public:
    virtual ~IObjectPoolNotifier() = default;

    // The object is being taken back; it is still active during the call.
    virtual void OnEnqueuedToPool() = 0;
    // The object is being handed out; `created` tells whether it was made just now.
    virtual void OnCreatedOrDequeuedFromPool(bool created) = 0;
};

}  // namespace ma
