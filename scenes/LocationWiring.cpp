#include "scenes/LocationWiring.h"

#include <vector>

#include "ads/AdOfferRaiser.h"
#include "ads/AddTimeRewardController.h"
#include "ads/InterstitialMenuShower.h"
#include "ads/InterstitialShowCall.h"
#include "ads/LevelAnalyticMaster.h"
#include "ads/NoThanksButton.h"
#include "ads/RebornPanelPresenter.h"
#include "ads/RebornReward.h"
#include "ads/SizeUpEffect.h"
#include "ads/SizeUpReward.h"
#include "bots/BalanceController.h"
#include "bots/BotBehaviour.h"
#include "foundations/GameEventRaiser.h"
#include "foundations/Timer.h"
#include "foundations/UIPanel.h"
#include "hud/CollectedPointsPresenter.h"
#include "hud/JumpTutorial.h"
#include "hud/PointsAmountOutput.h"
#include "hud/TutorialAnimation.h"
#include "hud/TutorialPanelPresenter.h"
#include "match/ColorPresenter.h"
#include "match/GameConditionReporter.h"
#include "match/GamePause.h"
#include "match/LeaderPresenter.h"
#include "match/Leaderboard.h"
#include "match/LevelBeginTimer.h"
#include "match/LevelManager.h"
#include "match/MonstersManager.h"
#include "match/NickNamePresenter.h"
#include "match/PlayerPositionTracker.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "progression/BalanceReplanishController.h"
#include "progression/LevelResultBoard.h"
#include "progression/MonsterUnlockProgressReward.h"
#include "progression/PlayerRankPresenter.h"
#include "progression/RecordPresenter.h"
#include "progression/ReplenishReward.h"
#include "progression/StarsSender.h"
#include "progression/UnlockMonsterPresenter.h"
#include "scenes/AdClosedSignal.h"
#include "scenes/LocationScene.h"
#include "scenes/WiringTable.h"
#include "world/CarSpawner.h"
#include "world/TrafficUnitsSpawner.h"
#include "world/ZoomIn.h"

