#pragma once

#include "platform/device/Toast.h"

namespace ma {

class Log;

// The headless toast: each message becomes the info line "toast: <message>".
class LoggedToast final : public Toast {
public:
    explicit LoggedToast(Log& log) : log_(log) {}
    void Show(const std::string& message) override;

private:
    Log& log_;
};

}  // namespace ma
