/*
 * Rebuilds the whole status text on each call and writes it only when it differs from the last one
 * drawn, which Clear must forget as well.
 */
#include "app/ProgressLine.h"

#include <ostream>

#include "platform/TextFormat.h"
#include "scenes/PlaySession.h"

namespace ma::cli {

namespace {
// Back to the line's start, then erase to its end.
constexpr const char* kRedraw = "\r\033[K";
}  // namespace

void ProgressLine::Show(const std::string& label, const MatchProgress& progress) {
    if (!on_) return;
    // Time below zero shows as 0:00; 65 seconds give 65 / 60 = 1 and 65 % 60 = 5, so "1:05".
    const int left = progress.secondsLeft < 0 ? 0 : progress.secondsLeft;
    const std::string line =
        label + "  time " + std::to_string(left / 60) + ":" + Format("{0:00}", {left % 60}) +
        "  points " + Format("{0:0}", {progress.points}) + "  level " +
        std::to_string(progress.level) + "  position " + std::to_string(progress.position) + "/" +
        std::to_string(progress.monsters) + "  kills " + std::to_string(progress.kills);
    // A terminal redraws only what changed.
    if (line == last_) return;
    out_ << kRedraw << line << std::flush;
    last_ = line;
    shown_ = true;
}

void ProgressLine::Clear() {
    if (!shown_) return;
    out_ << kRedraw << std::flush;
    shown_ = false;
    // Otherwise a Show with the same text after a Clear would count as already drawn.
    last_.clear();
}

}  // namespace ma::cli
