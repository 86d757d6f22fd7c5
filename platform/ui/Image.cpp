/*
 * Keeps the stored fill amount a number from 0 to 1, whatever is passed in.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/Numbers.h"

namespace ma {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount);
}

}  // namespace ma
