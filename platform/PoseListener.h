#pragma once

namespace ma {

class Transform;

// Hears of every write to the world pose or scale of the transform it listens to, whether the
// transform itself or one of its parents was written, and of changes of its object's layer. It
// is told what changed for the listened transform; it must not change the hierarchy.
class PoseListener {
public:
    enum What : unsigned { kPosition = 1, kRotation = 2, kScale = 4, kLayer = 8 };

    virtual void OnPoseWritten(Transform& transform, unsigned what) = 0;

protected:
    ~PoseListener() = default;
};

}  // namespace ma
