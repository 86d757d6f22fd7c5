#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Template.h"
#include "platform/Vector3.h"
#include "scenes/LocationLayout.h"
#include "scenes/MonsterContent.h"

namespace ma {

class Animator;
class AttackAnimationConstraint;
class DestroyableMonster;
class JumpPunch;
class JumpPunchVFXDirector;
class LevelSystem;
class ModelChanger;
class MonsterController;
class MonsterKiller;
class MonsterLevelController;
class MonsterMove;
class MonsterPointsCounter;
class PlayerController;
class PlayerMove;
class PointsCollectibleInfo;
class PointsCollectiblePicker;
class Rigidbody;
class Scene;
class SceneObject;
class SkinnedMeshRenderer;
class UpgradeSO;
struct GameContent;

// Everything BuildMonster reads.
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
    // Shared by the monsters of a scene (BuildPunchMarks); none: punches leave no mark.
    JumpPunchVFXDirector* punchMarks = nullptr;
};

// A monster of `content` on `map`: the level table, the mutagen and the tuning.
MonsterSetup MonsterSetupFrom(const GameContent& content, const MapRect& map);

// What a monster is made of, for the builder's caller.
struct BuiltMonster {
    SceneObject* object = nullptr;
    MonsterController* hub = nullptr;
    MonsterPointsCounter* counter = nullptr;
    MonsterLevelController* level = nullptr;
    MonsterMove* mover = nullptr;
    PointsCollectiblePicker* picker = nullptr;
    MonsterKiller* killer = nullptr;
    AttackAnimationConstraint* attackConstraint = nullptr;
    JumpPunch* punch = nullptr;
    DestroyableMonster* death = nullptr;
    ModelChanger* modelChanger = nullptr;
    Rigidbody* body = nullptr;
    // The model's, the first child of the monster's object.
    Animator* animator = nullptr;
    SkinnedMeshRenderer* mesh = nullptr;
};

struct PlayerSetup {
    MonsterSetup monster;
    UpgradeSO* powerUpgrade = nullptr;
    UpgradeSO* moveSpeedUpgrade = nullptr;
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

// Every builder below runs inside an Engine::LifecycleHold (a scene builder runs in one), so
// that each configured field is set before the creation calls; a caller may set more of them,
// and add parts, until the hold ends.

// A monster as the game puts it together: its parts on one object with the hub added last, the
// model (animation and skinned mesh) as its first child.
BuiltMonster BuildMonster(Scene& scene, const MonsterSetup& setup, SceneObject* parent = nullptr);
// The same on an object the caller made; parts already on it come first, so the monster's parts
// that look for a neighbour (the level's speed modifier finds the mover) find those.
BuiltMonster BuildMonster(SceneObject& object, const MonsterSetup& setup);

// The player's monster: a parent object with the controller, the finger and the power upgrade,
// and the monster below it.
BuiltPlayer BuildPlayer(Scene& scene, const PlayerSetup& setup);

// The ground marks that jump punches leave, used in turn.
JumpPunchVFXDirector& BuildPunchMarks(Scene& scene, int marks);

// A monster model (a skin) to put on with the model changer: the animation and the skinned mesh
// of that name.
Template MonsterModelTemplate(const std::string& name, const std::string& meshName);

}  // namespace ma
