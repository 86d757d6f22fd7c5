#include "scenes/PlaySession.h"

#include <algorithm>
#include <limits>

#include "bots/BotBehaviour.h"
#include "foundations/GameEvent.h"
#include "match/Leaderboard.h"
#include "match/LeaderboardCell.h"
#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "monster/PlayerController.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "scenes/Autopilot.h"
#include "scenes/GameContent.h"
#include "scenes/WiringTable.h"

namespace ma {

namespace {

// The final board as the result board prints it, and each bot's kills.
void ReadStandings(Engine& engine, PlaySummary& summary,
                   const std::vector<Ref<MonsterController>>& bots) {
    if (auto* board = engine.FindComponent<LeaderboardSystem::Leaderboard>(true)) {
        board->PrintResultBoard();
        summary.standings.clear();
        for (const Ref<LeaderboardSystem::LeaderboardCell>& row : board->_leaderboardCells) {
            const Text* text = row ? row->TextField() : nullptr;
            if (text && !text->text().empty()) summary.standings.push_back(text->text());
        }
        summary.playerPosition = board->GetPlayerPosition();
    }
    for (std::size_t i = 0; i < bots.size() && i < summary.bots.size(); ++i) {
        const MonsterController* bot = bots[i].get();
        if (!bot) continue;
        if (const MonsterPointsCounter* counter = bot->PointsCounter()) {
            summary.bots[i].points = counter->PointsAmount();
        }
        if (const MonsterKiller* killer = bot->MonsterKiller()) {
            summary.bots[i].kills = killer->KilledAmount();
        }
    }
}

}  // namespace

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
    std::vector<Ref<MonsterController>> bots;
    for (const BotBehaviour* brain : engine.FindComponents<BotBehaviour>(true)) {
        MonsterController* bot = brain->MonsterController();
        if (!bot) continue;
        const std::size_t index = bots.size();
        bots.emplace_back(bot);
        const MonsterUI* identity = bot->MonsterUI();
        summary.bots.push_back({identity ? identity->NickName() : bot->object().name()});
        bot->Died.AddListener([&summary, index] { ++summary.bots[index].deaths; }, &session);
    }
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
                    // The result board prints the final standings when the match ends.
                    ReadStandings(engine, summary, bots);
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
    if (!summary.matchEnded) {
        readPlayer();
        ReadStandings(engine, summary, bots);
    }
    return summary;
}

}  // namespace ma
