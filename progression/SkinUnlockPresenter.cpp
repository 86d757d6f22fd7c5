/*
 * Turns the checker's report of a new skin into a page glide followed by one unlock animation.
 * OnSkinUnlocked prepares the view and waits for the swiper's page event; OnPageChanged plays the
 * animation and stops waiting.
 */
#include "progression/SkinUnlockPresenter.h"

#include "menus/PageSwiper3D.h"
#include "progression/ModelPicker3D.h"
#include "progression/MonsterModelView3D.h"
#include "progression/UnlockedSkinChecker.h"

namespace ma {

void SkinUnlockPresenter::OnCreate() {
    ExpectConfigured();
    if (UnlockedSkinChecker* checker = _unlockedSkinChecker.get()) {
        checker->SkinUnlocked.AddListener<&SkinUnlockPresenter::OnSkinUnlocked>(*this);
    }
}

MonsterModelView3D* SkinUnlockPresenter::CurrentView() const {
    const PageSwiper3D* swiper = _pageSwiper.get();
    const ModelPicker3D* picker = _modelPicker.get();
    return swiper && picker ? picker->ViewOfPage(swiper->CurrentPage()) : nullptr;
}

void SkinUnlockPresenter::OnSkinUnlocked(int skinIndex) {
    PageSwiper3D* swiper = _pageSwiper.get();
    if (!swiper) return;
    // Page numbers run one ahead of skin indexes: skin 3 is on page 4.
    swiper->ChangeCurrentPage(skinIndex + 1, true);
    // Relies on CurrentPage already naming the target page while the glide still runs.
    if (MonsterModelView3D* view = CurrentView()) view->PrepeareForUnlockAnimation();
    swiper->PageChanged.AddListener<&SkinUnlockPresenter::OnPageChanged>(*this);
}

// Raised when the glide to the new skin ends.
void SkinUnlockPresenter::OnPageChanged() {
    if (MonsterModelView3D* view = CurrentView()) view->PlayUnlockAnimation();
    if (PageSwiper3D* swiper = _pageSwiper.get()) {
        // Without this, later swipes would play the unlock animation again.
        swiper->PageChanged.RemoveListener<&SkinUnlockPresenter::OnPageChanged>(*this);
    }
}

}  // namespace ma
