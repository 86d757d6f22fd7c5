#include "platform/camera/DollyCart.h"

#include "platform/GameTime.h"
#include "platform/Transform.h"
#include "platform/camera/DollyTrack.h"

namespace ma {

void DollyCart::SetCartPosition(float distance) {
    const DollyTrack* track = path.get();
    if (!track) return;
    position = track->StandardizeDistance(distance);
    transform().SetPosition(track->EvaluatePosition(position));
    transform().SetRotation(track->EvaluateOrientation(position));
}

void DollyCart::OnFrame() {
    SetCartPosition(position + speed * time().deltaTime());
}

}  // namespace ma
