/*
 * Splits a count of seconds into minutes and a remainder and writes them to a text field.
 */
#include "foundations/MinAndSecView.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/ui/Text.h"

namespace ma {

void MinAndSecView::Print(int seconds) {
    Text* text = _textField.get();
    if (!text) {
        engine().log().Error("MinAndSecView on '" + object().name() + "' has no text to print to");
        return;
    }
    // Minutes do not roll over into hours: 3675 gives 61 and 15, shown as "61:15".
    text->SetText(Format("{0:00}:{1:00}", {seconds / 60, seconds % 60}));
}

}  // namespace ma
