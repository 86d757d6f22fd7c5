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
#include "scenes/GameContent.h"
#include "scenes/LocationScene.h"
#include "scenes/WiringTable.h"

namespace ma {

// Rows marked "not built yet" belong to subsystems that do not exist yet (analytics,
// interstitials, standings, tutorial, result board, bots); they get their listeners with them.
void WireLocation(Scene& scene, const MatchChannels& channels, const LocationObjects& o) {
    // The player's death is a signal of its hub; the match hears it as a channel.
    auto& playerDied = o.playerMonster->object().AddComponent<GameEventRaiser>();
    playerDied.GameEvent = channels.playerDied;

    Listen(scene, *channels.levelStarted,
           {Calls<&LevelBeginTimer::StartTimer>(*o.levelBeginTimer),
            Calls<&PlayerController::ComfirmUpgrades>(*o.player),
            // The upgrades have just set the starting points.
            Calls<&PointsAmountOutput::Print>(*o.playerPointsDisplay),
            // The identities are set by then (the dealer's part, once built, runs before).
            Calls<&NickNamePresenter::Print>(*o.playerNickname),
            Calls<&ColorPresenter::Show>(*o.playerColorMark)});
    // not built yet: LevelAnalyticMaster.OnLevelStarted, InterstitialMenuShower.OnLevelStarted

    Listen(scene, *channels.countdownOver,
           {Calls<&GameConditionReporter::GameplayStart>(*o.reporter),
            Calls<&CustomTimer::Timer::StartTimer>(*o.matchTimer)});
    // not built yet: BotBehaviour.StartMoving, BalanceController.ActivateBalancing

    // not built yet, on gameplay started: Leaderboard.OnGameplayStarted,
    // InterstitialMenuShower.OnGameplayStarted, TutorialPanelPresenter.OnGameplayStarted
    // not built yet, on player win: LevelAnalyticMaster.OnPlayerWin, PlayerController.Win
    // not built yet, on player lose: LevelAnalyticMaster.OnPlayerLose

    Signal(o.playerMonster->Died, {Calls<&GameEventRaiser::Raise>(playerDied)});
    Listen(scene, *channels.playerDied, {Calls<&GameConditionReporter::LevelEnd>(*o.reporter)});
    // not built yet: LevelAnalyticMaster.OnPlayerDied

    Signal(o.matchTimer->Completed, {Calls<&GameConditionReporter::LevelEnd>(*o.reporter)});
    // not built yet: LevelAnalyticMaster.OnTimeIsOut

    // not built yet, on level end: LevelResultBoard.ChooseChampion (which then leaves through
    // LevelResultBoard.LoadResult)

    Signal(o.resumeTimer->Completed, {Calls<&GamePause::Resume>(*o.gamePause)});

    // Each bite of the player pops up over it with its points.
    Signal(o.playerPoints->PointsCollected,
           {Calls<&CollectedPointsPresenter::Print>(*o.playerBites)});
}

}  // namespace ma
