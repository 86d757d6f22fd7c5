/*
 * Keeps the swiper's page, the shown index and the stored picked skin in step. On creation the
 * stored index selects the page; afterwards each page change updates the shown index, and the
 * stored one follows if the skin is complete. Pages count from 1 and skins from 0, hence the
 * shifts by one.
 */
#include "progression/ModelPicker3D.h"

#include <cstddef>

#include "menus/PageSwiper3D.h"
#include "progression/MonsterModelView3D.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/SkinPages.h"

namespace ma {

MonsterModel* ModelPicker3D::ModelAt(std::int32_t index) const {
    MonsterModelsCollection* models =
        _playerSkinsInfo ? _playerSkinsInfo->ModelsCollection() : nullptr;
    return models ? models->ModelAt(index) : nullptr;
}

MonsterModel* ModelPicker3D::CurrentModel() const {
    return _playerSkinsInfo ? ModelAt(_playerSkinsInfo->LastPickedModelIndex()) : nullptr;
}

MonsterModelView3D* ModelPicker3D::ViewOfPage(std::int32_t page) const {
    if (page < 1 || page > static_cast<std::int32_t>(_modelViews.size())) return nullptr;
    return _modelViews[static_cast<std::size_t>(page - 1)].get();
}

void ModelPicker3D::OnCreate() {
    ExpectConfigured();
    if (_playerSkinsInfo) _index = _playerSkinsInfo->LastPickedModelIndex();
    if (PageSwiper3D* swiper = _pageSwiper.get()) {
        // Index 2 opens page 3. The listener is added after this call, so a change raised by it is
        // not handled as a player's swipe.
        swiper->ChangeCurrentPage(_index + 1, false);
        swiper->PageChanged.AddListener<&ModelPicker3D::OnPageChanged>(*this);
    }
}

void ModelPicker3D::OnFirstFrame() {
    MonsterModelsCollection* models =
        _playerSkinsInfo ? _playerSkinsInfo->ModelsCollection() : nullptr;
    if (!models) return;
    // Runs before the pages are shown, so they display the progress it leaves behind.
    CompleteStartingSkin(*models);
    ShowSkinPages(_modelViews, *models);
}

void ModelPicker3D::OnPageChanged() {
    const PageSwiper3D* swiper = _pageSwiper.get();
    if (!swiper) return;
    // Asked of locked and unlocked skins alike; the skin's tap reaction decides whether to knock.
    if (MonsterModelView3D* view = ViewOfPage(swiper->CurrentPage())) view->PlayBottleAnimation();
    _index = swiper->CurrentPage() - 1;
    // A locked skin is shown, not put on.
    const MonsterModel* model = ModelAt(_index);
    // A model found here implies that _playerSkinsInfo is set, since ModelAt gives null without
    // it.
    if (model && IsComplete(*model)) {
        _playerSkinsInfo->SetLastPickedModelIndex(_index);
    }
}

}  // namespace ma
