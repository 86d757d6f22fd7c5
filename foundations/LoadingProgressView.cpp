#include "foundations/LoadingProgressView.h"

#include "platform/Numbers.h"
#include "platform/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ma {

void LoadingProgressView::ShowProgress(float progress) {
    if (Text* percents = _percentsField.get()) {
        // A progress over a goal of nothing is infinite: it saturates.
        percents->SetText(Format("{0}%", {TruncateToInt(static_cast<double>(progress * 100.0f))}));
    }
    if (Image* fill = _progressFillAmount.get()) fill->SetFillAmount(progress);
}

}  // namespace ma
