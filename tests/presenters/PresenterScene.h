#pragma once

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/Printers.h"

namespace ma {

// A scene for presenter tests. Objects are assembled under a lifecycle hold (as a scene builder
// does), so configured fields are set before creation runs; frames are 0.02 s long.
class PresenterScene : public ::testing::Test {
protected:
    PresenterScene() { engine.log().SetConsole(false); }

    SceneObject& Object(const char* name, SceneObject* parent = nullptr) {
        return scene.CreateObject(name, parent);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }
    void Pause() { engine.time().SetTimeScale(0.0f); }

    Engine engine;
    Scene& scene = engine.CreateScene("presenters");
};

}  // namespace ma
