#pragma once

namespace ma {

// An asynchronous scene load. Its progress rises toward 0.9 while the scene loads; once loaded
// and allowed to activate, the new scene replaces the loaded ones at the end of a frame, and the
// progress becomes 1.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(int buildIndex) : buildIndex_(buildIndex) {}

    bool allowSceneActivation = true;

    int buildIndex() const { return buildIndex_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class Engine;
    int buildIndex_;
    float progress_ = 0.0f;
    double elapsedSeconds_ = 0.0;
    bool done_ = false;
};

}  // namespace ma
