/*
 * Passes sprite and colour changes on to a UI image; while the reference yields no image, both
 * calls do nothing.
 */
#include "foundations/ImagePresenter.h"

#include "platform/ui/Image.h"

namespace ma {

void ImagePresenter::ChangeSprite(const Sprite& sprite) {
    if (Image* image = _image.get()) image->SetSprite(sprite);
}

void ImagePresenter::ChangeColor(Color newColor) {
    if (Image* image = _image.get()) image->SetColor(newColor);
}

}  // namespace ma
