#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class ModelPicker3D;
class MonsterModelView3D;
class PageSwiper3D;
class UnlockedSkinChecker;

// The celebration of a skin completed since the 3D menu was last shown: the strip glides to
// the new skin, its bottle is put back, and once the glide ends the skin breaks out of it, once.
class SkinUnlockPresenter : public Component {
public:
    Ref<UnlockedSkinChecker> _unlockedSkinChecker;
    Ref<PageSwiper3D> _pageSwiper;
    Ref<ModelPicker3D> _modelPicker;

    void OnCreate() override;

private:
    void OnSkinUnlocked(int skinIndex);
    void OnPageChanged();
    MonsterModelView3D* CurrentView() const;
};

}  // namespace ma
