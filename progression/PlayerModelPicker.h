#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class MonsterController;
class MonsterModel;
class MonsterModelView;
class PageSwiper;
class PlayerSkinsInfo;
struct Template;

// Dresses the player's monster in the picked skin. In the flat menu it also shows the skins as
// swipeable pages: landing on an unlocked skin puts it on, the skin being earned and the ones
// after it are only shown. Without a swiper (in a match) it only dresses the monster. A skin
// unlocked since the player last saw a picker is put on once.
class PlayerModelPicker : public Component {
public:
    // The unlock index the player has been shown.
    static constexpr std::string_view LAST_UNLOCK_MODEL = "last_visible_unlock_model_id";

    // A skin was put on.
    ConfiguredEvent<> Picked;
    // The page of the skin being earned was reached.
    ConfiguredEvent<> UnlockModelPicked;
    // The page of a skin after the one being earned was reached.
    ConfiguredEvent<> AfterUnlockModelPicked;

    PlayerSkinsInfo* _playerSkinsInfo = nullptr;
    // The monster to dress; its model changer swaps the model.
    Ref<MonsterController> _monsterController;
    // One page per skin, in catalogue order.
    std::vector<Ref<MonsterModelView>> _modelViews;
    // Absent in match scenes.
    Ref<PageSwiper> _pageSwiper;

    // Forwarders to the skins info.
    const Template* LastPickedModel() const;
    MonsterModel* UnlockModel() const;
    std::int32_t LastPickedModelIndex() const;
    void SetLastPickedModelIndex(std::int32_t index);

    // Puts on the newest unlocked skin.
    void LoadLastUnlockedModel();
    // Completes the starting skin, moves the unlock index one step once the skin being earned
    // is complete, and redraws the pages.
    void UpdateModelsInfo();
    // Gives page i skin i and draws it.
    void ShowModels();

    // The skin shown or worn.
    std::int32_t index() const { return _index; }
    // The newest unlocked skin: the one before the skin being earned, or the last skin once
    // it is complete.
    std::int32_t LastUnlockedModelIndex() const;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void LoadLastPickedModel();
    void ChangeModel();
    void PutOn();
    bool UnlockModelIsLastAndComplete() const;
    MonsterModel* ModelAt(std::int32_t index) const;
    // A missing key is created with the present unlock index.
    std::int32_t LastVisibleUnlockModel() const;
    // Takes only an index above 0 and not above the unlock index.
    void SetLastVisibleUnlockModel(std::int32_t index);

    std::int32_t _index = 0;
};

}  // namespace ma
