#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ma {

class LinkOpener;
class Toast;

// The phone's side of the engine: vibration behind a global switch, links opened in the
// browser and toast messages. Headless, it records what was asked: every link request is noted,
// and a front end that has a browser installs an opener (XdgLinkOpener on the desktop); a toast
// shows only where one is installed (LoggedToast headless).
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool vibrationEnabled = true;

    void Vibrate(std::int64_t milliseconds) {
        if (vibrationEnabled) vibrations_.push_back(milliseconds);
    }
    const std::vector<std::int64_t>& vibrations() const { return vibrations_; }

    void OpenLink(const std::string& url);
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }
    void SetLinkOpener(std::unique_ptr<LinkOpener> opener);

    // None until a front end or the headless runner installs one.
    Toast* toast() const { return toast_.get(); }
    void SetToast(std::unique_ptr<Toast> toast);

private:
    std::vector<std::int64_t> vibrations_;
    std::vector<std::string> openedLinks_;
    std::unique_ptr<LinkOpener> linkOpener_;
    std::unique_ptr<Toast> toast_;
};

}  // namespace ma
