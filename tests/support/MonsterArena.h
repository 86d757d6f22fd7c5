#pragma once

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Event.h"
#include "platform/Vector3.h"
#include "scenes/BotsBuilder.h"
#include "scenes/GameContent.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/PropsBuilder.h"
#include "support/TestEngine.h"

namespace ma {
class JumpPunchVFXDirector;
class PointsCollectibleInfo;
class Scene;
class SceneObject;
}  // namespace ma

namespace ma::test {

// A monster of the arena, with what it went through.
struct ArenaMonster : BuiltMonster {
    int died = 0;
    int respawned = 0;
    // Refusals and eating passes of its mouth.
    int collectingFailed = 0;
    std::vector<MonsterController*> killed;

    float Points() const;
    bool Alive() const;
};

// What a test varies about one monster of the arena.
struct MonsterOptions {
    std::string name = "monster";
    Vector3 position;
    // The points from the first frame on.
    float points = 1.0f;
    bool kinematic = false;
    SceneObject* parent = nullptr;
    // Parts put on the object before the monster's own, so that those of its parts that look
    // for a neighbour find these.
    std::function<void(SceneObject&)> firstParts;
    // Runs inside the build, after the monster's parts are on: what it sets or adds counts from
    // creation on.
    std::function<void(BuiltMonster&)> vary;

    MonsterOptions& Named(std::string value) {
        name = std::move(value);
        return *this;
    }
    MonsterOptions& At(Vector3 value) {
        position = value;
        return *this;
    }
    MonsterOptions& WithPoints(float value) {
        points = value;
        return *this;
    }
    MonsterOptions& Kinematic(bool value = true) {
        kinematic = value;
        return *this;
    }
    MonsterOptions& Under(SceneObject& value) {
        parent = &value;
        return *this;
    }
    MonsterOptions& WithFirstParts(std::function<void(SceneObject&)> value) {
        firstParts = std::move(value);
        return *this;
    }
    MonsterOptions& Varied(std::function<void(BuiltMonster&)> value) {
        vary = std::move(value);
        return *this;
    }
};

// A prop of the arena, with how often it was taken.
struct ArenaProp : BuiltProp {
    int collected = 0;
    bool Taken() const { return collected > 0; }
};

struct ArenaPlayer {
    BuiltPlayer built;
    ArenaMonster* monster = nullptr;
};

struct ArenaBot {
    BuiltBot built;
    ArenaMonster* monster = nullptr;
};

// An open arena (200 units across) for monster tests: monsters built by the game's BuildMonster
// on the shipped content, sharing the punch marks of a location. The arena pins what its tests
// count on: a ten-row level table (row 0 costs 1 point, row i 10 i; row i scales the monster to
// 1 + i / 2), a mutagen kind of 5 points, bodies of radius 1 and mouths of radius 1.2, a jump
// punch reach of 10 and an explosion force of 100. A test changes `content` before it adds the
// monsters the change is for.
class MonsterArena {
public:
    MonsterArena();

    ArenaMonster& AddMonster(const MonsterOptions& options);
    // The player's controller, finger and power upgrade over a monster.
    ArenaPlayer AddPlayer(const MonsterOptions& options);
    // A bot of the game's BuildBot over a monster: by default of the shipped bots' first type,
    // patrolling around the arena's centre, without a detection volume. `setup` changes what
    // the test varies before the bot is built.
    ArenaBot AddBot(const MonsterOptions& options,
                    const std::function<void(BotSetup&)>& setup = {});
    // A prop that shrinks away when eaten and never comes back; `vary` runs inside the build.
    ArenaProp& AddProp(const PointsCollectibleInfo& kind, Vector3 position,
                       Vector3 size = {0.1f, 0.1f, 0.1f},
                       const std::function<void(BuiltProp&)>& vary = {});
    PointsCollectibleInfo& Kind(int minLevel, float points);
    void Frames(int count) { engine.Frames(count); }
    // Objects at the scene's root with this name, not about to be destroyed.
    std::vector<SceneObject*> Roots(const std::string& name) const;

    TestEngine engine;
    GameContent content;
    Scene& scene;
    PointsCollectibleInfo& mutagenKind;
    JumpPunchVFXDirector* punchMarks = nullptr;

private:
    MonsterSetup SetupOf(const MonsterOptions& options) const;
    ArenaMonster& Keep(const BuiltMonster& built, const MonsterOptions& options);

    // A list keeps the addresses that the listeners hold; the listeners end before it.
    std::list<ArenaMonster> monsters_;
    std::list<ArenaProp> props_;
    ListenerScope listeners_;
};

}  // namespace ma::test
