#pragma once

#include <string>

namespace ma {

// A short message over the game that goes away by itself (a phone's toast). Headless it is a
// line in the log (LoggedToast).
class Toast {
public:
    virtual ~Toast() = default;
    virtual void Show(const std::string& message) = 0;
};

}  // namespace ma
