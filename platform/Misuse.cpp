/*
 * NDEBUG decides at compile time whether a misuse is logged and survived or printed and ends the
 * process.
 */
#include "platform/Misuse.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"

namespace ma {

void ReportMisuse([[maybe_unused]] Log& log, const std::string& message) {
#ifdef NDEBUG
    log.Error("misuse: " + message);
#else
    std::fprintf(stderr, "misuse: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
#endif
}

}  // namespace ma
