#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Image;
class Text;

// A progress bar: a fill and, where there is one, a whole-number percentage beside it. Shows a
// scene load's progress and the player's share of a destruction goal.
class LoadingProgressView : public Component {
public:
    // Filled 0..1.
    Ref<Image> _progressFillAmount;
    // May be absent: then only the fill shows.
    Ref<Text> _percentsField;

    // `progress` from 0 to 1; the percentage is truncated toward zero (0.999 shows "99%").
    void ShowProgress(float progress);
};

}  // namespace ma
