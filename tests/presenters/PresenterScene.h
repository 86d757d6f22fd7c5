#pragma once

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma {

// A scene for presenter tests. Objects are assembled under a lifecycle hold (as a scene builder
// does), so configured fields are set before creation runs; frames are 0.02 s long.
class PresenterScene : public ::testing::Test {
protected:
    PresenterScene() {}

    SceneObject& Object(const char* name, SceneObject* parent = nullptr) {
        return scene.CreateObject(name, parent);
    }
    void Frames(int count) { engine.Frames(count); }
    void Pause() { engine.time().SetTimeScale(0.0f); }

    test::TestEngine engine;
    Scene& scene = engine.CreateScene("presenters");
};

}  // namespace ma
