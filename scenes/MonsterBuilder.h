#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Vector3.h"
#include "scenes/GameContent.h"

namespace ma {

class Animator;
class JumpPunchVFXDirector;
class LevelSystem;
class MonsterController;
class MonsterMove;
class MonsterPointsCounter;
class PlayerController;
class PlayerMove;
class PointsCollectibleInfo;
class PointsCollectiblePicker;
class Rigidbody;
class Scene;
class SceneObject;
class UpgradeSO;

// What a monster is made of, for the builder's caller.
struct MonsterSetup {
    std::string name = "monster";
    // The identity the monster starts with; the identity dealer may deal another.
    std::string nickname;
    ma::Color color = ma::Color::red();
    Vector3 position;
    MapRect map;
    LevelSystem* levels = nullptr;
    const PointsCollectibleInfo* mutagenKind = nullptr;
    MonsterTuning tuning;
    JumpPunchVFXDirector* punchMarks = nullptr;
};

struct BuiltMonster {
    SceneObject* object = nullptr;
    MonsterController* hub = nullptr;
    MonsterPointsCounter* counter = nullptr;
    MonsterMove* mover = nullptr;
    PointsCollectiblePicker* picker = nullptr;
    Rigidbody* body = nullptr;
    Animator* animator = nullptr;
};

struct BuiltPlayer {
    SceneObject* root = nullptr;
    PlayerController* controller = nullptr;
    PlayerMove* move = nullptr;
    BuiltMonster monster;
};

// The parameters of a monster model, by position: size (float), moving (flag), attack and jump
// punch (triggers).
inline const char* const kModelSize = "Size";
inline const char* const kModelMoving = "Moving";
inline const char* const kModelAttack = "Attack";
inline const char* const kModelJumpPunch = "JumpPunch";

// A monster as the game puts it together: its parts on one object with the hub added last, the
// model (animation and skinned mesh) as its first child. Call inside an Engine::LifecycleHold
// (a scene builder runs in one), so every configured field is set before creation.
BuiltMonster BuildMonster(Scene& scene, const MonsterSetup& setup, SceneObject* parent = nullptr);

// The player's monster: a parent object with the controller, the finger and the power upgrade,
// and the monster below it.
BuiltPlayer BuildPlayer(Scene& scene, const MonsterSetup& setup, UpgradeSO& powerUpgrade,
                        UpgradeSO& moveSpeedUpgrade);

}  // namespace ma
