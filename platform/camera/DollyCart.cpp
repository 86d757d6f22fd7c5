/*
 * Advances a cart by speed times frame time and places its object on the track; without a track
 * nothing moves.
 */
#include "platform/camera/DollyCart.h"

#include "platform/GameTime.h"
#include "platform/Transform.h"
#include "platform/camera/DollyTrack.h"

namespace ma {

void DollyCart::SetCartPosition(float distance) {
    const DollyTrack* track = path.get();
    if (!track) return;
    // Storing the standardized distance stops it growing lap after lap: on a loop of 10, 10.5
    // becomes 0.5.
    position = track->StandardizeDistance(distance);
    const DollyTrack::Pose pose = track->EvaluatePose(position, stretch_);
    transform().SetPositionAndRotation(pose.position, pose.rotation);
}

void DollyCart::OnFrame() {
    SetCartPosition(position + speed * time().deltaTime());
}

}  // namespace ma
