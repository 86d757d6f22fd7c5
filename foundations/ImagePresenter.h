#pragma once

#include "foundations/UISpritePresenter.h"
#include "platform/Object.h"

namespace ma {

class Image;

// A picture output on a UI image.
class ImagePresenter : public UISpritePresenter {
public:
    Ref<Image> _image;

    void ChangeSprite(const Sprite& sprite) override;
    void ChangeColor(Color newColor) override;
};

}  // namespace ma
