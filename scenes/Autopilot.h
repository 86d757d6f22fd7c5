#pragma once

#include <vector>

#include "platform/Object.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace ma {

class Engine;
class JumpPunch;
class MonsterController;
class MonsterMove;
class PointsCollectible;
class Scene;

// A finger for headless play, steering only through the pointer as a player's finger would:
// it presses at the screen's centre and drags toward where the player's monster should go.
// Every few frames it looks at the map: away from monsters that could eat the player's, else
// toward the best meal (a smaller monster or a collectible it can eat, by points over distance),
// else on a slow roaming circle. When enough food lies within the jump punch's reach it lifts
// the finger for a frame, which launches the punch, and presses again.
class Autopilot {
public:
    explicit Autopilot(Engine& engine) : engine_(engine) {}
    // Sets the pointer the next frame will read.
    void BeforeFrame(float frameSeconds);

private:
    // What the finger knows of the scene it plays; found again when the scene changes.
    void Look();
    Vector3 ChooseDirection(const MonsterController& player);
    bool WantsJumpPunch(const MonsterController& player) const;

    static constexpr float kDragPixels = 120.0f;
    static constexpr int kFramesPerDecision = 5;
    static constexpr float kPunchCooldownSeconds = 3.0f;
    static constexpr int kPunchMeals = 3;

    Engine& engine_;
    const Scene* scene_ = nullptr;
    Ref<MonsterController> player_;
    Ref<MonsterMove> move_;
    Ref<JumpPunch> punch_;
    std::vector<Ref<MonsterController>> others_;
    std::vector<Ref<PointsCollectible>> food_;
    bool pressed_ = false;
    int frame_ = 0;
    float roamAngle_ = 0.0f;
    float sincePunch_ = 0.0f;
    Vector3 direction_ = Vector3::zero();
};

}  // namespace ma
