#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ma {

// The phone's side of the engine: vibration behind a global switch, links opened in the
// browser and the target frame rate. Headless, it records what was asked.
class Device {
public:
    bool vibrationEnabled = true;
    int targetFrameRate = -1;

    void Vibrate(std::int64_t milliseconds) {
        if (vibrationEnabled) vibrations_.push_back(milliseconds);
    }
    const std::vector<std::int64_t>& vibrations() const { return vibrations_; }

    void OpenLink(const std::string& url) { openedLinks_.push_back(url); }
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

private:
    std::vector<std::int64_t> vibrations_;
    std::vector<std::string> openedLinks_;
};

}  // namespace ma
