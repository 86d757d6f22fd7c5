/*
 * Show activates the object, puts the image at its start alpha and starts a tween to the end
 * alpha; Hide only disables the image.
 */
#include "foundations/FadeAppearance.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"

namespace ma {

void FadeAppearance::Show() {
    object().SetActive(true);
    Image* image = _image.get();
    if (!image) return;
    // Set before enabling, so the image never appears at its old alpha. Material alpha runs from 0
    // to 1: 255 becomes 1.
    image->SetColor(image->color().WithAlpha(_startFade / 255.0f));
    image->SetEnabled(true);
    engine()
        .tweens()
        .ToAlpha([image] { return image->color(); },
                 [image](Color color) { image->SetColor(color); }, _endFade / 255.0f, _duration)
        .SetUpdate(true)
        .SetTarget(image);
}

void FadeAppearance::Hide() {
    if (Image* image = _image.get()) image->SetEnabled(false);
}

}  // namespace ma
