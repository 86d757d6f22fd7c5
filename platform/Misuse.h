#pragma once

#include <string>

namespace ma {

class Log;

// A programming error of the game's own code, not bad input: a component wired in the wrong
// order, an operation called before what it needs exists. In debug and sanitizer builds the
// program stops at once with the message on standard error, so the fault shows where it is
// made; in release builds the message is logged as an error and the operation goes on as the
// game's rules say.
void ReportMisuse(Log& log, const std::string& message);

}  // namespace ma
