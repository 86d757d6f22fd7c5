#pragma once

namespace ma::cli {

// What the program's exit status tells a script.
// Done: every match played, the profile or the scene list printed, the help shown.
inline constexpr int kExitDone = 0;
// The content, the scene list or the saved profile cannot be used (the message names the file,
// the place and the problem, and nothing saved was changed), or play could not go on.
inline constexpr int kExitFailed = 1;
// The command line is wrong: an unknown command or option, a value an option cannot take.
inline constexpr int kExitUsage = 2;

}  // namespace ma::cli
