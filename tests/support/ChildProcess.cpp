/*
 * Forks, runs the body in the child and reads its exit code from the wait status.
 */
#include "support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

namespace ma::test {

int RunInChildProcess(const std::function<int()>& body) {
    const pid_t child = fork();
    // _exit skips the exit handlers and buffered output copied from the parent. Only the low 8
    // bits arrive: 256 reads as 0.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ma::test
