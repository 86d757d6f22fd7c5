#pragma once

#include <iosfwd>

namespace ma::cli {

// The monster-arena program: its commands, their options and what they print. The exit status
// is one of ExitStatus.h.
int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace ma::cli
