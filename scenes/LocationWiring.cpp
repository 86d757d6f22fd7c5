#include "scenes/LocationWiring.h"

#include "foundations/GameEventRaiser.h"
#include "foundations/Timer.h"
#include "hud/CollectedPointsPresenter.h"
#include "hud/PointsAmountOutput.h"
#include "match/ColorPresenter.h"
#include "match/GameConditionReporter.h"
#include "match/GamePause.h"
#include "match/LevelBeginTimer.h"
#include "match/NickNamePresenter.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "platform/SceneObject.h"
#include "scenes/LocationScene.h"
#include "scenes/WiringTable.h"

namespace ma {

// Rows marked "not built yet" belong to subsystems that do not exist yet (analytics,
// interstitials, standings, tutorial, result board, bots); they get their listeners with them.
void WireLocation(Scene& scene, const MatchChannels& channels, const BuiltLocation& location) {
    const BuiltMatchFlow& flow = location.flow;
    const BuiltPlayer& player = location.player;
    const BuiltMonster& playerMonster = player.monster;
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
    // not built yet: LevelAnalyticMaster.OnLevelStarted, InterstitialMenuShower.OnLevelStarted

    Listen(scene, *channels.countdownOver,
           {Calls<&GameConditionReporter::GameplayStart>(*flow.reporter),
            Calls<&CustomTimer::Timer::StartTimer>(*flow.matchTimer)});
    // not built yet: BotBehaviour.StartMoving, BalanceController.ActivateBalancing

    // not built yet, on gameplay started: Leaderboard.OnGameplayStarted,
    // InterstitialMenuShower.OnGameplayStarted, TutorialPanelPresenter.OnGameplayStarted
    // not built yet, on player win: LevelAnalyticMaster.OnPlayerWin, PlayerController.Win
    // not built yet, on player lose: LevelAnalyticMaster.OnPlayerLose

    Signal(playerMonster.hub->Died, {Calls<&GameEventRaiser::Raise>(playerDied)});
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
