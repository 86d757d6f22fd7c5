#include "scenes/PlaySession.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "foundations/GameEvent.h"
#include "foundations/GameEventListener.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/Autopilot.h"
#include "scenes/GameContent.h"

namespace ma {

namespace {

void OnChannel(Scene& scene, GameEvent* channel, std::function<void()> action) {
    if (!channel) return;
    Engine::LifecycleHold hold(scene.engine());
    SceneObject& object = scene.CreateObject("play observer: " + channel->name());
    auto& listener = object.AddComponent<GameEventListener>();
    listener.GameEvent = channel;
    listener.EventRaised.AddListener(std::move(action), &object);
}

}  // namespace

PlaySummary PlayScene(Engine& engine, const GameContent& content, int buildIndex, float seconds,
                      float frameSeconds) {
    auto summary = std::make_shared<PlaySummary>();
    auto playerDied = std::make_shared<bool>(false);
    Scene& scene = engine.BuildScene(buildIndex);
    OnChannel(scene, content.match.channels.playerDied, [playerDied] { *playerDied = true; });
    OnChannel(scene, content.match.channels.levelEnd, [summary, playerDied] {
        if (summary->matchEnded) return;
        summary->matchEnded = true;
        summary->endReason = *playerDied ? "the player's monster died" : "the match time ran out";
    });
    PlayerController* player = engine.FindComponent<PlayerController>();
    MonsterController* monster = player ? player->MonsterController() : nullptr;
    if (monster && monster->PointsCounter()) {
        monster->PointsCounter()->Collected.AddListener(
            [summary](const PointsCollectibleInfo&) { ++summary->eaten; });
    }

    Autopilot autopilot(engine);
    // A length that is not a number, or none, plays no frame instead of an undefined count.
    const double wanted = static_cast<double>(seconds) / frameSeconds + 0.5;
    const int frames =
        wanted >= 1.0 ? static_cast<int>(std::min(wanted, double{std::numeric_limits<int>::max()}))
                      : 0;
    for (int i = 0; i < frames; ++i) {
        autopilot.BeforeFrame(frameSeconds);
        engine.Step(frameSeconds);
    }

    player = engine.FindComponent<PlayerController>(true);
    monster = player ? player->MonsterController() : nullptr;
    if (monster && monster->PointsCounter() && monster->LevelController()) {
        summary->hasPlayer = true;
        summary->points = monster->PointsCounter()->PointsAmount();
        summary->level = monster->LevelController()->CurrentLevelIndex();
    }
    return *summary;
}

}  // namespace ma
