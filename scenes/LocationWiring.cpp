#include "scenes/LocationWiring.h"

#include <vector>

#include "ads/AdOfferRaiser.h"
#include "ads/AddTimeRewardController.h"
#include "ads/InterstitialMenuShower.h"
#include "ads/InterstitialShowCall.h"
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
#include "hud/PointsAmountOutput.h"
#include "match/ColorPresenter.h"
#include "match/GameConditionReporter.h"
#include "match/GamePause.h"
#include "match/LeaderPresenter.h"
#include "match/Leaderboard.h"
#include "match/LevelBeginTimer.h"
#include "match/LevelManager.h"
#include "match/NickNamePresenter.h"
#include "match/PlayerPositionTracker.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "progression/MonsterUnlockProgressReward.h"
#include "progression/UnlockMonsterPresenter.h"
#include "scenes/AdClosedSignal.h"
#include "scenes/LocationScene.h"
#include "scenes/WiringTable.h"

namespace ma {

// Rows marked "not built yet" belong to subsystems that do not exist yet (analytics, tutorial,
// result board, roster); they get their listeners with them.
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
            Calls<&ColorPresenter::Show>(*location.playerLabels.colorMark),
            Calls<&InterstitialMenuShower::OnLevelStarted>(*ads.interstitials.shower)});
    for (std::size_t i = 0; i < location.bots.size(); ++i) {
        const BuiltBot& bot = location.bots[i];
        const MonsterHud& labels = location.botLabels[i];
        Listen(scene, *channels.levelStarted,
               {Calls<&BotBehaviour::PowerUpgrade>(*bot.brain),
                Calls<&NickNamePresenter::Print>(*labels.nickname),
                Calls<&ColorPresenter::Show>(*labels.colorMark)});
    }
    // not built yet: LevelAnalyticMaster.OnLevelStarted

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
    // not built yet, on gameplay started: TutorialPanelPresenter.OnGameplayStarted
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

    // Death: the revive offer, once a match; the match ends when it is declined or refused.
    Signal(playerMonster.hub->Died,
           {Calls<&GameEventRaiser::Raise>(playerDied),
            Calls<&LeaderboardSystem::Leaderboard::Print>(*standings.board)});
    Listen(scene, *channels.playerDied,
           {Calls<&RebornPanelPresenter::ShowPanel>(*revive.presenter)});
    // not built yet: LevelAnalyticMaster.OnPlayerDied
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
           {Calls<&UIPanel::Show>(*extraTime.panel.panel),
            Calls<&GamePause::PauseWithoutEvent>(*flow.gamePause),
            Calls<&AdOfferRaiser::Raise>(*extraTime.panel.offerRaiser)});
    // not built yet: LevelAnalyticMaster.OnTimeIsOut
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

    // The end: the unlock screen credits the match's points, then the way back to the menu.
    Listen(scene, *channels.levelEnd,
           {Calls<&UIPanel::Show>(*unlock.panel.panel),
            Calls<&GamePause::PauseWithoutEvent>(*flow.gamePause),
            Calls<&UnlockMonsterPresenter::Show>(*unlock.presenter),
            Calls<&AdOfferRaiser::Raise>(*unlock.panel.offerRaiser)});
    // The match is over: the bots stand where they are.
    for (const BuiltBot& bot : location.bots) {
        Listen(scene, *channels.levelEnd, {Calls<&BotBehaviour::StopMoving>(*bot.brain)});
    }
    // not built yet, on level end: LevelResultBoard.ChooseChampion (which then leaves through
    // LevelResultBoard.LoadResult)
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

    // not built yet: PlayerModelPicker.Picked -> MonstersManager.ChangeBotsModels (the manager
    // adds it itself when enabled, from its _playerModelPicker = location.skinPicker)

    // Each bite of the player pops up over it with its points.
    Signal(playerMonster.counter->PointsCollected,
           {Calls<&CollectedPointsPresenter::Print>(*location.playerHud.bites)});
}

}  // namespace ma