namespace ma {

// Rows marked "not built yet" belong to subsystems that do not exist yet (the tutorial); they
// get their listeners with them.
void WireLocation(Scene& scene, const MatchChannels& channels, const BuiltLocation& location) {
    const BuiltMatchFlow& flow = location.flow;
    const BuiltPlayer& player = location.player;
    const BuiltMonster& playerMonster = player.monster;
    const BuiltStandings& standings = location.standings;
    BalanceSystem::BalanceController& balance = *location.balance.controller;
    const BuiltLocationAds& ads = location.ads;
    const BuiltRevive& revive = ads.revive;
    const BuiltExtraTime& extraTime = ads.extraTime;
    const BuiltUnlockScreen& unlock = ads.unlockScreen;
    const BuiltResultBoard& results = location.results;
    MonstersManager& roster = *location.roster.manager;
    const BuiltPayout& payout = location.payout;
    const BuiltGameMode& mode = location.mode;
    // The player's death is a signal of its hub; the match hears it as a channel.
    auto& playerDied = playerMonster.hub->object().AddComponent<GameEventRaiser>();
    playerDied.GameEvent = channels.playerDied;

    Listen(scene, *channels.levelStarted,
           {Calls<&LevelBeginTimer::StartTimer>(*flow.levelBeginTimer),
            Calls<&PlayerController::ComfirmUpgrades>(*player.controller),
            // The upgrades have just set the starting points.
            Calls<&PointsAmountOutput::Print>(*location.playerHud.points),
            // The roster dealt the identities at its creation.
            Calls<&NickNamePresenter::Print>(*location.playerLabels.nickname),
            Calls<&ColorPresenter::Show>(*location.playerLabels.colorMark),
            Calls<&InterstitialMenuShower::OnLevelStarted>(*ads.interstitials.shower),
            Calls<&MonstersManager::CreateMarkers>(roster)});
    for (std::size_t i = 0; i < location.bots.size(); ++i) {
        const BuiltBot& bot = location.bots[i];
        const MonsterHud& labels = location.botLabels[i];
        Listen(scene, *channels.levelStarted,
               {Calls<&BotBehaviour::PowerUpgrade>(*bot.brain),
                Calls<&NickNamePresenter::Print>(*labels.nickname),
                Calls<&ColorPresenter::Show>(*labels.colorMark)});
    }
    Listen(scene, *channels.levelStarted,
           {Calls<&LevelAnalyticMaster::OnLevelStarted>(*mode.analytics)});
    // The monsters stand on their spawn points: the traffic keeps away from the player's.
    if (location.traffic.spawner) {
        Listen(scene, *channels.levelStarted,
               {Calls<&TrafficSystem::TrafficUnitsSpawner::Spawn>(*location.traffic.spawner)});
    }

    Listen(scene, *channels.countdownOver,
           {Calls<&GameConditionReporter::GameplayStart>(*flow.reporter),
            Calls<&CustomTimer::Timer::StartTimer>(*flow.matchTimer),
            Calls<&BalanceSystem::BalanceController::ActivateBalancing>(balance)});
    for (const BuiltBot& bot : location.bots) {
        Listen(scene, *channels.countdownOver, {Calls<&BotBehaviour::StartMoving>(*bot.brain)});
    }

    Listen(scene, *channels.gameplayStarted,
           {Calls<&LeaderboardSystem::Leaderboard::OnGameplayStarted>(*standings.board),
            Calls<&InterstitialMenuShower::OnGameplayStarted>(*ads.interstitials.shower),
            // The levels a size-up of the menu won.
            CallsWith<&SizeUpReward::SizeUp>(*ads.sizeUp, *playerMonster.hub)});
    // In the tutorial: the first hint with the start of play, the tap hint until the end, the
    // jump hint at the next press; the lead is hinted the first time the player takes it.
    if (const BuiltTutorial& tutorial = location.tutorial; tutorial.presenter) {
        Listen(scene, *channels.gameplayStarted,
               {Calls<&TutorialPanelPresenter::OnGameplayStarted>(*tutorial.presenter),
                Calls<&TutorialAnimation::Play>(*tutorial.tap),
                Calls<&JumpTutorial::ShowTutorial>(*tutorial.jump)});
        Signal(standings.positionTracker->FirstPlaceGained,
               {CallsWhen<&TutorialPanelPresenter::OnPlayerIsTheBest>(
                   *tutorial.presenter, FirstTimeAfter(scene, *channels.gameplayStarted))});
        Listen(scene, *channels.levelEnd,
               {Calls<&TutorialPanelPresenter::HideHints>(*tutorial.presenter),
                Calls<&TutorialAnimation::Stop>(*tutorial.tap),
                Calls<&JumpTutorial::Disable>(*tutorial.jump)});
    }

    // The result: the picked mode's progress, the match number and the end report.
    Listen(
        scene, *channels.playerWin,
        {Calls<&LevelAnalyticMaster::OnPlayerWin>(*mode.analytics),
         Calls<&PlayerController::Win>(*player.controller), Calls<&ZoomIn::Zoom>(*location.zoom)});
    Listen(scene, *channels.playerLose,
           {Calls<&LevelAnalyticMaster::OnPlayerLose>(*mode.analytics)});

    // Every monster's points and life move the standings and the crown.
    std::vector<const BuiltMonster*> monsters;
    for (const BuiltBot& bot : location.bots) monsters.push_back(&bot.monster);
    monsters.push_back(&playerMonster);
    for (const BuiltMonster* monster : monsters) {
        Signal(monster->counter->PointsAmountChanged,
               {Calls<&LeaderboardSystem::Leaderboard::Print>(*standings.board),
                Calls<&LeaderPresenter::Present>(*standings.leader),
                Calls<&PlayerPositionTracker::OnMonsterPointsAmountChanged>(
                    *standings.positionTracker),
                // The flames of the bots' markers.
                Calls<&MonstersManager::OnMonstersPointsAmountChanged>(roster)});
        Signal(monster->hub->Respawned,
               {Calls<&LeaderboardSystem::Leaderboard::Print>(*standings.board)});
    }

    // A dead bot leaves play with its parent object and comes back later; with no bot left the
    // match ends.
    for (const BuiltBot& bot : location.bots) {
        Signal(bot.monster.hub->Died,
               {Calls<&BotBehaviour::Die>(*bot.brain),
                Calls<&LeaderboardSystem::Leaderboard::Print>(*standings.board),
                Calls<&MonstersManager::RespawnDiedBots>(roster),
                Calls<&MonstersManager::CheckForAliveBotsAmount>(roster)});
    }
    Listen(scene, *channels.allBotsDied, {Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});

    // Death: the revive offer, once a match; the match ends when it is declined or refused.
    Signal(playerMonster.hub->Died,
           {Calls<&GameEventRaiser::Raise>(playerDied),
            Calls<&LeaderboardSystem::Leaderboard::Print>(*standings.board)});
    Listen(scene, *channels.playerDied,
           {Calls<&LevelAnalyticMaster::OnPlayerDied>(*mode.analytics),
            Calls<&RebornPanelPresenter::ShowPanel>(*revive.presenter)});
    Signal(revive.presenter->RebornPanelShowed,
           {Calls<&GamePause::PauseWithoutEvent>(*flow.gamePause),
            Calls<&AdOfferRaiser::Raise>(*revive.panel.offerRaiser)});
    Signal(revive.presenter->Failed, {Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});
    Signal(revive.panel.watch->onClick, {Calls<&RebornReward::GainReward>(*revive.reward)});
    Signal(revive.panel.adClosed->Closed, {Calls<&RebornReward::ComfirmReward>(*revive.reward)});
    Signal(revive.reward->Reborned, {Calls<&NoThanksButton::StopShow>(*revive.panel.noThanks),
                                     Calls<&UIPanel::Hide>(*revive.panel.panel),
                                     Calls<&GamePause::ResumeWithoutEvent>(*flow.gamePause),
                                     Calls<&SizeUpEffect::Show>(*ads.sizeUpEffect)});
    Signal(revive.reward->Failed, {Calls<&UIPanel::Hide>(*revive.panel.panel),
                                   Calls<&GamePause::ResumeWithoutEvent>(*flow.gamePause),
                                   Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});
    Signal(revive.panel.decline->onClick,
           {Calls<&UIPanel::Hide>(*revive.panel.panel),
            Calls<&GamePause::ResumeWithoutEvent>(*flow.gamePause),
            Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});

    // Time is up: the extra-time offer; the match ends when it is declined, refused or spent.
    Signal(flow.matchTimer->Completed,
           {Calls<&LevelAnalyticMaster::OnTimeIsOut>(*mode.analytics),
            Calls<&UIPanel::Show>(*extraTime.panel.panel),
            Calls<&GamePause::PauseWithoutEvent>(*flow.gamePause),
            Calls<&AdOfferRaiser::Raise>(*extraTime.panel.offerRaiser)});
    Signal(extraTime.panel.watch->onClick,
           {Calls<&AddTimeRewardController::GainReward>(*extraTime.controller)});
    Signal(extraTime.panel.adClosed->Closed,
           {Calls<&AddTimeRewardController::ComfirmReward>(*extraTime.controller)});
    Signal(extraTime.timer->Started, {Calls<&NoThanksButton::StopShow>(*extraTime.panel.noThanks),
                                      Calls<&UIPanel::Hide>(*extraTime.panel.panel),
                                      Calls<&GamePause::ResumeWithoutEvent>(*flow.gamePause)});
    Signal(extraTime.controller->Failed, {Calls<&UIPanel::Hide>(*extraTime.panel.panel),
                                          Calls<&GamePause::ResumeWithoutEvent>(*flow.gamePause),
                                          Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});
    Signal(extraTime.panel.decline->onClick,
           {Calls<&UIPanel::Hide>(*extraTime.panel.panel),
            Calls<&GamePause::ResumeWithoutEvent>(*flow.gamePause),
            Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});
    Signal(extraTime.timer->Completed, {Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});

    // A destruction match ends once its goal is met.
    if (mode.destroyGoal) {
        Listen(scene, *channels.destructionGoal,
               {Calls<&GameConditionReporter::LevelEnd>(*flow.reporter)});
    }

    // The end: the game stands still behind the result board, and the mode keeps its record. The
    // board is filled before the champion is chosen from it, then the stars of the player's
    // position are paid and the rank panel shows them.
    Listen(scene, *channels.levelEnd,
           {Calls<&GamePause::PauseWithoutEvent>(*flow.gamePause),
            Calls<&RecordPresenter::UpdateRecord>(*mode.record),
            Calls<&UIPanel::Show>(*results.panel)});
    Signal(results.panel->Showed, {Calls<&LevelResultBoard::LoadResult>(*results.board),
                                   Calls<&LevelResultBoard::ChooseChampion>(*results.board),
                                   Calls<&StarsSender::Send>(*results.stars),
                                   Calls<&UIPanel::Show>(*location.rank.panel)});
    Signal(location.rank.panel->Showed,
           {Calls<&PlayerRankPresenter::ShowCurrentRank>(*location.rank.presenter)});
    // Then the mode's record and the coins the match pays (multiplied for an advertisement),
    // then the unlock screen credits the match's points, then the way back to the menu.
    Signal(results.proceed->onClick,
           {Calls<&UIPanel::Hide>(*results.panel), Calls<&UIPanel::Hide>(*location.rank.panel),
            Calls<&RecordPresenter::ShowRecord>(*mode.record),
            Calls<&UIPanel::Show>(*payout.panel.panel),
            Calls<&BalanceReplanishController::PrintReplenishAmount>(*payout.controller),
            Calls<&AdOfferRaiser::Raise>(*payout.panel.offerRaiser)});
    // The match is over: the bots stand where they are, and no more cars come.
    for (const BuiltBot& bot : location.bots) {
        Listen(scene, *channels.levelEnd, {Calls<&BotBehaviour::StopMoving>(*bot.brain)});
    }
    for (const BuiltRailTrack& track : location.railTracks) {
        Listen(scene, *channels.levelEnd, {Calls<&CarSpawner::StopSpawning>(*track.spawner)});
    }
    Signal(payout.panel.watch->onClick, {Calls<&ReplenishReward::GainReward>(*payout.reward)});
    Signal(payout.panel.decline->onClick,
           {Calls<&BalanceReplanishController::Replenish>(*payout.controller),
            Calls<&UIPanel::Hide>(*payout.panel.panel), Calls<&UIPanel::Show>(*unlock.panel.panel),
            Calls<&UnlockMonsterPresenter::Show>(*unlock.presenter),
            Calls<&AdOfferRaiser::Raise>(*unlock.panel.offerRaiser)});
    Signal(unlock.panel.watch->onClick,
           {Calls<&MonsterUnlockProgressReward::GainReward>(*unlock.reward)});
    Signal(unlock.reward->Successful,
           {Calls<&UnlockMonsterPresenter::UpdateUnlockProgress>(*unlock.presenter),
            Calls<&UIPanel::Hide>(*unlock.offerButtons),
            Calls<&UIPanel::Show>(*unlock.proceedButtons)});
    Signal(unlock.presenter->AllModelsUnlocked, {Calls<&UIPanel::Hide>(*unlock.offerButtons),
                                                 Calls<&UIPanel::Show>(*unlock.proceedButtons)});
    Signal(unlock.panel.decline->onClick,
           {Calls<&MonsterUnlockProgressReward::SkipReward>(*unlock.reward),
            Calls<&InterstitialShowCall::Call>(*ads.interstitials.call),
            Calls<&LevelManager::ExitToMenu>(*flow.levelManager)});
    Signal(unlock.proceed->onClick, {Calls<&InterstitialShowCall::Call>(*ads.interstitials.call),
                                     Calls<&LevelManager::ExitToMenu>(*flow.levelManager)});

    Signal(flow.resumeTimer->Completed, {Calls<&GamePause::Resume>(*flow.gamePause)});

    // PlayerModelPicker.Picked re-dresses the bots: the roster listens itself while enabled.

    // Each bite of the player pops up over it with its points.
    Signal(playerMonster.counter->PointsCollected,
           {Calls<&CollectedPointsPresenter::Print>(*location.playerHud.bites)});
}

}  // namespace ma
