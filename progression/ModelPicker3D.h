#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class MonsterModel;
class MonsterModelView3D;
class PageSwiper3D;
class PlayerSkinsInfo;

// The 3D menu's skin picker: the skins stand in a row of pages; landing on a complete skin
// puts it on, a locked one is only shown (and knocks on its bottle). It never moves the unlock
// index on.
class ModelPicker3D : public Component {
public:
    // For the scene configuration; the picker itself never raises it.
    ConfiguredEvent<> Picked;

    PlayerSkinsInfo* _playerSkinsInfo = nullptr;
    // One page per skin, in catalogue order.
    std::vector<Ref<MonsterModelView3D>> _modelViews;
    Ref<PageSwiper3D> _pageSwiper;

    // The skin at the picked index, or nullptr outside the catalogue.
    MonsterModel* CurrentModel() const;
    const std::vector<Ref<MonsterModelView3D>>& ModelViews() const { return _modelViews; }
    // The page view of `page` (from 1), or nullptr.
    MonsterModelView3D* ViewOfPage(std::int32_t page) const;

    std::int32_t index() const { return _index; }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnPageChanged();
    MonsterModel* ModelAt(std::int32_t index) const;

    std::int32_t _index = 0;
};

}  // namespace ma
