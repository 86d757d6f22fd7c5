#include "foundations/Vector3GameEventListener.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

void Vector3GameEventListener::OnEventRaise(const GameEventArgs& args) {
    if (Vector3Raised.wiredCount() + Vector3Raised.addedCount() == 0) return;
    const Vector3* point = args.empty() ? nullptr : std::any_cast<Vector3>(&args.front());
    if (!point) {
        // Wired to a channel that carries no point: skip this listener, the raise goes on.
        engine().log().Error("Vector3GameEventListener on '" + object().name() +
                             "' heard a raise without a Vector3 as its first argument");
        return;
    }
    Vector3Raised.Invoke(*point);
}

}  // namespace ma
