#include "scenes/PlaySession.h"

#include <algorithm>
#include <limits>

#include "foundations/GameEvent.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "scenes/Autopilot.h"
#include "scenes/GameContent.h"
#include "scenes/WiringTable.h"

namespace ma {

PlaySummary PlayScene(Engine& engine, const GameContent& content, int buildIndex, float seconds,
                      float frameSeconds) {
    PlaySummary summary;
    bool playerDied = false;
    // The session's listeners end with it; the scene may outlive it.
    ListenerScope session;
    Scene& scene = engine.BuildScene(buildIndex);
    const MatchChannels& channels = content.match.channels;
    if (channels.playerDied) {
        ListenerOn(scene, *channels.playerDied).Wire([&] { playerDied = true; }, &session);
    }
    if (channels.levelEnd) {
        ListenerOn(scene, *channels.levelEnd)
            .Wire(
                [&] {
                    if (summary.matchEnded) return;
                    summary.matchEnded = true;
                    summary.endReason =
                        playerDied ? "the player's monster died" : "the match time ran out";
                },
                &session);
    }
    PlayerController* player = engine.FindComponent<PlayerController>();
    MonsterController* monster = player ? player->MonsterController() : nullptr;
    if (monster && monster->PointsCounter()) {
        monster->PointsCounter()->Collected.AddListener(
            [&](const PointsCollectibleInfo&) { ++summary.eaten; }, &session);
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
        summary.hasPlayer = true;
        summary.points = monster->PointsCounter()->PointsAmount();
        summary.level = monster->LevelController()->CurrentLevelIndex();
    }
    return summary;
}

}  // namespace ma
