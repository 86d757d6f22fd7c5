#include "scenes/LocationWiring.h"

#include <vector>

#include "bots/BalanceController.h"
#include "bots/BotBehaviour.h"
#include "foundations/GameEventRaiser.h"
#include "foundations/Timer.h"
#include "hud/CollectedPointsPresenter.h"
#include "hud/PointsAmountOutput.h"
#include "match/ColorPresenter.h"
#include "match/GameConditionReporter.h"
#include "match/GamePause.h"
#include "match/LeaderPresenter.h"
#include "match/Leaderboard.h"
#include "match/LevelBeginTimer.h"
#include "match/NickNamePresenter.h"
#include "match/PlayerPositionTracker.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "platform/SceneObject.h"
#include "scenes/LocationScene.h"
#include "scenes/WiringTable.h"

namespace ma {

// Rows marked "not built yet" belong to subsystems that do not exist yet (analytics,
// interstitials, tutorial, result board, roster); they get their listeners with them.
void WireLocation(Scene& scene, const MatchChannels& channels, const BuiltLocation& location) {
    const BuiltMatchFlow& flow = location.flow;
    const BuiltPlayer& player = location.player;
    const BuiltMonster& playerMonster = player.monster;
    const BuiltStandings& standings = location.standings;
    BalanceSystem::BalanceController& balance = *location.balance.controller;
    // The player's death is a signal of its hub; the match hears it as a channel.
    auto& playerDied = playerMonster.hub->object().AddComponent<GameEventRaiser>();
    playerDied.GameEvent = channels.playerDied;

    Listen(scene, *channels.levelStarted,
           {Calls<&LevelBeginTimer::StartTimer>(*flow.levelBeginTimer),
            Calls<&PlayerController::ComfirmUpgrades>(*player.controller),
            // The upgrades have just set the starting points.
            Calls<&PointsAmountOutput::Print>(*location.playerHud.points),
            // The identities are set by then (the dealer's part, once built, runs before).
            Calls<&NickNamePresenter::Print>(*location.playerLabels.nickname),
            Calls<&ColorPresenter::Show>(*location.playerLabels.colorMark)});
    for (std::size_t i = 0; i < location.bots.size(); ++i) {
        const BuiltBot& bot = location.bots[i];
        const MonsterHud& labels = location.botLabels[i];
        Listen(scene, *channels.levelStarted,
               {Calls<&BotBehaviour::PowerUpgrade>(*bot.brain),
                Calls<&NickNamePresenter::Print>(*labels.nickname),
                Calls<&ColorPresenter::Show>(*labels.colorMark)});
    }
    // not built yet: LevelAnalyticMaster.OnLevelStarted, InterstitialMenuShower.OnLevelStarted

    Listen(scene, *channels.countdownOver,
           {Calls<&GameConditionReporter::GameplayStart>(*flow.reporter),
            Calls<&CustomTimer::Timer::StartTimer>(*flow.matchTimer),
            Calls<&BalanceSystem::BalanceController::ActivateBalancing>(balance)});
    for (const BuiltBot& bot : location.bots) {
        Listen(scene, *channels.countdownOver, {Calls<&BotBehaviour::StartMoving>(*bot.brain)});
    }

    Listen(scene, *channels.gameplayStarted,
           {Calls<&LeaderboardSystem::Leaderboard::OnGameplayStarted>(*standings.board)});
    // not built yet, on gameplay started: InterstitialMenuShower.OnGameplayStarted,
    // TutorialPanelPresenter.OnGameplayStarted
    // not built yet, on player win: LevelAnalyticMaster.OnPlayerWin, PlayerController.Win
    // not built yet, on player lose: LevelAnalyticMaster.OnPlayerLose

    // Every monster's points and life move the standings and the crown.
    std::vector<const BuiltMonster*> monsters;
    for (const BuiltBot& bot : location.bots) monsters.push_back(&bot.monster);
    monsters.push_back(&playerMonster);
    for (const BuiltMonster* monster : monsters) {
        Signal(monster->counter->PointsAmountChanged,
               {Calls<&LeaderboardSystem::Leaderboard::Print>(*standings.board),
                Calls<&LeaderPresenter::Present>(*standings.leader),
                Calls<&PlayerPositionTracker::OnMonsterPointsAmountChanged>(
                    *standings.positionTracker)});
        Signal(monster->hub->Respawned,
               {Calls<&LeaderboardSystem::Leaderboard::Print>(*standings.board)});
    }
    // not built yet, on every monster's points change:
    // MonstersManager.OnMonstersPointsAmountChanged

    // A dead bot leaves play with its parent object.
    for (const BuiltBot& bot : location.bots) {
        Signal(bot.monster.hub->Died,
               {Calls<&BotBehaviour::Die>(*bot.brain),
                Calls<&LeaderboardSystem::Leaderboard::Print>(*standings.board)});
    }
    // not built yet, on a bot's death: MonstersManager.RespawnDiedBots,
    // MonstersManager.CheckForAliveBotsAmount

    Signal(playerMonster.hub->Died,
           {Calls<&GameEventRaiser::Raise>(playerDied),
            Calls<&LeaderboardSystem::Leaderboard::Print>(*standings.board)});
    Listen(scene, *channels.playerDied, {Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});
    // not built yet: LevelAnalyticMaster.OnPlayerDied

    Signal(flow.matchTimer->Completed, {Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});
    // not built yet: LevelAnalyticMaster.OnTimeIsOut

    // not built yet, on level end: LevelResultBoard.ChooseChampion (which then leaves through
    // LevelResultBoard.LoadResult)

    Signal(flow.resumeTimer->Completed, {Calls<&GamePause::Resume>(*flow.gamePause)});

    // Each bite of the player pops up over it with its points.
    Signal(playerMonster.counter->PointsCollected,
           {Calls<&CollectedPointsPresenter::Print>(*location.playerHud.bites)});
}

}  // namespace ma
