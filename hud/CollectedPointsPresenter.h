#pragma once

#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/Gradient.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class FloatingText;

// Pops up the points of each bite on one of its child floating texts, scaled and coloured by the
// amount. Texts are reused in turn; a text still playing is passed over while others are free.
class CollectedPointsPresenter : public Component {
public:
    // Printed before and after the amount.
    std::string _prefix;
    std::string _postfix;
    // Text scale for amount 0 and for _maxPointsAmount and above.
    Vector3 _minScale;
    Vector3 _maxScale;
    Gradient _pointsAmountGradient;
    float _maxPointsAmount = 20.0f;
    // How many texts are looked at to find one that is not playing.
    int _triesAmount = 5;

    void Print(float value);

    void OnCreate() override;

private:
    FloatingText* TakeText();

    std::deque<Ref<FloatingText>> _floatingTexts;
};

}  // namespace ma
