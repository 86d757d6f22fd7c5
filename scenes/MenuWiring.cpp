#include "scenes/MenuWiring.h"

#include "ads/AdOfferRaiser.h"
#include "ads/AdsLoadChecker.h"
#include "ads/SizeUpButton.h"
#include "ads/SizeUpRewardController.h"
#include "foundations/UIPanel.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "progression/GameModeStarter.h"
#include "progression/MonsterUnlockProgressReward.h"
#include "progression/PassiveIncomeUpgrade.h"
#include "progression/UnlockRewardBonusPresenter.h"
#include "scenes/MenuScene.h"
#include "scenes/WiringTable.h"

namespace ma {

// Rows marked "not built yet" belong to subsystems that do not exist yet (the skin pickers,
// the game mode menu); they get their listeners with them.
void WireMenu(const BuiltMenu& menu) {
    const BuiltMenuSkinOffer& skinOffer = menu.ads.skinOffer;
    const BuiltMenuSizeUpOffer& sizeUp = menu.ads.sizeUp;

    const BuiltMenuProgress& progress = menu.progress;
    const BuiltIncomeWindow& income = progress.income;

    // Play: the picked mode's next location (the tutorial's until it is completed).
    Signal(menu.start->onClick, {Calls<&GameModeStarter::StartGameplay>(*progress.starter)});
    // not built yet: the game mode menu's picks -> GameModeStarter.OnGameModePicked (drop-down
    // layout) or GameModeStarter.LoadGameMode (list layout)

    // The coins earned while away, once they are worth showing.
    Signal(income.income->ShowRequest, {Calls<&UIPanel::Show>(*income.panel)});
    Signal(income.collect->onClick, {Calls<&PassiveIncomeUpgrade::Collect>(*income.income),
                                     Calls<&UIPanel::Hide>(*income.panel)});

    // The skin bonus on the skin being earned.
    Signal(skinOffer.panel->Showed, {Calls<&AdOfferRaiser::Raise>(*skinOffer.offerRaiser)});
    Signal(skinOffer.watch->onClick,
           {Calls<&MonsterUnlockProgressReward::GainReward>(*skinOffer.reward)});
    Signal(skinOffer.reward->Successful,
           {Calls<&UnlockRewardBonusPresenter::ShowPersentsBonus>(*skinOffer.bonusText)});
    // not built yet: Successful -> PlayerModelPicker.UpdateModelsInfo; the pickers' swipe away
    // from the unlock skin -> MonsterUnlockProgressReward.SkipReward;
    // UnlockedSkinChecker.SkinUnlocked -> SkinUnlockPresenter (the skin pickers)

    // A bigger start for the next match, once an advertisement is loaded and an unlocked skin
    // is worn.
    Signal(sizeUp.loadChecker->Loaded, {Calls<&SizeUpButton::OnAdsLoaded>(*sizeUp.button)});
    Signal(sizeUp.button->Showed, {Calls<&AdOfferRaiser::Raise>(*sizeUp.offerRaiser)});
    Signal(sizeUp.press->onClick, {Calls<&SizeUpRewardController::GainReward>(*sizeUp.controller)});
    Signal(sizeUp.controller->Gained, {Calls<&SizeUpButton::Hide>(*sizeUp.button)});
    // not built yet: PlayerModelPicker.Picked -> SizeUpButton.OnUnlockedModelPicked,
    // PlayerModelPicker.UnlockModelPicked and AfterUnlockModelPicked ->
    // SizeUpButton.OnLockedModelPicked (the skin pickers)
}

}  // namespace ma
