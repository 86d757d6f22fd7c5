#pragma once

#include "foundations/GameEventRaiser.h"
#include "platform/Vector3.h"

namespace ma {

// Raises a point channel: the arguments hold a copy of the point taken at the raise.
class Vector3GameEventRaiser : public GameEventRaiser {
public:
    using GameEventRaiser::Raise;
    void Raise(Vector3 point);
};

}  // namespace ma
