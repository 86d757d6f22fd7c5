#include "foundations/LoadingProgressView.h"

#include <cmath>
#include <limits>

#include "platform/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ma {

namespace {
// Truncates toward zero. A value the int range cannot hold (a progress over a goal of nothing is
// infinite) saturates, and NaN reads as 0, instead of an undefined conversion.
int WholePercents(float progress) {
    const double percents = static_cast<double>(progress * 100.0f);
    if (std::isnan(percents)) return 0;
    if (percents >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (percents <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(percents);
}
}  // namespace

void LoadingProgressView::ShowProgress(float progress) {
    if (Text* percents = _percentsField.get()) {
        percents->SetText(Format("{0}%", {WholePercents(progress)}));
    }
    if (Image* fill = _progressFillAmount.get()) fill->SetFillAmount(progress);
}

}  // namespace ma
