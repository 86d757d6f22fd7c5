#pragma once

#include "platform/Component.h"

namespace ma {

class SceneObject;

// A pool that hands out reusable scene objects and takes them back.
class ObjectPoolBehaviour : public Component {
public:
    // An object that is active and ready for use; nullptr only when the pool is misconfigured
    // so that it cannot make one.
    virtual SceneObject* GetObject() = 0;
    virtual void ReturnObject(SceneObject& object) = 0;
};

}  // namespace ma
