#include "hud/CollectedPointsPresenter.h"

#include <algorithm>

#include "hud/FloatingText.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"

namespace ma {

void CollectedPointsPresenter::OnCreate() {
    _floatingTexts.clear();
    for (FloatingText* text : object().GetComponentsInChildren<FloatingText>()) {
        _floatingTexts.emplace_back(text);
    }
}

void CollectedPointsPresenter::Print(float value) {
    FloatingText* text = TakeText();
    if (!text) {
        engine().log().Error(object().name() + " hasn't got any FloatingText");
        return;
    }
    const float share = value / _maxPointsAmount;
    text->SetColor(_pointsAmountGradient.Evaluate(Clamp01(share)));
    text->SetScale(_minScale + (_maxScale - _minScale) * Clamp01(share));
    text->Print(Format("{0}{1:0}{2}", {_prefix, value, _postfix}));
}

// Every text looked at goes to the back of the queue, so the chosen one ends there and each
// text stays in the queue exactly once. When every try meets a playing text, the last one tried
// is used anyway; texts destroyed meanwhile leave the queue.
FloatingText* CollectedPointsPresenter::TakeText() {
    FloatingText* chosen = nullptr;
    const int tries = std::max(_triesAmount, 1);
    for (int attempt = 0; attempt < tries && !_floatingTexts.empty();) {
        const Ref<FloatingText> entry = _floatingTexts.front();
        _floatingTexts.pop_front();
        FloatingText* text = entry.get();
        if (!text) continue;
        _floatingTexts.push_back(entry);
        chosen = text;
        if (!text->IsTweening()) break;
        ++attempt;
    }
    return chosen;
}

}  // namespace ma
