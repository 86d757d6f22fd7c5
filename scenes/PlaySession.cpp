#include "scenes/PlaySession.h"

#include <algorithm>
#include <limits>

#include "bots/BotBehaviour.h"
#include "foundations/GameEvent.h"
#include "foundations/TextPresenter.h"
#include "foundations/UIPanel.h"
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
#include "progression/GameModesCollection.h"
#include "progression/LevelResultBoard.h"
#include "progression/Rank.h"
#include "progression/RanksCollection.h"
#include "progression/RecordsManager.h"
#include "progression/ResultBoardCell.h"
#include "progression/WalletSO.h"
#include "scenes/Autopilot.h"
#include "scenes/GameContent.h"
#include "scenes/WiringTable.h"

namespace ma {

namespace {

std::string TextOf(const LeaderboardSystem::LeaderboardCell* row) {
    const Text* text = row ? row->TextField() : nullptr;
    return text ? text->text() : std::string();
}

// The result board's rows as they show.
void ReadResultBoard(const LevelResultBoard& board, PlaySummary& summary) {
    summary.resultBoard.clear();
    for (std::size_t i = 0; i < board._boardCells.size(); ++i) {
        const ResultBoardCell* cell = board._boardCells[i].get();
        if (!cell) continue;
        const auto* stars = dynamic_cast<const TextPresenter*>(cell->_starsReward.get());
        const Text* starsText = stars ? stars->_textField.get() : nullptr;
        summary.resultBoard.push_back({static_cast<int>(i) + 1,
                                       TextOf(cell->_leaderboardCell.get()),
                                       starsText ? starsText->text() : std::string()});
    }
    if (const LeaderboardSystem::Leaderboard* standings = board._leaderboard.get()) {
        summary.playerPosition = standings->GetPlayerPosition();
    }
}

// Without a result board: the live standings ranked by points, as the board would print them.
void ReadStandings(Engine& engine, PlaySummary& summary, const LevelResultBoard* resultBoard) {
    LeaderboardSystem::Leaderboard* board = nullptr;
    for (auto* standings : engine.FindComponents<LeaderboardSystem::Leaderboard>(true)) {
        if (!resultBoard || standings != resultBoard->_leaderboard.get()) board = standings;
    }
    if (!board) return;
    board->PrintResultBoard();
    summary.standings.clear();
    for (const Ref<LeaderboardSystem::LeaderboardCell>& row : board->_leaderboardCells) {
        const std::string text = TextOf(row.get());
        if (!text.empty()) summary.standings.push_back(text);
    }
    summary.playerPosition = board->GetPlayerPosition();
}

// Each bot's points and kills.
void ReadBots(PlaySummary& summary, const std::vector<Ref<MonsterController>>& bots) {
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
    WalletSO* wallet = content.progression.wallet;
    if (wallet) summary.coinsBefore = wallet->Balance();
    // The mode the scene is built for: a win may pick another.
    const GameMode* mode =
        content.modes.collection ? &content.modes.collection->PickedGameMode() : nullptr;
    if (mode) summary.gameMode = mode->Name();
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
    bool allBotsDied = false;
    if (channels.allBotsDied) {
        ListenerOn(scene, *channels.allBotsDied).Wire([&] { allBotsDied = true; }, &session);
    }
    if (channels.levelEnd) {
        ListenerOn(scene, *channels.levelEnd)
            .Wire(
                [&] {
                    if (summary.matchEnded) return;
                    summary.matchEnded = true;
                    // A revived player ends the match alive.
                    const bool dead = monster && !monster->object().activeInHierarchy();
                    summary.endReason = dead          ? "the player's monster died"
                                        : allBotsDied ? "every bot was dead"
                                                      : "the match time ran out";
                    readPlayer();
                    ReadBots(summary, bots);
                },
                &session);
    }
    RanksCollection* ranks = content.ranks.ranks;
    const int starsBefore = ranks ? ranks->StarsAmount() : 0;
    // The board is filled, the champion chosen and the stars paid as it shows.
    const Ref<LevelResultBoard> resultBoard = engine.FindComponent<LevelResultBoard>(true);
    UIPanel* resultPanel = resultBoard ? resultBoard->object().GetComponent<UIPanel>() : nullptr;
    if (resultPanel) {
        resultPanel->Showed.AddListener(
            [&] {
                if (!summary.resultBoard.empty() || !resultBoard) return;
                ReadResultBoard(*resultBoard, summary);
                summary.starsPaid = ranks ? ranks->StarsAmount() - starsBefore : 0;
            },
            &session);
    }
    if (monster && monster->PointsCounter()) {
        monster->PointsCounter()->Collected.AddListener(
            [&](const PointsCollectibleInfo&) { ++summary.eaten; }, &session);
    }
    std::vector<Ref<MonsterController>> eaters = bots;
    eaters.push_back(monster);
    const WorldContent& world = content.world;
    for (const Ref<MonsterController>& eater : eaters) {
        if (!eater || !eater->PointsCounter()) continue;
        eater->PointsCounter()->Collected.AddListener(
            [&](const PointsCollectibleInfo& kind) {
                if (&kind == world.trafficCar.kind) ++summary.trafficCarsEaten;
                if (&kind == world.soldier.kind) ++summary.soldiersEaten;
            },
            &session);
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
    if (wallet) summary.coins = wallet->Balance();
    // The location's records, or the menu's once the match has left for it.
    if (const RecordsManager* records = engine.FindComponent<RecordsManager>(true);
        records && mode) {
        summary.record = records->GetRecord(*mode);
    }
    if (!summary.matchEnded) {
        readPlayer();
        ReadBots(summary, bots);
    }
    if (summary.resultBoard.empty()) ReadStandings(engine, summary, resultBoard.get());
    if (const Rank* rank = ranks ? ranks->CurrentRank() : nullptr) {
        summary.hasRanks = true;
        summary.rankNumber = rank->RankNumber();
        summary.starsAmount = ranks->StarsAmount();
    }
    return summary;
}

}  // namespace ma
