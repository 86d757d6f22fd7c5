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
                      float frameSeconds, OfferChoice offers) {
    PlaySummary summary;
    // The session's listeners end with it; the scene may outlive it.
    ListenerScope session;
    Scene& scene = engine.BuildScene(buildIndex);
    PlayerController* player = engine.FindComponent<PlayerController>();
    const Ref<MonsterController> monster = player ? player->MonsterController() : nullptr;
    // The player as the match left it: the scene may go on to the menu afterwards.
    const auto readPlayer = [&] {
        if (!monster || !monster->PointsCounter() || !monster->LevelController()) return;
        summary.hasPlayer = true;
        summary.points = monster->PointsCounter()->PointsAmount();
        summary.level = monster->LevelController()->CurrentLevelIndex();
    };
    const MatchChannels& channels = content.match.channels;
    if (channels.levelEnd) {
        ListenerOn(scene, *channels.levelEnd)
            .Wire(
                [&] {
                    if (summary.matchEnded) return;
                    summary.matchEnded = true;
                    // A revived player ends the match alive.
                    const bool dead = monster && !monster->object().activeInHierarchy();
                    summary.endReason =
                        dead ? "the player's monster died" : "the match time ran out";
                    readPlayer();
                },
                &session);
    }
    if (monster && monster->PointsCounter()) {
        monster->PointsCounter()->Collected.AddListener(
            [&](const PointsCollectibleInfo&) { ++summary.eaten; }, &session);
    }

    Autopilot autopilot(engine);
    OfferPlayer offerPlayer(engine, offers);
    // A length that is not a number, or none, plays no frame instead of an undefined count.
    const double wanted = static_cast<double>(seconds) / frameSeconds + 0.5;
    const int frames =
        wanted >= 1.0 ? static_cast<int>(std::min(wanted, double{std::numeric_limits<int>::max()}))
                      : 0;
    for (int i = 0; i < frames; ++i) {
        autopilot.BeforeFrame(frameSeconds);
        offerPlayer.BeforeFrame();
        engine.Step(frameSeconds);
    }
    summary.offers = offerPlayer.counts();
    if (!summary.matchEnded) readPlayer();
    return summary;
}

}  // namespace ma
