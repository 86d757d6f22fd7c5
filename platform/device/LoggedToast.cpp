/*
 * Sends each toast to the log passed at construction, which must outlive it.
 */
#include "platform/device/LoggedToast.h"

#include "platform/Log.h"

namespace ma {

void LoggedToast::Show(const std::string& message) {
    log_.Info("toast: " + message);
}

}  // namespace ma
