/*
 * Ties swiper pages, counted from 1, to skins, counted from 0, and dresses the monster in the
 * chosen one. On the first frame the unlock index is brought up to date, the stored skin is put on
 * and the swiper is turned to its page; from then on page changes arrive in ChangeModel. The
 * unlock index and the picked skin live in PlayerSkinsInfo, while _index follows the page even
 * when its skin is locked.
 */
#include "progression/PlayerModelPicker.h"

#include <cstddef>

#include "menus/PageSwiper.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterController.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "progression/MonsterModelView.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/SkinPages.h"

namespace ma {

const Template* PlayerModelPicker::LastPickedModel() const {
    return _playerSkinsInfo ? _playerSkinsInfo->LastPickedModel() : nullptr;
}

MonsterModel* PlayerModelPicker::UnlockModel() const {
    return _playerSkinsInfo ? _playerSkinsInfo->UnlockModel() : nullptr;
}

std::int32_t PlayerModelPicker::LastPickedModelIndex() const {
    return _playerSkinsInfo ? _playerSkinsInfo->LastPickedModelIndex() : 0;
}

void PlayerModelPicker::SetLastPickedModelIndex(std::int32_t index) {
    if (_playerSkinsInfo) _playerSkinsInfo->SetLastPickedModelIndex(index);
}

MonsterModel* PlayerModelPicker::ModelAt(std::int32_t index) const {
    MonsterModelsCollection* models =
        _playerSkinsInfo ? _playerSkinsInfo->ModelsCollection() : nullptr;
    return models ? models->ModelAt(index) : nullptr;
}

std::int32_t PlayerModelPicker::LastVisibleUnlockModel() const {
    Preferences& preferences = engine().preferences();
    if (!preferences.HasKey(LAST_UNLOCK_MODEL)) {
        // Starting from the present unlock index makes the comparison in LoadLastPickedModel
        // equal, so a player without this key keeps the stored skin.
        preferences.SetInt(LAST_UNLOCK_MODEL, _playerSkinsInfo->UnlockModelId());
    }
    return preferences.GetInt(LAST_UNLOCK_MODEL, 0);
}

void PlayerModelPicker::SetLastVisibleUnlockModel(std::int32_t index) {
    if (index > 0 && index <= _playerSkinsInfo->UnlockModelId()) {
        engine().preferences().SetInt(LAST_UNLOCK_MODEL, index);
    }
}

bool PlayerModelPicker::UnlockModelIsLastAndComplete() const {
    const std::int32_t unlockIndex = _playerSkinsInfo->UnlockModelId();
    const MonsterModel* unlock = ModelAt(unlockIndex);
    // The unlock index cannot step past the catalogue, so with 5 skins it stays at 4 after skin 4
    // is earned. Only the completeness of that skin then tells unlocked from still being earned.
    return unlockIndex + 1 == _playerSkinsInfo->ModelsCount() && unlock && IsComplete(*unlock);
}

std::int32_t PlayerModelPicker::LastUnlockedModelIndex() const {
    if (!_playerSkinsInfo) return 0;
    const std::int32_t unlockIndex = _playerSkinsInfo->UnlockModelId();
    // With the unlock index at 3 the newest unlocked skin is 2; if skin 3 is the last and
    // complete, it is 3.
    return UnlockModelIsLastAndComplete() ? unlockIndex : unlockIndex - 1;
}

void PlayerModelPicker::OnCreate() {
    ExpectConfigured();
    if (PageSwiper* swiper = _pageSwiper.get()) {
        swiper->PageChanged.AddListener<&PlayerModelPicker::ChangeModel>(*this);
    }
}

void PlayerModelPicker::OnFirstFrame() {
    if (!_playerSkinsInfo) return;
    PageSwiper* swiper = _pageSwiper.get();
    // Has to run before LoadLastPickedModel, which notices a new skin by the unlock index that may
    // be moved here.
    if (swiper) UpdateModelsInfo();
    LoadLastPickedModel();
    Picked.Invoke();
    if (swiper) {
        swiper->TotalPages = _playerSkinsInfo->ModelsCount();
        swiper->ChangeCurrentPage(_index + 1);
    }
}

void PlayerModelPicker::UpdateModelsInfo() {
    if (!_playerSkinsInfo) return;
    if (MonsterModelsCollection* models = _playerSkinsInfo->ModelsCollection()) {
        CompleteStartingSkin(*models);
    }
    // Read before UnlockModelId, because this call creates a missing key with 1 while
    // UnlockModelId alone would return 0.
    const MonsterModel* unlock = _playerSkinsInfo->UnlockModel();
    const std::int32_t unlockIndex = _playerSkinsInfo->UnlockModelId();
    if (unlock && IsComplete(*unlock) && unlockIndex + 1 < _playerSkinsInfo->ModelsCount()) {
        // One step per call: a complete skin 2 of 5 moves the index to 3, even if skin 3 is
        // complete as well.
        _playerSkinsInfo->SetUnlockModelId(unlockIndex + 1);
    }
    ShowModels();
}

void PlayerModelPicker::ShowModels() {
    MonsterModelsCollection* models =
        _playerSkinsInfo ? _playerSkinsInfo->ModelsCollection() : nullptr;
    if (models) ShowSkinPages(_modelViews, *models);
}

void PlayerModelPicker::LoadLastPickedModel() {
    const std::int32_t unlockIndex = _playerSkinsInfo->UnlockModelId();
    // A skin was unlocked since the player last saw a picker: it is put on.
    if (LastVisibleUnlockModel() != unlockIndex) {
        // If 2 was last seen and the index is now 3, skin 2 is picked. Storing 3 as seen keeps
        // this from overriding the player's own choice next time.
        SetLastPickedModelIndex(unlockIndex - 1);
        SetLastVisibleUnlockModel(unlockIndex);
    }
    _index = LastPickedModelIndex();
    PutOn();
}

void PlayerModelPicker::ChangeModel() {
    const PageSwiper* swiper = _pageSwiper.get();
    if (!swiper || !_playerSkinsInfo) return;
    const std::int32_t page = swiper->CurrentPage();
    const std::int32_t unlockIndex = _playerSkinsInfo->UnlockModelId();
    _index = page - 1;
    // With the unlock index at 3, page 4 is the skin being earned, page 5 and later come after it,
    // and pages 1 to 3 are put on. A complete last skin fails this test and also the next one, so
    // it is put on like the others.
    if (page == unlockIndex + 1 && !UnlockModelIsLastAndComplete()) {
        UnlockModelPicked.Invoke();
    } else if (_index > unlockIndex) {
        AfterUnlockModelPicked.Invoke();
    } else {
        SetLastPickedModelIndex(_index);
        PutOn();
        Picked.Invoke();
    }
}

void PlayerModelPicker::LoadLastUnlockedModel() {
    if (!_playerSkinsInfo) return;
    const std::int32_t index = LastUnlockedModelIndex();
    SetLastPickedModelIndex(index);
    _index = index;
    PutOn();
    Picked.Invoke();
}

// The picked skin on the monster.
void PlayerModelPicker::PutOn() {
    MonsterController* monster = _monsterController.get();
    ModelChanger* changer = monster ? monster->ModelChanger() : nullptr;
    if (!changer) return;
    // The template comes from the stored pick, not from _index, so a new pick must be stored
    // before PutOn is called.
    if (const Template* model = LastPickedModel()) changer->ChangeModel(*model);
}

}  // namespace ma
