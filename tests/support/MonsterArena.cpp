/*
 * Puts monsters, players, bots and props into one scene through the game's own builders, on
 * shipped content with some values pinned. Each Add method holds the engine's lifecycle while it
 * builds, so options and listeners are in place before the new parts start. Monsters of all three
 * kinds end in Keep, which stores the record, applies the options and connects the counters.
 */
#include "support/MonsterArena.h"

#include "collectibles/PointsCollectible.h"
#include "collectibles/PointsCollectiblePicker.h"
#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"

namespace ma::test {

namespace {

constexpr MapRect kArenaMap{-100.0f, 100.0f, -100.0f, 100.0f};

}  // namespace

float ArenaMonster::Points() const {
    return counter->PointsAmount();
}

// An inactive parent also makes a monster count as not alive.
bool ArenaMonster::Alive() const {
    return object->activeInHierarchy();
}

// The content, the scene and the kind are made from `engine`, so it must stay declared before
// them.
MonsterArena::MonsterArena()
    : content(LoadShippedContent(engine)),
      scene(engine.CreateScene("arena")),
      mutagenKind(MakeKind(engine, 0, 5.0f)) {
    content.monster.levels = &MakeLevelTable(engine, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90});
    content.collectibles.mutagenKind = &mutagenKind;
    // A reference into `content`, so the values reach each monster through SetupOf.
    MonsterTuning& tuning = content.monster.tuning;
    tuning.bodyRadius = 1.0f;
    tuning.mouthRadius = 1.2f;
    tuning.jumpPunchRadius = 10.0f;
    tuning.explosionForce = 100.0f;
    Engine::LifecycleHold hold(engine);
    punchMarks = &BuildPunchMarks(scene, 2);
}

// Reads `content` anew on each call, so a change to it counts for monsters added later and not for
// earlier ones.
MonsterSetup MonsterArena::SetupOf(const MonsterOptions& options) const {
    MonsterSetup setup = MonsterSetupFrom(content, kArenaMap);
    setup.name = options.name;
    setup.nickname = options.name;
    setup.position = options.position;
    setup.punchMarks = punchMarks;
    return setup;
}

ArenaMonster& MonsterArena::Keep(const BuiltMonster& built, const MonsterOptions& options) {
    // The record goes into the list first, because the listeners below keep its address.
    ArenaMonster& m = monsters_.emplace_back();
    // Copies only the built part and leaves the record's own counters at zero.
    static_cast<BuiltMonster&>(m) = built;
    m.counter->DefaultPointsAmount = options.points;
    m.body->isKinematic = options.kinematic;
    // Runs after the points and the kinematic flag are set, so it can override both.
    if (options.vary) options.vary(m);
    ArenaMonster* self = &m;
    m.hub->Died.AddListener([self] { ++self->died; }, &listeners_);
    m.hub->Respawned.AddListener([self] { ++self->respawned; }, &listeners_);
    m.picker->CollectingFailed.AddListener([self] { ++self->collectingFailed; }, &listeners_);
    m.killer->Killed.AddListener(
        [self](MonsterController& victim) { self->killed.push_back(&victim); }, &listeners_);
    return m;
}

ArenaMonster& MonsterArena::AddMonster(const MonsterOptions& options) {
    Engine::LifecycleHold hold(engine);
    SceneObject& object = scene.CreateObject(options.name, options.parent);
    if (options.firstParts) options.firstParts(object);
    return Keep(BuildMonster(object, SetupOf(options)), options);
}

// The parent and first parts of the options have no effect here or in AddBot: only AddMonster
// makes the object itself and uses them.
ArenaPlayer MonsterArena::AddPlayer(const MonsterOptions& options) {
    Engine::LifecycleHold hold(engine);
    PlayerSetup setup;
    setup.monster = SetupOf(options);
    setup.powerUpgrade = content.progression.powerUpgrade;
    setup.moveSpeedUpgrade = content.progression.moveSpeedUpgrade;
    ArenaPlayer player;
    player.built = BuildPlayer(scene, setup);
    player.monster = &Keep(player.built.monster, options);
    return player;
}

ArenaBot MonsterArena::AddBot(const MonsterOptions& options,
                              const std::function<void(BotSetup&)>& setup) {
    Engine::LifecycleHold hold(engine);
    BotSetup bot;
    bot.monster = SetupOf(options);
    bot.powerUpgrade = content.progression.powerUpgrade;
    bot.patrol = {PatrolStrategy::RandomPatrolAroundMap, 50.0f, 2.0f, {0.0f, 1.0f, 0.0f}};
    // The first type in the container's order, or null when the content has none.
    bot.type = content.bots.types.empty() ? nullptr : content.bots.types.begin()->second;
    bot.maxPointsAddValue = content.bots.balance.maxPointsAddValue;
    bot.detectionRadius = content.bots.detectionRadius;
    // Runs after the defaults above, so it can replace any of them.
    if (setup) setup(bot);
    ArenaBot built;
    built.built = BuildBot(scene, bot);
    built.monster = &Keep(built.built.monster, options);
    return built;
}

ArenaProp& MonsterArena::AddProp(const PointsCollectibleInfo& kind, Vector3 position, Vector3 size,
                                 const std::function<void(BuiltProp&)>& vary) {
    Engine::LifecycleHold hold(engine);
    PropSetup setup;
    // Numbered from 1 in the order of adding: the list is still empty for "prop 1".
    setup.name = "prop " + std::to_string(props_.size() + 1);
    setup.kind = &kind;
    setup.position = position;
    setup.size = size;
    ArenaProp& prop = props_.emplace_back();
    static_cast<BuiltProp&>(prop) = BuildProp(scene, setup);
    if (vary) vary(prop);
    // Points into a list element, which stays in place as more props are added.
    int* collected = &prop.collected;
    prop.collectible->Collected.AddListener([collected] { ++*collected; }, &listeners_);
    return prop;
}

PointsCollectibleInfo& MonsterArena::Kind(int minLevel, float points) {
    return MakeKind(engine, minLevel, points);
}

std::vector<SceneObject*> MonsterArena::Roots(const std::string& name) const {
    std::vector<SceneObject*> found;
    for (SceneObject* root : scene.roots()) {
        // An object waiting to be destroyed can still be among the roots, so it is left out here.
        if (root->name() == name && !root->destroyPending()) found.push_back(root);
    }
    return found;
}

}  // namespace ma::test
