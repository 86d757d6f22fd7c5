#include "scenes/MenuWiring.h"

#include "ads/AdOfferRaiser.h"
#include "ads/AdsLoadChecker.h"
#include "ads/SizeUpButton.h"
#include "ads/SizeUpRewardController.h"
#include "foundations/UIPanel.h"
#include "match/SceneLoader.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "progression/MonsterUnlockProgressReward.h"
#include "progression/PlayerRankPresenter.h"
#include "progression/UnlockRewardBonusPresenter.h"
#include "scenes/MenuScene.h"
#include "scenes/WiringTable.h"

namespace ma {

// Rows marked "not built yet" belong to subsystems that do not exist yet (the skin pickers,
// the game mode menu); they get their listeners with them.
void WireMenu(const BuiltMenu& menu) {
    const BuiltMenuSkinOffer& skinOffer = menu.ads.skinOffer;
    const BuiltMenuSizeUpOffer& sizeUp = menu.ads.sizeUp;

    menu.start->onClick.Wire(
        [loader = Ref<SceneLoader>(menu.sceneLoader), index = menu.locationBuildIndex] {
            if (SceneLoader* l = loader.get()) l->LoadScene(index);
        },
        menu.sceneLoader);
    // not built yet: the game mode menu's GameModeStarter.StartGameplay in its place

    // The rank panel opens with the menu and shows the stars won since it was last shown.
    Signal(menu.rank.panel->Showed,
           {Calls<&PlayerRankPresenter::ShowCurrentRank>(*menu.rank.presenter)});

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
