#include "scenes/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "collectibles/PointsCollectible.h"
#include "monster/JumpPunch.h"
#include "monster/MonsterController.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"

namespace ma {

namespace {

// How far the finger looks, in metres of the map, measured from the monster's own size.
constexpr float kDangerMetres = 9.0f;
constexpr float kPreyMetres = 30.0f;
// Walls the monster would be pinned against while it flees.
constexpr float kWallMetres = 6.0f;
constexpr float kRoamRadiansPerSecond = 0.35f;
// Meals are weighed by points over (distance + this), so a near bite beats a far feast.
constexpr float kReachMetres = 4.0f;
// The food list is read again this often: scattered mutagens and rebuilt houses come and go.
constexpr int kFramesPerFoodLook = 100;

Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

float Size(const MonsterController& monster) {
    return std::max(monster.transform().localScale().x, 1.0f);
}

bool Alive(const MonsterController& monster) {
    return monster.object().activeInHierarchy();
}

float PointsOf(const MonsterController& monster) {
    const MonsterPointsCounter* counter = monster.PointsCounter();
    return counter ? counter->PointsAmount() : 0.0f;
}

}  // namespace

void Autopilot::Look() {
    scene_ = &engine_.activeScene();
    const PlayerController* player = engine_.FindComponent<PlayerController>(true);
    player_ = player ? player->MonsterController() : nullptr;
    move_ = nullptr;
    punch_ = nullptr;
    others_.clear();
    food_.clear();
    if (!player_) return;
    move_ = player_->object().GetComponentInChildren<MonsterMove>(true);
    punch_ = player_->object().GetComponentInChildren<JumpPunch>(true);
    for (MonsterController* monster : engine_.FindComponents<MonsterController>(true)) {
        if (monster != player_.get()) others_.emplace_back(monster);
    }
}

Vector3 Autopilot::ChooseDirection(const MonsterController& player) {
    const Vector3 here = Flat(player.transform().position());
    const float size = Size(player);
    const MonsterPointsCounter* counter = player.PointsCounter();
    if (!counter) return Vector3::zero();

    Vector3 away = Vector3::zero();
    const MonsterController* prey = nullptr;
    float bestMeal = 0.0f;
    for (const Ref<MonsterController>& ref : others_) {
        const MonsterController* other = ref.get();
        if (!other || !Alive(*other)) continue;
        const Vector3 offset = Flat(other->transform().position()) - here;
        const float distance = offset.magnitude();
        const MonsterPointsCounter* theirs = other->PointsCounter();
        if (theirs && theirs->IsAbleToCollect(player)) {
            const float reach = kDangerMetres * std::max(size, Size(*other));
            if (distance < reach) away = away - offset.normalized() * (reach - distance);
        } else if (counter->IsAbleToCollect(*other) && distance < kPreyMetres * size) {
            const float meal = PointsOf(*other) / (distance + kReachMetres * size);
            if (meal > bestMeal) bestMeal = meal, prey = other;
        }
    }
    if (away.sqrMagnitude() > 0.0f) {
        // Fleeing into a wall ends the same way as standing still: the walls push back.
        if (const MonsterMove* move = move_.get()) {
            if (here.x - move->_minX < kWallMetres) away.x += kWallMetres;
            if (move->_maxX - here.x < kWallMetres) away.x -= kWallMetres;
            if (here.z - move->_minZ < kWallMetres) away.z += kWallMetres;
            if (move->_maxZ - here.z < kWallMetres) away.z -= kWallMetres;
        }
        return away.normalized();
    }

    Vector3 target = prey ? Flat(prey->transform().position()) : here;
    for (const Ref<PointsCollectible>& ref : food_) {
        const PointsCollectible* food = ref.get();
        if (!food || !food->object().activeInHierarchy() || food->IsDestroyed()) continue;
        const PointsCollectibleInfo* info = food->CollectibleInfo();
        const Vector3 at = Flat(food->transform().position());
        const float distance = (at - here).magnitude();
        const float meal = (info ? info->Points() : 0.0f) / (distance + kReachMetres * size);
        // The cheap measures first: most of a big city is no better than the meal in hand.
        if (meal > bestMeal && counter->IsAbleToCollect(*food)) bestMeal = meal, target = at;
    }
    if (bestMeal > 0.0f) return (target - here).normalized();
    return Vector3{std::cos(roamAngle_), 0.0f, std::sin(roamAngle_)};
}

bool Autopilot::WantsJumpPunch(const MonsterController& player) const {
    const JumpPunch* punch = punch_.get();
    const MonsterPointsCounter* counter = player.PointsCounter();
    if (!punch || !counter || sincePunch_ < kPunchCooldownSeconds) return false;
    const Vector3 here = Flat(player.transform().position());
    const float radius = punch->Radius();
    int meals = 0;
    for (const Ref<PointsCollectible>& ref : food_) {
        const PointsCollectible* food = ref.get();
        if (!food || !food->object().activeInHierarchy() || food->IsDestroyed()) continue;
        if ((Flat(food->transform().position()) - here).magnitude() > radius) continue;
        if (counter->IsAbleToCollect(*food) && ++meals >= kPunchMeals) return true;
    }
    return false;
}

void Autopilot::BeforeFrame(float frameSeconds) {
    Input& input = engine_.input();
    const Screen& screen = engine_.screen();
    const Vector2 centre{static_cast<float>(screen.width()) * 0.5f,
                         static_cast<float>(screen.height()) * 0.5f};
    roamAngle_ += kRoamRadiansPerSecond * frameSeconds;
    sincePunch_ += frameSeconds * engine_.time().timeScale();
    if (scene_ != &engine_.activeScene() || !player_) {
        Look();
        // A touch held over from another scene is no touch of this one's: lift and land again.
        if (player_ && pressed_) {
            input.Release();
            pressed_ = false;
            ++frame_;
            return;
        }
    }
    if (frame_ % kFramesPerFoodLook == 0 && player_) {
        food_.clear();
        for (PointsCollectible* food : engine_.FindComponents<PointsCollectible>(true)) {
            food_.emplace_back(food);
        }
    }
    const MonsterController* player = player_.get();
    const bool playing = player && Alive(*player) && engine_.time().timeScale() > 0.0f;
    if (!pressed_) {
        // A new touch: the floating joystick starts where the finger lands.
        input.Press(centre);
        pressed_ = true;
        ++frame_;
        return;
    }
    if (playing && frame_ % kFramesPerDecision == 0) {
        direction_ = ChooseDirection(*player);
        if (WantsJumpPunch(*player)) {
            // The lift of the finger launches the punch; the next frame touches down again.
            input.Release();
            pressed_ = false;
            sincePunch_ = 0.0f;
            ++frame_;
            return;
        }
    }
    ++frame_;
    input.MovePointer(
        {centre.x + kDragPixels * direction_.x, centre.y + kDragPixels * direction_.z});
}

}  // namespace ma
