#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

#include "platform/device/LinkOpener.h"

namespace ma {

class Log;

// The desktop's browser, reached through xdg-open (Debian's xdg-utils). The address goes to the
// program as its one argument, started directly (posix_spawn, never a shell), so no character of
// it can become a command or an option; only web addresses (IsWebAddress) are handed over. The
// program runs on its own; finished ones are reaped at the next request and at the end.
class XdgLinkOpener final : public LinkOpener {
public:
    // `program` is looked up on PATH unless it holds a slash; tests put a stand-in there.
    explicit XdgLinkOpener(Log& log, std::string program = "xdg-open");
    ~XdgLinkOpener() override;
    XdgLinkOpener(const XdgLinkOpener&) = delete;
    XdgLinkOpener& operator=(const XdgLinkOpener&) = delete;

    void Open(const std::string& url) override;
    // Waits until every program started so far has ended.
    void WaitForAll();

private:
    void Reap(bool wait);

    Log& log_;
    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace ma
