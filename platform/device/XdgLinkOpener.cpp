/*
 * Opens web addresses by starting an external program and keeps the process ids until the children
 * have ended. Each Open first collects finished children, so they do not pile up as zombies.
 */
#include "platform/device/XdgLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Excerpt.h"
#include "platform/Log.h"

extern char** environ;

namespace ma {

XdgLinkOpener::XdgLinkOpener(Log& log, std::string program)
    : log_(log), program_(std::move(program)) {}

XdgLinkOpener::~XdgLinkOpener() {
    // Does not block: programs still running are left to run on.
    Reap(false);
}

void XdgLinkOpener::Open(const std::string& url) {
    Reap(false);
    if (!IsWebAddress(url)) {
        log_.Error("link not opened: " + Excerpt(url) + " is no web address (http or https)");
        return;
    }
    // argv needs writable strings, hence the copies. The address is passed as one argument, with
    // no shell to interpret it.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (failed != 0) {
        log_.Error("link not opened: " + Excerpt(program_) + " could not be started (" +
                   std::strerror(failed) + ")");
        return;
    }
    running_.push_back(child);
}

void XdgLinkOpener::WaitForAll() {
    Reap(true);
}

void XdgLinkOpener::Reap(bool wait) {
    std::erase_if(running_, [wait](pid_t child) {
        int status = 0;
        pid_t done = 0;
        do {
            // Without waiting, waitpid returns 0 for a child still running, which keeps it in the
            // list; a call interrupted by a signal is repeated.
            done = waitpid(child, &status, wait ? 0 : WNOHANG);
        } while (done < 0 && errno == EINTR);
        // Ended, or no child of ours any more: either way nothing is left to wait for.
        return done != 0;
    });
}

}  // namespace ma
