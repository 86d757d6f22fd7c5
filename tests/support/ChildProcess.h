#pragma once

#include <functional>

namespace ma::test {

// Runs `body` in a forked child, a real second process, and returns its exit code (-1 when it
// did not exit normally).
int RunInChildProcess(const std::function<int()>& body);

}  // namespace ma::test
