/*
 * Hands the text to the toast of the given engine's device, if there is one.
 */
#include "menus/ToastMessageShower.h"

#include "platform/Engine.h"
#include "platform/device/Toast.h"

namespace ma {

void ToastMessageShower::ShowMessage(Engine& engine, const std::string& message) {
    if (Toast* toast = engine.device().toast()) toast->Show(message);
}

}  // namespace ma
